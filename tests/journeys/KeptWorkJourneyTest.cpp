#include "CKor32Editor.h"
#include "CSampleInstallation.h"
#include "CSingleDocTemplate.h"
#include "CStandardButtons.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "DialogProbe.h"
#include "EditorJourney.h"
#include "EventPump.h"
#include "MessageBox.h"
#include "TestFiles.h"

#include <QFileDialog>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <signal.h>

namespace
{

namespace fs = std::filesystem;

constexpr const char* kCamera = "CAM    2";

// Work kept at a stop beside the saved state of a folder that two
// documents share.
class KeptWorkJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
        sample = journey.StartedOn();
    }

    fs::path Installation() const { return fs::path(sample).parent_path(); }
    std::string Sample() const { return sample; }
    std::string Other() const { return (Installation() / "Other.vrc").string(); }

    // CAM 2 dropped on a free key of the KOR32 panel and stored by the
    // panel's OK, then the system ends the editor: the work is kept for
    // the document open.
    void KeepAPanelKey()
    {
        ASSERT_TRUE(journey.OpenPanel(CSampleInstallation::kKorPanel)) << journey.MessageTexts();
        key = journey.DropSourceOnFreeKey("CAM    2  (C  2)");
        ASSERT_NE(key, -1);
        QPushButton& ok = journey.View().StandardButton(CStandardButtons::kOk);
        QTest::mouseClick(&ok, Qt::LeftButton, Qt::NoModifier, ok.rect().center());
        journey.Settle();
        ASSERT_TRUE(journey.EndBySignal(SIGTERM));
    }

    // What the KOR32 panel holds on the key the camera went onto.
    std::string KeyText()
    {
        if (!journey.OpenPanel(CSampleInstallation::kKorPanel))
            return "<no panel>";
        CVarcEditor* panel = journey.View().CurrentEditor();
        return panel != nullptr ? panel->keyList.GetExtraText(key, 1) : "<no panel>";
    }

    static bool Shows(const std::vector<std::string>& texts, const std::string& start)
    {
        return std::any_of(texts.begin(), texts.end(),
                           [&start](const std::string& text) { return text.starts_with(start); });
    }

    static std::map<std::string, std::string> FilesBelow(const fs::path& folder)
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            files[fs::relative(entry.path(), folder).string()] =
                entry.is_regular_file() ? ReadWholeFile(entry.path().string()) : "(folder)";
        return files;
    }

    EditorJourney journey;
    // The document the editor started on.
    std::string sample;
    int key = -1;
};

// How the user leaves Sample.vrc without saving it while Other.vrc keeps
// work in the store the two share.
struct Leaving
{
    const char* name;
    void (*leave)(EditorJourney& journey, const fs::path& installation);
};

void NewAnsweringNo(EditorJourney& journey, const fs::path&)
{
    journey.Messages().Push(IDNO);
    ASSERT_TRUE(journey.Click(CSingleDocTemplate::kFileNew));
    ASSERT_TRUE(journey.Document().GetPathName().empty());
}

void SaveAsIntoANewFolder(EditorJourney& journey, const fs::path& installation)
{
    const fs::path moved = installation.parent_path() / "moved";
    fs::create_directory(moved);
    journey.ClickChoosingFile(CSingleDocTemplate::kFileSaveAs, (moved / "Sample.vrc").string());
    ASSERT_EQ(journey.Document().GetPathName(), (moved / "Sample.vrc").string()) << journey.MessageTexts();
}

const Leaving kLeavings[] = {{"NewAnsweringNo", &NewAnsweringNo}, {"SaveAsIntoANewFolder", &SaveAsIntoANewFolder}};

class LeavingBesideKeptWork : public KeptWorkJourney, public ::testing::WithParamInterface<Leaving>
{
};

// Sample.vrc opened with No to the revert question and left without a
// save: Other.vrc's kept work, its part in the shared store included,
// stays whole for Other.vrc's next open, which asks and gives it back.
TEST_P(LeavingBesideKeptWork, LeavesTheOtherDocumentsKeptWorkWhole)
{
    fs::copy_file(Sample(), Other());
    ASSERT_TRUE(journey.RestartOn(Other())) << journey.MessageTexts();
    ASSERT_NO_FATAL_FAILURE(KeepAPanelKey());
    ASSERT_TRUE(fs::exists(CVarcDoc::UnsavedDocumentPath(Other())));
    ASSERT_TRUE(Shows(journey.RestartOnAnswering(Sample(), IDNO), CVarcDoc::kRevertQuestion)) << journey.MessageTexts();

    ASSERT_NO_FATAL_FAILURE(GetParam().leave(journey, Installation()));

    EXPECT_TRUE(fs::exists(CVarcDoc::UnsavedDocumentPath(Other())));
    EXPECT_TRUE(fs::exists(Installation() / CStoreFolders::kWorkingCopyName)) << "the saved state stays";
    const std::vector<std::string> shown = journey.RestartOnAnswering(Other(), IDNO);
    EXPECT_TRUE(Shows(shown, CVarcDoc::kRevertQuestion)) << journey.MessageTexts();
    EXPECT_TRUE(Shows(shown, "The changes that were not saved")) << journey.MessageTexts();
    EXPECT_EQ(KeyText(), kCamera) << journey.MessageTexts();
}

INSTANTIATE_TEST_SUITE_P(Commands, LeavingBesideKeptWork, ::testing::ValuesIn(kLeavings),
                         [](const ::testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

// The names File > Open's dialog lists in its folder once it has read it.
QStringList ListedNames(QFileDialog& chooser, const std::string& expected)
{
    QStringList names;
    auto* view = chooser.findChild<QListView*>("listView");
    if (view == nullptr || view->model() == nullptr)
        return names;
    const auto read = [&]
    {
        names.clear();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
            names << view->model()->index(row, 0, root).data().toString();
        return names.contains(QString::fromStdString(expected));
    };
    PumpUntil(read);
    return names;
}

// Kept work is no document: File > Open does not list it, and typed in
// it is refused, naming the document to open, with nothing changed.
TEST_F(KeptWorkJourney, FileOpenNeitherListsNorOpensKeptWork)
{
    ASSERT_NO_FATAL_FAILURE(KeepAPanelKey());
    const std::string kept = CVarcDoc::UnsavedDocumentPath(Sample());
    ASSERT_TRUE(fs::exists(kept));
    journey.RestartOnAnswering(Sample(), IDNO);
    const std::map<std::string, std::string> before = FilesBelow(Installation());
    QStringList listed;
    DialogProbe::WhenModalShown(
        [&](DialogProbe& modal)
        {
            auto* chooser = qobject_cast<QFileDialog*>(&modal.Dialog());
            ASSERT_NE(chooser, nullptr);
            listed = ListedNames(*chooser, "Sample.vrc");
            chooser->selectFile(QString::fromStdString(kept));
            static_cast<QDialog*>(chooser)->accept();
        });

    ASSERT_TRUE(journey.Click(CSingleDocTemplate::kFileOpen));

    EXPECT_TRUE(listed.contains("Sample.vrc")) << listed.join(", ").toStdString();
    EXPECT_FALSE(listed.contains("varc_unsaved_Sample.vrc")) << listed.join(", ").toStdString();
    ASSERT_FALSE(journey.Messages().Texts().empty());
    EXPECT_EQ(journey.Messages().Texts().back(),
              kept + " holds work kept for Sample.vrc; open Sample.vrc to get it back.");
    EXPECT_EQ(FilesBelow(Installation()), before) << "nothing changes";
    EXPECT_EQ(journey.Document().GetPathName(), Sample());
    EXPECT_TRUE(journey.Document().IsModified()) << "the kept work read at the open is still unsaved";
    EXPECT_EQ(KeyText(), kCamera);
}

} // namespace
