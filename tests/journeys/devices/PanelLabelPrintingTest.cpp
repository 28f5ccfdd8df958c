/*
 * Drives the editor on the sample installation through label printing for four added panels: a
 * KOR-32, a ZEB-48, a ZEB-64 and a ZEB-32. A test opens a panel from the overview, drops sources
 * on its keys or on a grid, and sends the preview command, answering the label dialog with OK or
 * Cancel. An OK fills the shared LabelPrintTable, which the tests then read cell by cell, and some
 * go on to print and check the page. The drops travel through the global application data, so the
 * drag state must be set before the mouse release that consumes it.
 */
#include "CGridWidget.h"
#include "CKorEditor.h"
#include "CMainFrame.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CVarcView.h"
#include "CWorkingView.h"
#include "CWorkingViewGrids.h"
#include "EditorJourney.h"
#include "EventPump.h"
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
    // The polling runs on a timer because a modal dialog blocks its caller in an event loop of its
    // own; the timer still ticks inside that loop and rejects the dialog, so the blocked command
    // returns. The lambda captures this, which is sound as the timer is a member and is destroyed
    // before the titles it writes to.
    ModalWatch()
    {
        QObject::connect(&timer_, &QTimer::timeout,
                         [this]
                         {
                             // A modal widget that is not a QDialog fails the cast and is left
                             // open, without an entry in the titles.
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

// The editor on the sample installation with a KOR-32, a ZEB-48, a ZEB-64
// and a ZEB-32 added, printing to a PDF file.
class PanelLabelPrintingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
        journey.ShowDialogs();
        Frame().resize(1400, 900);
        // The four devices share panel type and router family and differ in name and model alone;
        // a result below 1 counts as a failed add.
        for (const auto& [name, model] : {std::pair{"Desk", "KOR-32"}, std::pair{"Booth", "ZEB-48"},
                                          std::pair{"Wall", "ZEB-64"}, std::pair{"Rack", "ZEB-32"}})
            ASSERT_GE(
                Document().dataStore.AddDeviceByFields(name, CKorEditor::kPanelType, CKorEditor::kRouterFamily, model),
                1);
        printout = std::make_unique<PanelLabelPrintout>(Frame(), journey.Folder().File("page.pdf"));
        // Taken last, so that boxes shown while the editor started do not count against a test.
        messagesBefore = journey.Messages().Texts().size();
    }

    // The drop flag lives in the application data rather than in the fixture, so a drop left
    // pending by one test is cleared before the next.
    void TearDown() override { TheAppData().dropPending = 0; }

    CMainFrame& Frame() { return journey.Frame(); }
    CWorkingView& View() { return journey.View(); }
    CVarcDoc& Document() { return journey.Document(); }

    void OpenFromOverview(const std::string& name, const std::string& model)
    {
        ASSERT_TRUE(journey.OpenPanel(name)) << name;
        ASSERT_EQ(TheAppData().currentView, model);
    }

    // The 8-character names of the installation's first sources.
    std::vector<std::string> SourceNames(size_t count)
    {
        // Needs an open panel: the cast to a reference throws if the current editor is not a
        // CKorEditor. The walk starts before slot 0 with -1 and stops at a negative slot, so fewer
        // names than asked for can come back; callers check the size.
        const CSrcDestDeviceList& sources = dynamic_cast<CKorEditor&>(*View().CurrentEditor()).Model().Sources();
        std::vector<std::string> names;
        for (int slot = sources.GetNextUsedSlot(-1); slot >= 0 && names.size() < count;
             slot = sources.GetNextUsedSlot(slot))
            names.push_back(sources.GetDeviceAt(slot)->longName);
        return names;
    }

    ButtonRect KeyRect(int key)
    {
        // The key has no width until it is laid out, so events are pumped until right exceeds
        // left. EXPECT is used since ASSERT cannot return from a function with a result.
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
        // The release lands in the key's upper half, a quarter of the way down: with top 100 and
        // bottom 140, y is 110.
        View().OnLButtonUp(0, QPoint((rect.left + rect.right) / 2, rect.top + (rect.bottom - rect.top) / 4));
    }

    // Drops a source dragged from the pane onto a cell of one of the
    // working view's grids.
    void DropSourceOnGrid(CWorkingViewGrids::Grid grid, int row, const std::string& name)
    {
        CGridWidget& widget = *View().Grid(grid);
        // The grid must be visible before its cell is measured and the point mapped.
        ASSERT_TRUE(PumpUntil([&] { return widget.isVisible(); }));
        QRect cell;
        widget.Grid().GetCellRect(row, 1, cell);
        TheAppData().dragKind = CVarcAppData::kDragSources;
        TheAppData().draggedTexts = {name};
        TheAppData().dropPending = 1;
        // The cell rectangle is relative to the grid's viewport while the view expects its own
        // coordinates, hence the mapping; mapTo requires the view to be an ancestor of the
        // viewport.
        View().OnLButtonUp(0, widget.viewport()->mapTo(&View(), cell.center()));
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

    EditorJourney journey;
    // Declared after the journey and so destroyed before it, as it was built on the journey's
    // frame.
    std::unique_ptr<PanelLabelPrintout> printout;
    std::size_t messagesBefore = 0;
};

} // namespace

TEST_F(PanelLabelPrintingTest, AKor32PreviewAsksForTheLabelsFirstAndPrintsThemUnderItsDeviceLines)
{
    OpenFromOverview("Desk", "KOR-32");
    const std::vector<std::string> names = SourceNames(2);
    ASSERT_EQ(names.size(), 2u);
    auto& editor = *View().CurrentEditor();
    // Not every key need accept a drop. The index advances each time, but the name advances once a
    // key shows text: if key 0 takes the first name and key 1 refuses the second, key 2 is offered
    // the second again. The search gives up after key 38.
    for (int key = 0, dropped = 0; dropped < 2; ++key)
    {
        ASSERT_LT(key, 39);
        DropSource(key, names[static_cast<size_t>(dropped)]);
        dropped += editor.keyList.GetExtraText(key, 1).empty() ? 0 : 1;
    }

    const PanelLabelPrintout::Preview seen = RunPreview(IDOK, "PrintLabelsDialog.png");
    EXPECT_EQ(LabelPrintTable::Instance().rowsToPrint, 12) << "the KOR-32 layout, confirmed";
    EXPECT_EQ(LabelPrintTable::Instance().Cell(0, 15).fontSize, 9.0F) << "a cell the grid does not fill";
    EXPECT_TRUE(seen.labelDialog);
    EXPECT_TRUE(seen.preview);
    // The label is looked up by the name's first word, "CAM" for "CAM 01"; a name without a blank
    // is used whole, as find then yields npos.
    EXPECT_NE(std::find(seen.labels.begin(), seen.labels.end(), names[0].substr(0, names[0].find(' '))),
              seen.labels.end());
    ExpectPrintedPage("Desk", "KOR-32", {names[0].substr(0, names[0].find(' '))}, "PanelLabelPage.png");
    EXPECT_EQ(journey.Messages().Texts().size(), messagesBefore) << journey.MessageTexts();
}

TEST_F(PanelLabelPrintingTest, AZeb48PrintsTheSourceDroppedOnItsKeySplitOverTwoLines)
{
    OpenFromOverview("Booth", "ZEB-48");
    const std::vector<std::string> names = SourceNames(1);
    ASSERT_EQ(names.size(), 1u);
    DropSource(0, names[0]);
    // A panel with no key in use would not be printed at all, so this must hold before the
    // preview.
    ASSERT_GT(View().CurrentEditor()->keyList.GetButtonCount(), 0);

    const PanelLabelPrintout::Preview seen = RunPreview(IDOK, "Zeb48LabelDialog.png");
    EXPECT_TRUE(seen.labelDialog);
    EXPECT_TRUE(seen.preview);
    const std::string first = names[0].substr(0, names[0].find(' '));
    // The text after the last blank, "01" for "CAM 01". Without a blank, npos + 1 wraps to 0 and
    // the whole name results, equal to the first part.
    const std::string second = names[0].substr(names[0].find_last_of(' ') + 1);
    EXPECT_NE(std::find(seen.labels.begin(), seen.labels.end(), first), seen.labels.end());
    EXPECT_NE(std::find(seen.labels.begin(), seen.labels.end(), second), seen.labels.end());
    ExpectPrintedPage("Booth", "ZEB-48", {first, second}, "Zeb48LabelPage.png");
}

// The cells of a ZEB-64's table that its grid does not fill take the
// smaller font.
TEST_F(PanelLabelPrintingTest, AZeb64TableTakesTheSmallFont)
{
    OpenFromOverview("Wall", "ZEB-64");
    const std::vector<std::string> names = SourceNames(1);
    ASSERT_EQ(names.size(), 1u);
    DropSource(0, names[0]);

    const PanelLabelPrintout::Preview seen = RunPreview(IDOK);
    ASSERT_TRUE(seen.preview);
    const LabelPrintTable& table = LabelPrintTable::Instance();
    EXPECT_EQ(table.rowsToPrint, 9) << "sixteen grid rows of the ZEB-64 less seven";
    const std::string first = names[0].substr(0, names[0].find(' '));
    EXPECT_EQ(table.Cell(0, 0).text, first);
    EXPECT_EQ(table.Cell(20, 0).fontSize, 8.0F) << "a printed row past the grid's label rows";
    EXPECT_EQ(table.Cell(49, 15).fontSize, 8.0F);
}

// Under its sixteen keys a ZEB-32 prints the four-character names of the
// sources on its source keys.
TEST_F(PanelLabelPrintingTest, AZeb32PrintsTheSourcesOfItsSourceKeys)
{
    OpenFromOverview("Rack", "ZEB-32");
    const std::vector<std::string> names = SourceNames(1);
    ASSERT_EQ(names.size(), 1u);
    DropSourceOnGrid(CWorkingViewGrids::kZeb32Sources, 1, names[0]);
    auto& rack = dynamic_cast<CKorEditor&>(*View().CurrentEditor());
    const int key = rack.Model().Sources().FindKeyByTrimmedName(names[0]);
    ASSERT_NE(key, -1);
    std::string shortName = rack.Model().Sources().GetNameByKey(key, 1);
    // Leading blanks go because the table cell is compared without them. The name must hold some
    // other character, or substr would throw on npos.
    shortName = shortName.substr(shortName.find_first_not_of(' '));

    const PanelLabelPrintout::Preview seen = RunPreview(IDOK);
    ASSERT_TRUE(seen.preview);
    const LabelPrintTable& table = LabelPrintTable::Instance();
    EXPECT_EQ(table.rowsToPrint, 4) << "two key rows and two source-key rows";
    EXPECT_EQ(table.Cell(2, 0).text, shortName) << "the first source key opens the third printed row";
    // One source was dropped, so the neighbouring source key prints empty.
    EXPECT_EQ(table.Cell(2, 1).text, "");
}

TEST_F(PanelLabelPrintingTest, CancelInTheLabelDialogPreviewsAndChangesNothing)
{
    OpenFromOverview("Desk", "KOR-32");
    LabelPrintTable& table = LabelPrintTable::Instance();
    // A mark in the shared table: a cancelled dialog that still wrote its layout back would
    // overwrite it.
    table.columnWidth = 777;
    const PanelLabelPrintout::Preview seen = RunPreview(IDCANCEL);
    EXPECT_TRUE(seen.labelDialog);
    EXPECT_FALSE(seen.preview);
    EXPECT_EQ(table.columnWidth, 777) << "the table the last OK left";
    EXPECT_FALSE(std::filesystem::exists(journey.Folder().File("page.pdf")));
}

// A labelled panel whose editor holds no key in use neither asks for
// labels nor previews nor prints.
TEST_F(PanelLabelPrintingTest, APanelWithoutKeysInUseIsNotPrinted)
{
    OpenFromOverview("Booth", "ZEB-48");
    // The keys are emptied with the editor still open, so the commands meet a labelled panel whose
    // key count is 0.
    View().CurrentEditor()->keyList.ClearAll();
    ASSERT_EQ(View().CurrentEditor()->keyList.GetButtonCount(), 0);
    // Must exist before the commands are sent: a dialog opened by mistake would otherwise block
    // the test instead of failing it through the recorded titles.
    ModalWatch watch;
    Frame().OnCommand(CVarcView::ID_FILE_PRINT_PREVIEW);
    Frame().OnCommand(CVarcView::ID_FILE_PRINT);
    EXPECT_TRUE(watch.titles.empty());
    EXPECT_FALSE(std::filesystem::exists(journey.Folder().File("page.pdf")));
}
