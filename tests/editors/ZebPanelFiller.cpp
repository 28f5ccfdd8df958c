/*
 * Fills a ZEB panel editor with random gestures, each choice taken from the RoundTripChoices
 * passed in. Fill draws the face first, so that the keys have rectangles, collects the keys that
 * can be hit, and then takes the asked number of steps. Drops put their data into the shared
 * TheAppData() record and release the left button over a point; picks call the panel's assign
 * methods, which share the static CVarcEditor::pickTarget. Because keys_ and face_ are scratch
 * data rewritten by the const Fill, two threads must not use one filler at the same time.
 */
#include "ZebPanelFiller.h"

#include "CFxnAccess.h"
#include "CVarcAppData.h"
#include "CZebKeyPictureEditor.h"
#include "RoundTripChoices.h"

#include <QPainter>

namespace
{
constexpr int kFaceWidth = 1400;
constexpr int kFaceHeight = 1000;
constexpr int kMostDragged = 4;
constexpr int kExcludeRowsTried = 40;
} // namespace

// Items are pairs of group name and item name. An empty group name marks an item without a parent,
// which DropFunctions leaves out of the parent texts.
ZebPanelFiller::ZebPanelFiller(const CFxnAccess& functions) : face_(kFaceWidth, kFaceHeight, QImage::Format_RGB32)
{
    for (int index = 0; index < functions.Functions().GetCount(); ++index)
    {
        const CFxnObj* function = functions.Functions().GetAt(index);
        functionItems_.emplace_back(functions.GetGroupName(function->number), function->name);
    }
    // The device groups' own tree items.
    functionItems_.emplace_back("", "Sources");
    functionItems_.emplace_back("", "Destinations");
}

void ZebPanelFiller::Fill(CZebKeyPictureEditor& panel, RoundTripChoices& choices, int steps) const
{
    // The target is static, so a value left by earlier code would otherwise carry over into this
    // run's picks.
    CVarcEditor::pickTarget = CVarcEditor::kPickKeys;
    TheAppData().dropPending = 0;
    // The face places the keys, grids and boxes where the pointer finds
    // them.
    {
        // The painter's destructor at the end of this block finishes the painting on face_ before
        // the steps begin.
        QPainter painter(&face_);
        panel.DrawPanel(painter, QRect(0, 0, kFaceWidth, kFaceHeight));
    }
    keys_.clear();
    const int count = panel.keyList.GetButtonCount();
    for (int index = 0; index < count; ++index)
    {
        const ButtonRect rect = panel.keyList.GetButtonRect(index);
        // A key with an empty rectangle offers no point to hit. Only indexes are kept, and
        // KeyPoint asks for the rectangle again at each use.
        if (rect.right > rect.left && rect.bottom > rect.top)
        {
            keys_.push_back(index);
        }
    }
    for (int step = 0; step < steps; ++step)
    {
        Take(static_cast<Step>(choices.Below(static_cast<int>(Step::kCount))), panel, choices);
    }
    CVarcEditor::pickTarget = CVarcEditor::kPickKeys;
}

void ZebPanelFiller::Take(Step step, CZebKeyPictureEditor& panel, RoundTripChoices& choices) const
{
    switch (step)
    {
    case Step::kDropFunctions:
        DropFunctions(panel, choices);
        break;
    case Step::kDropSources:
        DropDevices(panel, choices, true, KeyPoint(panel, choices));
        break;
    case Step::kDropDestinations:
        DropDevices(panel, choices, false, KeyPoint(panel, choices));
        break;
    case Step::kDropAnywhere:
        DropDevices(panel, choices, choices.Coin(), AnyPoint(choices));
        break;
    case Step::kRightClick:
    {
        // A draw of 0 sends the click anywhere on the face, where it may miss the keys.
        const Point at = choices.Below(4) == 0 ? AnyPoint(choices) : KeyPoint(panel, choices);
        panel.OnPanelRButtonDown(0, at.x, at.y);
        break;
    }
    case Step::kPickDevice:
        PickDevice(panel, choices);
        break;
    case Step::kPickFunction:
        PickFunction(panel, choices);
        break;
    case Step::kPickExcludeRow:
        PickExcludeRow(panel, choices);
        break;
    case Step::kDropDefaultDestination:
        DropOnDefaultDestination(panel, choices);
        break;
    case Step::kClearDefaultDestination:
        ClearDefaultDestination(panel, choices);
        break;
    case Step::kCount:
        break;
    }
}

const std::pair<std::string, std::string>& ZebPanelFiller::FunctionItem(RoundTripChoices& choices) const
{
    return functionItems_[static_cast<std::size_t>(choices.Below(static_cast<int>(functionItems_.size())))];
}

void ZebPanelFiller::DropFunctions(CZebKeyPictureEditor& panel, RoundTripChoices& choices) const
{
    CVarcAppData& drag = TheAppData();
    std::vector<std::string> names;
    drag.draggedParentTexts.clear();
    // Between 1 and kMostDragged items are dragged, and the same one may be drawn twice. Ungrouped
    // items add a name but no parent text, so the two lists can differ in length: "Sources" and
    // one grouped function give two names and one parent.
    const int count = 1 + choices.Below(kMostDragged);
    for (int item = 0; item < count; ++item)
    {
        const auto& chosen = FunctionItem(choices);
        names.push_back(chosen.second);
        if (!chosen.first.empty())
        {
            drag.draggedParentTexts.push_back(chosen.first);
        }
    }
    drag.lastDraggedParentText = drag.draggedParentTexts.empty() ? "" : drag.draggedParentTexts.back();
    Drop(panel, CVarcAppData::kDragFunctions, std::move(names), KeyPoint(panel, choices));
}

void ZebPanelFiller::PickFunction(CZebKeyPictureEditor& panel, RoundTripChoices& choices) const
{
    const auto& item = FunctionItem(choices);
    // AssignFunction is passed the name alone, so the group is left in the drag record before the
    // call.
    TheAppData().lastDraggedParentText = item.first;
    panel.AssignFunction(item.second, "");
}

void ZebPanelFiller::DropOnDefaultDestination(CZebKeyPictureEditor& panel, RoundTripChoices& choices)
{
    const CStandardButtons& buttons = panel.standardButtons;
    const ButtonRect box = buttons.Place(CStandardButtons::kDefaultDestination);
    const Point at = buttons.IsShown(CStandardButtons::kDefaultDestination)
                         ? Point{(box.left + box.right) / 2, (box.top + box.bottom) / 2}
                         : AnyPoint(choices);
    Drop(panel, CVarcAppData::kDragDestinations, {choices.Name(false)}, at);
}

// A right click on the default-destination box, or on the inherit button
// (the working view's clear).
void ZebPanelFiller::ClearDefaultDestination(CZebKeyPictureEditor& panel, RoundTripChoices& choices)
{
    const CStandardButtons& buttons = panel.standardButtons;
    // The coin is tossed first, so one choice is used up whether or not the box is shown. Without
    // a box there is nothing to click and the direct clear is taken.
    if (choices.Coin() || !buttons.IsShown(CStandardButtons::kDefaultDestination))
    {
        panel.ClearDefaultDestination();
        return;
    }
    const ButtonRect box = buttons.Place(CStandardButtons::kDefaultDestination);
    panel.OnPanelRButtonDown(0, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
}

void ZebPanelFiller::DropDevices(CZebKeyPictureEditor& panel, RoundTripChoices& choices, bool sources, Point at) const
{
    Drop(panel, sources ? CVarcAppData::kDragSources : CVarcAppData::kDragDestinations,
         choices.KeypadNames(sources, kMostDragged), at);
}

void ZebPanelFiller::PickDevice(CZebKeyPictureEditor& panel, RoundTripChoices& choices)
{
    const bool sources = choices.Coin();
    const std::string& name = choices.KeypadName(sources);
    (sources ? panel.AssignSource(name) : panel.AssignDestination(name));
}

void ZebPanelFiller::PickExcludeRow(CZebKeyPictureEditor& panel, RoundTripChoices& choices)
{
    const bool destinations = choices.Coin();
    CVarcEditor::pickTarget = destinations ? CVarcEditor::kPickDestinationExclude : CVarcEditor::kPickSourceExclude;
    CVarcEditor::nextExcludeRow = 1 + choices.Below(kExcludeRowsTried);
    (destinations ? panel.AssignDestination(choices.Name(false)) : panel.AssignSource(choices.Name(true)));
    // PickDevice calls the same assign methods, so the target must point at the keys again before
    // the next step.
    CVarcEditor::pickTarget = CVarcEditor::kPickKeys;
}

void ZebPanelFiller::Drop(CZebKeyPictureEditor& panel, int kind, std::vector<std::string> names, Point at)
{
    CVarcAppData& drag = TheAppData();
    drag.dropPending = 1;
    drag.dragKind = kind;
    drag.draggedTexts = std::move(names);
    // The last text is copied from the record because names has already been moved from. The
    // record must be complete before the button release below, which is the call that delivers the
    // drop.
    drag.lastDraggedText = drag.draggedTexts.empty() ? "" : drag.draggedTexts.back();
    panel.OnPanelLButtonUp(0, at.x, at.y);
    drag.dropPending = 0;
}

ZebPanelFiller::Point ZebPanelFiller::KeyPoint(const CZebKeyPictureEditor& panel, RoundTripChoices& choices) const
{
    if (keys_.empty())
    {
        return AnyPoint(choices);
    }
    const ButtonRect rect =
        panel.keyList.GetButtonRect(keys_[static_cast<std::size_t>(choices.Below(static_cast<int>(keys_.size())))]);
    // The point lies one pixel inside the top or bottom edge, so both halves of a key get drops. A
    // key from 100 to 140 is hit at y 101 or 139.
    return {(rect.left + rect.right) / 2, choices.Coin() ? rect.top + 1 : rect.bottom - 1};
}

ZebPanelFiller::Point ZebPanelFiller::AnyPoint(RoundTripChoices& choices)
{
    // Braces evaluate from left to right, so x is always drawn before y.
    return {choices.Below(kFaceWidth), choices.Below(kFaceHeight)};
}
