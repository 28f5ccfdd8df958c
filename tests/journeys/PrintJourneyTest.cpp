#include "CSampleInstallation.h"
#include "CVarcView.h"
#include "EditorJourney.h"
#include "MessageBox.h"
#include "PanelLabelPrintout.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The sample's KOR-32, opened from the overview, printed through the File
// menu to a PDF file.
class PrintJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
        journey.ShowDialogs();
        printout = std::make_unique<PanelLabelPrintout>(journey.Frame(), journey.Folder().File("labels.pdf"));
        ASSERT_TRUE(journey.DoubleClickDevice(CSampleInstallation::kKorPanel));
    }

    PanelLabelPrintout::Preview Preview(int answer, const char* screenshot = nullptr)
    {
        return printout->RunPreview(
            answer, [this] { EXPECT_TRUE(journey.Click(CVarcView::ID_FILE_PRINT_PREVIEW)); }, screenshot);
    }

    // File > Print with the file typed into the print dialog's own file
    // field and its Print button clicked; the dialog's question whether to
    // overwrite a file that is there answered Yes.
    void PrintIntoFile(const std::string& file)
    {
        const bool there = std::filesystem::exists(file);
        DialogProbe::WhenModalShown(
            [file, there](DialogProbe& print)
            {
                auto* name = print.Dialog().findChild<QLineEdit*>("filename");
                auto* buttons = print.Dialog().findChild<QDialogButtonBox*>();
                ASSERT_TRUE(name != nullptr && name->isEnabled() && buttons != nullptr);
                QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(name, QString::fromStdString(file));
                if (there)
                    DialogProbe::WhenModalShown(
                        [](DialogProbe& question)
                        {
                            auto* box = qobject_cast<QMessageBox*>(&question.Dialog());
                            ASSERT_NE(box, nullptr);
                            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
                        });
                QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            });
        EXPECT_TRUE(journey.Click(CVarcView::ID_FILE_PRINT));
        PumpUntil([] { return QApplication::activeModalWidget() == nullptr; });
    }

    static bool Shows(const PanelLabelPrintout::Preview& seen, const std::string& label)
    {
        return std::find(seen.labels.begin(), seen.labels.end(), label) != seen.labels.end();
    }

    EditorJourney journey;
    std::unique_ptr<PanelLabelPrintout> printout;
};

TEST_F(PrintJourney, PrintPreviewAsksForTheLabelsFirstThenPrintsThemUnderWholeDeviceLines)
{
    const PanelLabelPrintout::Preview seen = Preview(IDOK, "JourneyPrintLabels.png");
    EXPECT_TRUE(seen.labelDialog) << "\"Edit Labels for Printing\" comes first";
    EXPECT_TRUE(seen.preview) << "OK shows the preview";
    EXPECT_TRUE(Shows(seen, "CAM"));
    EXPECT_TRUE(Shows(seen, "VTR"));

    PanelLabelPrintout::Print([this] { EXPECT_TRUE(journey.Click(CVarcView::ID_FILE_PRINT)); });
    printout->ExpectPage(CSampleInstallation::kKorPanel, "KOR-32", {"CAM", "VTR"}, "JourneyLabelPage.png");
}

// The labels' fonts and colours are the printout's: after a preview Exit
// has nothing to ask, and the window closes.
TEST_F(PrintJourney, LabelsConfirmedForAPreviewLeaveNothingUnsaved)
{
    ASSERT_TRUE(Preview(IDOK).preview);

    EXPECT_EQ(journey.ExitQuestionsCancelled(), std::vector<std::string>{}) << journey.MessageTexts();
    EXPECT_FALSE(journey.Frame().isVisible());
}

TEST_F(PrintJourney, CancelInTheLabelDialogShowsNoPreviewAndPrintsNothing)
{
    const PanelLabelPrintout::Preview seen = Preview(IDCANCEL);
    EXPECT_TRUE(seen.labelDialog);
    EXPECT_FALSE(seen.preview);
    EXPECT_FALSE(printout->Printed());
}

// A printout into a file never takes the place of a file the installation
// is made of (the document above all: the next start would find none),
// whatever the print dialog's own overwrite question was answered; a new
// file beside them prints.
TEST_F(PrintJourney, APrintIntoAFileOfTheInstallationIsRefusedAndLeavesItAsItWas)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(journey.StartedOn()).parent_path();
    fs::path storeFile;
    for (const auto& entry : fs::directory_iterator(folder / "varcdatastore"))
        if (entry.is_regular_file())
            storeFile = entry.path();
    ASSERT_FALSE(storeFile.empty());
    for (const fs::path& file : {fs::path(journey.StartedOn()), folder / "varc.lock", storeFile})
    {
        SCOPED_TRACE(file.string());
        const std::string before = ReadWholeFile(file.string());
        const size_t boxes = journey.Messages().Texts().size();
        PrintIntoFile(file.string());
        EXPECT_TRUE(ReadWholeFile(file.string()) == before) << "the printout took the file's place";
        const std::vector<std::string> texts = journey.Messages().Texts();
        ASSERT_EQ(texts.size(), boxes + 1);
        EXPECT_EQ(texts.back(), "Nothing was printed: " + file.string() +
                                    " is a file of the open installation. Choose another file to print to.");
    }
    const fs::path beside = folder / "labels.pdf";
    PrintIntoFile(beside.string());
    EXPECT_TRUE(ReadWholeFile(beside.string()).starts_with("%PDF"));
}

} // namespace
