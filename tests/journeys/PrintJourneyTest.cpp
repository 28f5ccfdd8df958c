#include "CSampleInstallation.h"
#include "CVarcView.h"
#include "EditorJourney.h"
#include "MessageBox.h"
#include "PanelLabelPrintout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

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

TEST_F(PrintJourney, CancelInTheLabelDialogShowsNoPreviewAndPrintsNothing)
{
    const PanelLabelPrintout::Preview seen = Preview(IDCANCEL);
    EXPECT_TRUE(seen.labelDialog);
    EXPECT_FALSE(seen.preview);
    EXPECT_FALSE(printout->Printed());
}

} // namespace
