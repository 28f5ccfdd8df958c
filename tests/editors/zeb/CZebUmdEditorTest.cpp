/*
 * Exercises the display editor, which divides rows of 20 cells into sections that show a label or
 * a device. The display sections go through TextOf and ParseText, while the tally sections are
 * edited but not stored in the text. SetRange keeps sections from overlapping by cutting or
 * freeing the ones in the way. Clicks, drops and dialogs find their section through the rectangles
 * of the character cells, so those tests paint before they point at a cell.
 */
#include "CPanelLineReader.h"
#include "CZebUmdEditor.h"
#include "RecordingPaintDevice.h"
#include "ScriptedDialogResponder.h"
#include "UmdSectionArgs.h"
#include "ZebGridHost.h"
#include "ZebPanelFixture.h"
#include "ZebUmdFont.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace
{
const char* const kDisplayHeader = "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]";

// Records each delayed repaint with its delay.
class RepaintRecordingHost : public ZebGridHost
{
public:
    // Only records the request, so the test can compare the delays at once, without an event loop
    // or a timer.
    void RepaintRectAfter(const ButtonRect& rect, int delayMs) override { repaints.emplace_back(rect, delayMs); }

    std::vector<std::pair<ButtonRect, int>> repaints;
};

// The result serves as a point: left and top hold the centre, while right and bottom are 0 and
// mean nothing.
ButtonRect MiddleOf(const ButtonRect& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2, 0, 0};
}

// The painter ends with this function, so callers can read the cell rectangles and the recorded
// lines straight afterwards.
void PaintOn(CZebUmdEditor& editor, QPaintDevice& device)
{
    QPainter painter(&device);
    editor.DrawPanel(painter, QRect(0, 0, 1100, 700));
}
} // namespace

class CZebUmdEditorTest : public ZebPanelFixture
{
protected:
    void SetUp() override
    {
        ZebPanelFixture::SetUp();
        Attach(umd);
        umd.BuildKeyLayout();
    }

    // Display section 0 the label PGM, section 1 MON 2 in green, flashing,
    // LED bar off.
    void FillDisplay(CZebUmdEditor& editor)
    {
        // Only what differs from a new layout is set. The green of section 1 and the ranges, cells
        // 0 to 9 and 10 to 19, are those the sections start with.
        CZebUmdSection& label = *editor.Display().At(0);
        label.label = "PGM";
        label.ledBar = true;
        CZebUmdSection& device = *editor.Display().At(1);
        device.sourceKind = CZebUmdSection::kShowsDevice;
        device.deviceKey = 2;
        device.deviceName = "MON    2";
        device.flashing = 1;
    }

    CZebUmdEditor umd;
};

TEST_F(CZebUmdEditorTest, WritesTheHandBuiltTextAndReadsItBackToTheSameText)
{
    store.AddDevice("U1", "ZEB-UMD");
    FillDisplay(umd);
    const std::string text = umd.TextOf("U1");
    EXPECT_EQ(text, GoldenFor("zebumd-U1.txt", "U1"));

    // The reading editor is attached but gets no BuildKeyLayout, so ParseText has to work without
    // that call.
    CZebUmdEditor reread;
    Attach(reread);
    ASSERT_EQ(reread.ParseText(text), 1);
    const CZebUmdSection& device = *reread.Display().At(1);
    // The text has to bring back the device, its flashing and the range, and also a LED bar that
    // is on in one section and off in the other.
    EXPECT_EQ(device.deviceKey, 2);
    EXPECT_EQ(device.colour, CZebUmdCell::kGreen);
    EXPECT_EQ(device.flashing, 1);
    EXPECT_EQ(device.FirstCell(), 10);
    EXPECT_FALSE(device.ledBar);
    EXPECT_TRUE(reread.Display().At(0)->ledBar);
    EXPECT_EQ(reread.Display().At(0)->label, "PGM");
    EXPECT_EQ(reread.Tally().UsedCount(), 0) << "tally events are not stored";
    EXPECT_EQ(reread.TextOf("U1"), text);
}

TEST_F(CZebUmdEditorTest, DisplaySectionWritesItsFlagsAndThreeTallyPlaceholders)
{
    // Section 0 keeps its empty label and still gets both of its lines, so that section 1 stays in
    // second place.
    CZebUmdSection& section = *umd.Display().At(1);
    section.label = "PGM";
    section.flashing = 1;
    const std::vector<std::string> lines = DataLines(Section(umd.TextOf("U1"), kDisplayHeader));
    const std::string tally =
        "T-all-yy,    ,-1  ,-1  ,-1  ,-1  ,-1  , -1 , -1 , -1 , -1 , -1 , -1 , -1 , -1 , -1 , -1 , -1 ";
    // Cells are written counted from 1: section 1 holds cells 10 to 19, hence 11 and then -11 and
    // -20, the LED range of a section whose bar is off. The padding is part of the format and
    // differs between the lines: "-1  " in a label line, " -1 " at the end of a flags line, "  -1"
    // in the line of X characters. The comparison is therefore exact.
    const std::vector<std::string> expected = {
        "        ,    ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ",
        "Flags   ,    ,1   ,0   ,1   ,-1  ,-10 , -1 , -1 , -1 , -1 , -1 , -1 , -1 , -1 , -1 , -1 , -1 ",
        "PGM     ,    ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ",
        "Flags   ,    ,2   ,1   ,11  ,-11 ,-20 , -1 , -1 , -1 , -1 , -1 , -1 , -1 , -1 , -1 , -1 , -1 ",
        "XXXXXXXX, -1 ,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1",
        "        ,    ,-1  ,-1  ,-1  ,-1  ,-1  , -1 , -1 , -1 , -1 , -1 , -1 , -1 , -1 , -1 , -1 , -1 ",
        tally,
        tally,
        tally,
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(CZebUmdEditorTest, SetRangeFreesCoveredSectionsAndCutsOverlappingOnes)
{
    // Each row gives the new range and then what must be left of sections 0 and 1; -1, -1 is a
    // freed section. With 4 to 9, section 0 is cut from 2-5 to 2-3 and section 1 from 8-12 to
    // 10-12. With 3 to 4 the new range lies inside section 0, which is freed whole and not split
    // into two ends.
    struct Case
    {
        const char* name;
        int first;
        int last;
        int zeroFirst;
        int zeroLast;
        int oneFirst;
        int oneLast;
    };
    // Sections 0 (cells 2 to 5) and 1 (8 to 12); the new range goes to
    // section 2.
    const Case cases[] = {
        {"inside", 3, 4, -1, -1, 8, 12},         {"containing", 1, 6, -1, -1, 8, 12},
        {"starting inside", 4, 9, 2, 3, 10, 12}, {"ending inside", 0, 3, 4, 5, 8, 12},
        {"on free cells", 14, 16, 2, 5, 8, 12},  {"over both", 2, 12, -1, -1, -1, -1},
    };
    for (const Case& c : cases)
    {
        // A new list for each row, as SetRange changes the neighbours too; Reset comes before the
        // first range.
        CZebUmdSectionList list;
        list.Reset();
        list.SetRange(0, 2, 5);
        list.SetRange(1, 8, 12);
        list.Cell(4).character = 'X';
        // The return value is the section that took the range, and the last two checks use it in
        // place of the 2 passed in.
        const int index = list.SetRange(2, c.first, c.last);
        EXPECT_EQ(list.At(0)->FirstCell(), c.zeroFirst) << c.name;
        EXPECT_EQ(list.At(0)->LastCell(), c.zeroLast) << c.name;
        EXPECT_EQ(list.At(1)->FirstCell(), c.oneFirst) << c.name;
        EXPECT_EQ(list.At(1)->LastCell(), c.oneLast) << c.name;
        EXPECT_EQ(list.At(index)->FirstCell(), c.first) << c.name;
        EXPECT_EQ(list.At(index)->LastCell(), c.last) << c.name;
    }
    CZebUmdSectionList list;
    list.Reset();
    list.SetRange(0, 2, 5);
    list.Cell(4).character = 'X';
    // An index of -1 asks for a free section; only 0 is in use, so 1 is chosen. Cells 4 and 5 pass
    // to it, which leaves section 0 with 2 to 3.
    EXPECT_EQ(list.SetRange(-1, 4, 9), 1) << "the first free section";
    EXPECT_EQ(list.Cell(4).character, ' ') << "cells taken from a section are reset";
    // The call still returns its index, so the result alone does not tell the caller that the
    // range was refused.
    EXPECT_EQ(list.SetRange(0, 6, 3), 0);
    EXPECT_EQ(list.At(0)->LastCell(), 3) << "a used section takes no reversed range";
    EXPECT_EQ(list.SetRange(20, 1, 2), 20);
}

TEST_F(CZebUmdEditorTest, LetterAIsDrawnWithItsEightSegments)
{
    umd.Display().At(0)->label = "a";
    RecordingPaintDevice page(1100, 700);
    PaintOn(umd, page);
    const CZebUmdCell& cell = umd.Display().Cell(0);
    // Strokes are computed inside the cell's rectangle drawn in by 10 on each side. The drawing
    // code has to use the same margin, or no line would match.
    const ButtonRect area{cell.characterRect.left + 10, cell.characterRect.top + 10, cell.characterRect.right - 10,
                          cell.characterRect.bottom - 10};
    // A set, so a segment drawn more than once counts once.
    std::set<int> lit;
    for (const RecordingPaintDevice::DrawnLine& drawn : page.Lines())
    {
        for (int segment = 0; segment < ZebUmdFont::kSegments; ++segment)
        {
            const auto [from, to] = ZebUmdFont::Stroke(segment, area);
            // Only lines of width 5 whose ends match a stroke in its own direction count, which
            // leaves out whatever else is drawn on the page.
            if (drawn.width == 5 && drawn.line == QLineF(from.x, from.y, to.x, to.y))
                lit.insert(segment);
        }
    }
    EXPECT_EQ(lit, (std::set<int>{0, 1, 2, 6, 7, 8, 9, 13}));
    // Where char is signed this value is negative, so the lookup must answer with no segments and
    // not use it as an index.
    EXPECT_EQ(ZebUmdFont::Segments(static_cast<char>(200)), 0);
    EXPECT_EQ(ZebUmdFont::Segments(' '), 0);
}

TEST_F(CZebUmdEditorTest, DroppedDestinationsFillTheFirstTwoSectionsAndTheTreeFollows)
{
    RecordingPaintDevice page(1100, 700);
    PaintOn(umd, page);
    CVarcAppData& drag = TheAppData();
    drag.dropPending = 1;
    drag.dragKind = CVarcAppData::kDragDestinations;
    // The names go to sections 0 and 1 in order. MON 1 takes section 0, NOSUCH uses up section 1
    // without changing it, and REC 10 has no section left.
    drag.draggedTexts = {"MON    1", "NOSUCH", "REC   10"};
    const ButtonRect first = MiddleOf(umd.Display().Cell(3).characterRect);
    umd.OnPanelLButtonUp(0, first.left, first.top);
    EXPECT_EQ(umd.Display().At(0)->deviceKey, 0);
    EXPECT_EQ(umd.Display().At(1)->deviceKey, -1) << "an unknown name leaves its section alone";
    EXPECT_EQ(umd.LastDropSection(), 0);
    // A choice in the tree goes on after the section of the last drop: the first one fills section
    // 1, and after that there is no section to fill.
    umd.AssignDestination("REC   10");
    EXPECT_EQ(umd.Display().At(1)->deviceKey, 4);
    umd.AssignDestination("MON    2");
    EXPECT_EQ(umd.Display().At(1)->deviceKey, 4) << "further choices are ignored";
    // The drag data outlives the editor, so the pending drop is taken back by hand before the
    // right click.
    drag.dropPending = 0;

    const ButtonRect second = MiddleOf(umd.Display().Cell(12).characterRect);
    umd.OnPanelRButtonDown(0, second.left, second.top);
    // The right click removes the device but leaves the section set to show one, ready for the
    // next choice.
    EXPECT_EQ(umd.Display().At(1)->deviceKey, -1);
    EXPECT_EQ(umd.Display().At(1)->sourceKind, CZebUmdSection::kShowsDevice);
}

TEST_F(CZebUmdEditorTest, SectionDialogResultsApplyWithUpperCaseLabels)
{
    RecordingPaintDevice page(1100, 700);
    PaintOn(umd, page);
    ScriptedDialogResponder dialogs;
    dialogs.Answer<UmdSectionArgs>(
        [](UmdSectionArgs& args)
        {
            args.constantLabel = "cam";
            args.colourName = "Orange";
            args.ledBar = true;
            return IDOK;
        });
    const ButtonRect label = MiddleOf(umd.Display().Cell(2).characterRect);
    umd.EditSectionAt(label.left, label.top);
    EXPECT_EQ(umd.Display().At(0)->label, "CAM");
    EXPECT_EQ(umd.Display().At(0)->colour, CZebUmdCell::kOrange);
    EXPECT_TRUE(umd.Display().At(0)->ledBar);

    // This second answer is for the device section. It chooses a device by a name that no
    // destination has.
    dialogs.Answer<UmdSectionArgs>(
        [](UmdSectionArgs& args)
        {
            args.sourceChoice = 2;
            args.deviceName = "NOSUCH";
            return IDOK;
        });
    // A valid key is set beforehand, so the -1 below can only come from the dialog's result.
    umd.Display().At(1)->deviceKey = 2;
    const ButtonRect device = MiddleOf(umd.Display().Cell(15).characterRect);
    umd.EditSectionAt(device.left, device.top);
    EXPECT_EQ(umd.Display().At(1)->deviceKey, -1) << "a typed name that is no destination";

    const ButtonRect tally = MiddleOf(umd.Tally().Cell(15).characterRect);
    umd.EditSectionAt(tally.left, tally.top);
    const std::vector<UmdSectionArgs> calls = dialogs.Calls<UmdSectionArgs>();
    ASSERT_EQ(calls.size(), 3u);
    // The recorded arguments are those the dialog was opened with: Red in the first call, although
    // its answer put Orange there.
    EXPECT_EQ(calls[0].colourName, "Red");
    EXPECT_EQ(calls[1].colourName, "Green");
    EXPECT_EQ(calls[2].kind, UmdSectionArgs::kTallyEvent);
    // The click was on cell 15, so 11 is where the section starts and not the cell that was hit.
    EXPECT_EQ(calls[2].firstCell, 11);
}

// A label that, written at the start of its line, would read as a comment
// or a header is read as no label: its line and the sections after it stay.
TEST_F(CZebUmdEditorTest, ALabelTheTextCannotGiveBackIsReadAsNoLabel)
{
    FillDisplay(umd);
    const std::string text = umd.TextOf("U1");
    // Both replacements are nine characters long, like "PGM     ,", so the columns after the label
    // stay in place.
    for (const char* label : {"  #PGM  ,", "  [PGM  ,"})
    {
        std::string indented = text;
        indented.replace(indented.find("PGM     ,"), 9, label);
        CZebUmdEditor first;
        Attach(first);
        ASSERT_EQ(first.ParseText(indented), 1);
        EXPECT_EQ(first.Display().At(0)->label, "") << label;
        EXPECT_TRUE(first.Display().At(0)->ledBar) << label;
        EXPECT_EQ(first.Display().At(1)->deviceKey, 2) << label;
        // The dropped label must also be stable: a second reading of the written text gives the
        // same text again.
        CZebUmdEditor second;
        Attach(second);
        ASSERT_EQ(second.ParseText(first.TextOf("U1")), 1);
        EXPECT_EQ(second.TextOf("U1"), first.TextOf("U1")) << label;
    }
}

// A flags line whose LED range names a cell beyond the display's 20 reads
// as no cell given there, as its written text gives it back: reading that
// text again changes nothing.
TEST_F(CZebUmdEditorTest, AnLedRangeBeyondTheDisplayReadsAsItIsWrittenBack)
{
    FillDisplay(umd);
    const std::string text = umd.TextOf("U1");
    // The first match is the flags line of section 0. The cut below ends before the carriage
    // return, so the line end survives the replacement.
    const size_t flags = text.find("Flags");
    ASSERT_NE(flags, std::string::npos);
    const size_t end = text.find('\r', flags);
    // The pairs mix both signs with cells inside and beyond the 20, at either end of the range.
    for (const auto& [first, last] : {std::pair{"-1", "-96"}, {"96", "5"}, {"21", "-21"}, {"-21", "21"}})
    {
        std::vector<std::string> fields = CPanelLineReader::SplitFields(text.substr(flags, end - flags));
        ASSERT_GE(fields.size(), 7u);
        fields[5] = first;
        fields[6] = last;
        std::string line;
        // The comma depends on the line being non-empty, which works because the first field is
        // the word Flags.
        for (const std::string& field : fields)
            line += (line.empty() ? "" : ",") + field;
        std::string changed = text;
        changed.replace(flags, end - flags, line);
        CZebUmdEditor once;
        Attach(once);
        ASSERT_EQ(once.ParseText(changed), 1);
        CZebUmdEditor twice;
        Attach(twice);
        ASSERT_EQ(twice.ParseText(once.TextOf("U1")), 1);
        // Compares two generations of written text, so it demands a stable result without fixing
        // which numbers are written.
        EXPECT_EQ(twice.TextOf("U1"), once.TextOf("U1")) << first << "," << last;
    }
}

TEST_F(CZebUmdEditorTest, LaterSectionsKeepTheirFlagsWhenADestinationWasDeleted)
{
    FillDisplay(umd);
    // Shortening section 1 to cells 10 to 14 makes room; the -1 then picks the first free section,
    // which the reread editor has as number 2.
    umd.Display().SetRange(1, 10, 14);
    CZebUmdSection& third = *umd.Display().At(umd.Display().SetRange(-1, 15, 19));
    third.label = "LIVE";
    third.colour = CZebUmdCell::kOrange;
    third.ledBar = true;
    // MON 2 goes out of use after it was assigned, so the section still points at it when the text
    // is written.
    installation.Destinations().GetDeviceByKey(2)->inUse = 0;

    CZebUmdEditor reread;
    Attach(reread);
    ASSERT_EQ(reread.ParseText(umd.TextOf("U1")), 1);
    const CZebUmdSection& gone = *reread.Display().At(1);
    // The section is not dropped but turns into an empty label with its range and colour. Dropping
    // it would move LIVE and its flags up by one.
    EXPECT_EQ(gone.sourceKind, CZebUmdSection::kShowsLabel);
    EXPECT_EQ(gone.label, "");
    EXPECT_EQ(gone.FirstCell(), 10);
    EXPECT_EQ(gone.colour, CZebUmdCell::kGreen);
    const CZebUmdSection& later = *reread.Display().At(2);
    EXPECT_EQ(later.label, "LIVE");
    EXPECT_EQ(later.colour, CZebUmdCell::kOrange);
    EXPECT_EQ(later.FirstCell(), 15);
    EXPECT_EQ(later.LastCell(), 19);
    EXPECT_TRUE(later.ledBar);
}

TEST_F(CZebUmdEditorTest, ASectionRepaintsItsCellsTenMillisecondsApartWithoutWaiting)
{
    RecordingPaintDevice page(1100, 700);
    PaintOn(umd, page);
    RepaintRecordingHost host;
    umd.SetWorkingView(&host);
    const ButtonRect second = MiddleOf(umd.Display().Cell(12).characterRect);
    umd.OnPanelRButtonDown(0, second.left, second.top);
    ASSERT_EQ(host.repaints.size(), 10u) << "section 1 holds cells 10 to 19";
    for (int cell = 0; cell < 10; ++cell)
    {
        const auto& [rect, delayMs] = host.repaints[static_cast<size_t>(cell)];
        // The delays run 0, 10, 20 up to 90 ms, one for each cell, starting at the left end of the
        // section.
        EXPECT_EQ(delayMs, 10 * cell);
        const ButtonRect& character = umd.Display().Cell(10 + cell).characterRect;
        EXPECT_TRUE(rect.left <= character.left && rect.right >= character.right && rect.top <= character.top &&
                    rect.bottom >= character.bottom);
    }
    // The host is a local and is destroyed before the fixture's editor, which must not keep a
    // pointer to it.
    umd.SetWorkingView(nullptr);
}
