/*
 * Handles the user's work on the two lines of the ZEB-UMD: dropping, choosing and clearing
 * destinations, the section dialog and the blinking. Mouse events are turned into a section index
 * by the lists' hit test, the section is changed, and the host is asked to repaint the affected
 * areas. Painting itself happens later in DrawPanel, which also sets the bands repainted here. The
 * dialog works on a UmdSectionArgs that FillArgs loads and ApplyArgs writes back on OK. The blink
 * phase kept here decides whether DrawCells shows flashing characters.
 */
#include "CZebUmdEditor.h"

#include "CJR4Editor.h"
#include "CVarcAppData.h"
#include "DialogService.h"
#include "IEditorHost.h"
#include "MessageBox.h"
#include "UmdSectionArgs.h"

#include <algorithm>
#include <cctype>

namespace
{
constexpr int kHalf = 10;
constexpr int kDroppedSections = 2;
constexpr int kBlinkFirst = -4;
constexpr int kBlinkLast = 12;
constexpr int kCellRepaintGapMs = 10;

std::string Upper(std::string text)
{
    // The lambda takes an unsigned char because toupper is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The comparison is exact, and a name that is neither Green nor Orange gives red.
int ColourNumber(const std::string& name)
{
    if (name == "Green")
        return CZebUmdCell::kGreen;
    return name == "Orange" ? CZebUmdCell::kOrange : CZebUmdCell::kRed;
}

const char* ColourName(int colour)
{
    if (colour == CZebUmdCell::kGreen)
        return "Green";
    return colour == CZebUmdCell::kOrange ? "Orange" : "Red";
}
} // namespace

CZebUmdEditor::CZebUmdEditor()
{
    modelText = "ZEB-UMD";
    BuildKeyLayout();
}

CZebUmdEditor::~CZebUmdEditor() = default;

// Two sections a line, on the first and the second ten cells.
void CZebUmdEditor::BuildKeyLayout()
{
    tally_.Reset();
    display_.Reset();
    ResetAndCreateButtons(kShowMask);
    ResetFileHeader();
    for (CZebUmdSectionList* list : {&display_, &tally_})
    {
        for (int index = 0; index < 2; ++index)
        {
            CZebUmdSection* section = list->At(index);
            *section = CZebUmdSection{};
            section->firstCell = index * kHalf;
            section->lastCell = index * kHalf + kHalf - 1;
            // Only the second display section starts green, so the two halves can be told apart.
            section->colour = list == &display_ && index == 1 ? CZebUmdCell::kGreen : CZebUmdCell::kRed;
        }
    }
}

void CZebUmdEditor::OnPanelLButtonUp(unsigned, int x, int y)
{
    const CVarcAppData& drag = TheAppData();
    if (drag.dropPending == 0)
    {
        EditSectionAt(x, y);
        return;
    }
    if (drag.dragKind != CVarcAppData::kDragDestinations)
        return;
    // Cleared before the hit test, so a drop that misses the display also ends the follow-on
    // assignment in AssignDestination.
    lastDropSection_ = -1;
    int index = display_.HitTest(x, y);
    if (index == -1)
        return;
    // Only the first two sections take drops: a drop on section 0 uses up to two names, on section
    // 1 one name (2 - 1). From section 2 on the count is zero or less and the loop does not run.
    const int items = std::min(static_cast<int>(drag.draggedTexts.size()), kDroppedSections - index);
    for (int item = 0; item < items; ++item, ++index)
    {
        if (PutDestination(index, drag.draggedTexts[static_cast<size_t>(item)]))
            lastDropSection_ = index;
    }
    if (IEditorHost* host = WorkingView())
    {
        host->RepaintRect(topArea_);
        host->RepaintRect(displayLabels_);
    }
}

// After a drop that ended on the first section, a destination chosen in the
// tree goes to the second.
void CZebUmdEditor::AssignDestination(const std::string& name)
{
    // Works once per drop: success moves lastDropSection_ to 1, so the next name chosen changes
    // nothing. A name that is not found leaves it at 0, and another can be tried.
    if (lastDropSection_ == 0 && PutDestination(1, name))
        lastDropSection_ = 1;
}

bool CZebUmdEditor::PutDestination(int index, const std::string& name)
{
    const int key = Model().Destinations().FindKeyByName(name);
    CZebUmdSection* section = display_.At(index);
    // Both checks come before the first write, so a failed assignment leaves the section as it
    // was.
    if (key == -1 || section == nullptr)
        return false;
    section->deviceKey = key;
    section->deviceName = name;
    section->sourceKind = CZebUmdSection::kShowsDevice;
    RepaintSection(display_, index);
    return true;
}

void CZebUmdEditor::OnPanelRButtonDown(unsigned, int x, int y)
{
    const int index = display_.HitTest(x, y);
    CZebUmdSection* section = display_.At(index);
    if (section == nullptr)
        return;
    // Removes the destination but keeps cells, colour and flashing. With the kind set to device
    // and the name empty, Text() returns an empty string, even if a label is still stored.
    section->deviceKey = -1;
    section->deviceName.clear();
    section->sourceKind = CZebUmdSection::kShowsDevice;
    RepaintSection(display_, index);
}

void CZebUmdEditor::EditSectionAt(int x, int y)
{
    int index = display_.HitTest(x, y);
    // The display line is tried first, and a point outside it is looked up in the tally line.
    const bool tally = index == -1;
    CZebUmdSectionList& list = tally ? tally_ : display_;
    index = tally ? tally_.HitTest(x, y) : index;
    const CZebUmdSection* section = list.At(index);
    if (section == nullptr)
        return;
    UmdSectionArgs args;
    FillArgs(*section, tally, args);
    // The dialog changes only args, so cancelling leaves the section untouched.
    if (RunDialog(args) != IDOK)
        return;
    ApplyArgs(list, index, tally, args);
    if (IEditorHost* host = WorkingView())
    {
        host->RepaintRect(tally ? tallyCells_ : displayLabels_);
        host->RepaintFace();
    }
}

void CZebUmdEditor::FillArgs(const CZebUmdSection& section, bool tally, UmdSectionArgs& args) const
{
    args.kind = tally ? UmdSectionArgs::kTallyEvent : UmdSectionArgs::kDisplaySection;
    args.flashing = section.flashing != 0;
    args.ledBar = section.ledBar;
    args.colourName = tally ? "Red" : ColourName(section.colour);
    args.sourceChoice = section.sourceKind == CZebUmdSection::kShowsDevice ? 2 : 1;
    args.deviceName = section.deviceName;
    args.constantLabel = section.label;
    // The dialog counts cells from 1 and the section from 0: cells 10 to 19 appear as 11 to 20,
    // and ApplyArgs subtracts the 1 again. A free section shows 0.
    args.firstCell = section.FirstCell() + 1;
    args.lastCell = section.LastCell() + 1;
    args.cellCount = CZebUmdSectionList::kCells;
    const CSrcDestDeviceList& destinations = Model().Destinations();
    // The lambda refers to the model's own list, so it must not be used after that list is gone.
    args.isDestination = [&destinations](const std::string& name)
    {
        return destinations.FindKeyByName(name) != -1;
    };
}

// A typed name that is no destination leaves the section without a device.
void CZebUmdEditor::ApplyArgs(CZebUmdSectionList& list, int index, bool tally, const UmdSectionArgs& args)
{
    CZebUmdSection& section = *list.At(index);
    section.flashing = args.flashing ? 1 : 0;
    section.colour = ColourNumber(args.colourName);
    // A tally section takes the label whatever source was chosen.
    if (tally || args.sourceChoice == 1)
    {
        section.sourceKind = CZebUmdSection::kShowsLabel;
        section.label = Upper(args.constantLabel);
    }
    else
    {
        section.sourceKind = CZebUmdSection::kShowsDevice;
        section.deviceName = args.deviceName;
    }
    // The device is looked up even when a label was chosen. If the name is known, the stored name
    // is replaced by the list's own form of it.
    if (!tally)
    {
        const CSrcDestDeviceList& destinations = Model().Destinations();
        section.deviceKey = destinations.FindKeyByName(args.deviceName);
        if (section.deviceKey != -1)
            section.deviceName = destinations.GetName8ByKey(section.deviceKey);
    }
    list.SetRange(index, args.firstCell - 1, args.lastCell - 1);
    section.ledBar = args.ledBar;
}

void CZebUmdEditor::StepBlinkPhase()
{
    // The counter runs from -4 to 13 and starts again, a cycle of 18 calls. Values -4 to 0 give
    // phase 0 for 5 calls, and 1 to 13 give phase 1 for 13 calls, so flashing text is visible
    // longer than it is hidden.
    blinkCounter_ = blinkCounter_ < kBlinkFirst || blinkCounter_ > kBlinkLast ? kBlinkFirst : blinkCounter_ + 1;
    const int phase = blinkCounter_ > 0 ? 1 : 0;
    if (phase == blinkPhase_)
        return;
    blinkPhase_ = phase;
    for (CZebUmdSectionList* list : {&display_, &tally_})
    {
        for (int index = list->NextUsed(-1); index != -1; index = list->NextUsed(index))
        {
            if (list->At(index)->flashing != 0)
                RepaintSection(*list, index);
        }
    }
}

// The working view spreads the cells' repaints over time itself; the
// editor never waits.
void CZebUmdEditor::RepaintSection(CZebUmdSectionList& list, int index) const
{
    IEditorHost* host = WorkingView();
    if (host == nullptr)
        return;
    // Each rectangle is due 10 ms after the one before it: the first at 0, the second at 10, the
    // third at 20.
    int delayMs = 0;
    for (const ButtonRect& rect : list.SectionRects(index))
    {
        host->RepaintRectAfter(rect, delayMs);
        delayMs += kCellRepaintGapMs;
    }
}
