#include "CKorEditor.h"
#include "CVarcAppData.h"
#include "CVarcView.h"
#include "EditorOnSample.h"
#include "LabelPrintTable.h"
#include "PanelLabelPrintout.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Closes every modal window shown while it lives and keeps their titles.
class ModalWatch
{
public:
    ModalWatch()
    {
        QObject::connect(&timer_, &QTimer::timeout,
                         [this]
                         {
                             if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                             {
                                 titles.push_back(modal->windowTitle().toStdString());
                                 modal->reject();
                             }
                         });
        timer_.start(5);
    }
    std::vector<std::string> titles;

private:
    QTimer timer_;
};

// The editor on the sample installation with a KOR-32 and a ZEB-48
// added, printing to a PDF file.
class PanelLabelPrintingTest : public EditorOnSample
{
protected:
    void SetUp() override
    {
        EditorOnSample::SetUp();
        for (const auto& [name, model] : {std::pair{"Desk", "KOR-32"}, std::pair{"Booth", "ZEB-48"}})
            ASSERT_GE(
                Document().dataStore.AddDeviceByFields(name, CKorEditor::kPanelType, CKorEditor::kRouterFamily, model),
                1);
        printout = std::make_unique<PanelLabelPrintout>(Frame(), dir.File("page.pdf"));
    }

    // The 8-character names of the installation's first sources.
    std::vector<std::string> SourceNames(size_t count)
    {
        const CSrcDestDeviceList& sources = dynamic_cast<CKorEditor&>(*View().CurrentEditor()).Model().Sources();
        std::vector<std::string> names;
        for (int slot = sources.GetNextUsedSlot(-1); slot >= 0 && names.size() < count;
             slot = sources.GetNextUsedSlot(slot))
            names.push_back(sources.GetDeviceAt(slot)->longName);
        return names;
    }

    ButtonRect KeyRect(int key)
    {
        ButtonRect rect{};
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                rect = View().CurrentEditor()->keyList.GetButtonRect(key);
                return rect.right > rect.left;
            }));
        return rect;
    }

    // Drops a source dragged from the pane onto the key, through the view's
    // mouse path.
    void DropSource(int key, const std::string& name)
    {
        const ButtonRect rect = KeyRect(key);
        TheAppData().dragKind = CVarcAppData::kDragSources;
        TheAppData().draggedTexts = {name};
        TheAppData().dropPending = 1;
        View().OnLButtonUp(0, QPoint((rect.left + rect.right) / 2, rect.top + (rect.bottom - rect.top) / 4));
    }

    PanelLabelPrintout::Preview RunPreview(int answer, const char* screenshot = nullptr)
    {
        return printout->RunPreview(
            answer, [this] { Frame().OnCommand(CVarcView::ID_FILE_PRINT_PREVIEW); }, screenshot);
    }

    void ExpectPrintedPage(const std::string& device, const std::string& model, const std::vector<std::string>& names,
                           const char* screenshot)
    {
        PanelLabelPrintout::Print([this] { Frame().OnCommand(CVarcView::ID_FILE_PRINT); });
        printout->ExpectPage(device, model, names, screenshot);
    }

    std::unique_ptr<PanelLabelPrintout> printout;
};

} // namespace

TEST_F(PanelLabelPrintingTest, AKor32PreviewAsksForTheLabelsFirstAndPrintsThemUnderItsDeviceLines)
{
    OpenFromOverview("Desk", "KOR-32");
    const std::vector<std::string> names = SourceNames(2);
    ASSERT_EQ(names.size(), 2u);
    auto& editor = *View().CurrentEditor();
    for (int key = 0, dropped = 0; dropped < 2; ++key)
    {
        ASSERT_LT(key, 39);
        DropSource(key, names[static_cast<size_t>(dropped)]);
        dropped += editor.keyList.GetExtraText(key, 1).empty() ? 0 : 1;
    }

    const PanelLabelPrintout::Preview seen = RunPreview(IDOK, "PrintLabelsDialog.png");
    EXPECT_EQ(LabelPrintTable::Instance().rowsToPrint, 12) << "the KOR-32 layout, confirmed";
    EXPECT_TRUE(seen.labelDialog);
    EXPECT_TRUE(seen.preview);
    EXPECT_NE(std::find(seen.labels.begin(), seen.labels.end(), names[0].substr(0, names[0].find(' '))),
              seen.labels.end());
    ExpectPrintedPage("Desk", "KOR-32", {names[0].substr(0, names[0].find(' '))}, "PanelLabelPage.png");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(PanelLabelPrintingTest, AZeb48PrintsTheSourceDroppedOnItsKeySplitOverTwoLines)
{
    OpenFromOverview("Booth", "ZEB-48");
    const std::vector<std::string> names = SourceNames(1);
    ASSERT_EQ(names.size(), 1u);
    DropSource(0, names[0]);
    ASSERT_GT(View().CurrentEditor()->keyList.GetButtonCount(), 0);

    const PanelLabelPrintout::Preview seen = RunPreview(IDOK, "Zeb48LabelDialog.png");
    EXPECT_TRUE(seen.labelDialog);
    EXPECT_TRUE(seen.preview);
    const std::string first = names[0].substr(0, names[0].find(' '));
    const std::string second = names[0].substr(names[0].find_last_of(' ') + 1);
    EXPECT_NE(std::find(seen.labels.begin(), seen.labels.end(), first), seen.labels.end());
    EXPECT_NE(std::find(seen.labels.begin(), seen.labels.end(), second), seen.labels.end());
    ExpectPrintedPage("Booth", "ZEB-48", {first, second}, "Zeb48LabelPage.png");
}

TEST_F(PanelLabelPrintingTest, CancelInTheLabelDialogPreviewsAndChangesNothing)
{
    OpenFromOverview("Desk", "KOR-32");
    LabelPrintTable& table = LabelPrintTable::Instance();
    table.columnWidth = 777;
    const PanelLabelPrintout::Preview seen = RunPreview(IDCANCEL);
    EXPECT_TRUE(seen.labelDialog);
    EXPECT_FALSE(seen.preview);
    EXPECT_EQ(table.columnWidth, 777) << "the table the last OK left";
    EXPECT_FALSE(std::filesystem::exists(dir.File("page.pdf")));
}

// A labelled panel whose editor holds no key in use neither asks for
// labels nor previews nor prints.
TEST_F(PanelLabelPrintingTest, APanelWithoutKeysInUseIsNotPrinted)
{
    OpenFromOverview("Booth", "ZEB-48");
    View().CurrentEditor()->keyList.ClearAll();
    ASSERT_EQ(View().CurrentEditor()->keyList.GetButtonCount(), 0);
    ModalWatch watch;
    Frame().OnCommand(CVarcView::ID_FILE_PRINT_PREVIEW);
    Frame().OnCommand(CVarcView::ID_FILE_PRINT);
    EXPECT_TRUE(watch.titles.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.File("page.pdf")));
}
