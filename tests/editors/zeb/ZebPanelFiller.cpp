/*
 * Plays random user actions on a ZEB panel and leaves the checking to the caller. The constructor
 * copies the device names and the function tree's items, so one filler serves many panels in turn.
 * Fill draws the panel once to give the keys their places, collects the keys that can be hit, then
 * has Take carry out one random step after another. Drops pass through the shared drag state of
 * TheAppData, tree picks through the static pick target of CVarcEditor. The random choices come
 * from the caller's generator by way of Below, so an added or reordered draw changes what later
 * steps do for a given seed.
 */
#include "ZebPanelFiller.h"

#include "CFxnAccess.h"
#include "CJR4Editor.h"
#include "CVarcAppData.h"
#include "CZebKeyPictureEditor.h"

#include <QImage>
#include <QPainter>

namespace
{
constexpr int kFaceWidth = 1400;
constexpr int kFaceHeight = 1000;
constexpr int kMostDragged = 4;
constexpr int kExcludeRowsTried = 40;
} // namespace

ZebPanelFiller::ZebPanelFiller(const CJR4Editor& installation, const CFxnAccess& functions)
    : sourceNames_(NamesOf(installation.Sources())), destinationNames_(NamesOf(installation.Destinations())),
      face_(kFaceWidth, kFaceHeight, QImage::Format_RGB32)
{
    for (int index = 0; index < functions.Functions().GetCount(); ++index)
    {
        const CFxnObj* function = functions.Functions().GetAt(index);
        functionItems_.emplace_back(functions.GetGroupName(function->number), function->name);
    }
    // The device groups' own tree items.
    functionItems_.emplace_back("", "Sources");
    // These two have no parent group; the empty first half tells DropFunctions to add no parent
    // text for them.
    functionItems_.emplace_back("", "Destinations");
}

std::vector<std::string> ZebPanelFiller::NamesOf(const CSrcDestDeviceList& list)
{
    std::vector<std::string> names;
    // The walk starts from -1 and ends when -1 comes back, so gaps between the used keys do no
    // harm.
    for (int key = list.GetNextUsedKey(-1); key != -1; key = list.GetNextUsedKey(key))
    {
        names.push_back(list.GetDeviceByKey(key)->longName);
    }
    return names;
}

// Although const, this rewrites the mutable face_ and keys_, so one filler must not fill two
// panels at the same time.
void ZebPanelFiller::Fill(CZebKeyPictureEditor& panel, std::mt19937& random, int steps) const
{
    CVarcEditor::pickTarget = CVarcEditor::kPickKeys;
    TheAppData().dropPending = 0;
    // The face places the keys, grids and boxes where the pointer finds
    // them.
    {
        QPainter painter(&face_);
        panel.DrawPanel(painter, QRect(0, 0, kFaceWidth, kFaceHeight));
    }
    // The indices left from the panel filled before would not fit this one.
    keys_.clear();
    for (int index = 0; index < panel.keyList.GetButtonCount(); ++index)
    {
        const ButtonRect rect = panel.keyList.GetButtonRect(index);
        // A key without width or height offers no point to hit, so KeyPoint must not choose it.
        if (rect.right > rect.left && rect.bottom > rect.top)
        {
            keys_.push_back(index);
        }
    }
    for (int step = 0; step < steps; ++step)
    {
        // kCount is the exclusive bound of the draw: a step added before it is drawn without
        // further change, but needs its own case in Take.
        Take(static_cast<Step>(Below(random, static_cast<int>(Step::kCount))), panel, random);
    }
    CVarcEditor::pickTarget = CVarcEditor::kPickKeys;
}

void ZebPanelFiller::Take(Step step, CZebKeyPictureEditor& panel, std::mt19937& random) const
{
    switch (step)
    {
    case Step::kDropFunctions:
        DropFunctions(panel, random);
        break;
    case Step::kDropSources:
        DropDevices(panel, random, CVarcAppData::kDragSources, KeyPoint(panel, random));
        break;
    case Step::kDropDestinations:
        DropDevices(panel, random, CVarcAppData::kDragDestinations, KeyPoint(panel, random));
        break;
    case Step::kDropAnywhere:
        DropDevices(panel, random, Below(random, 2) == 0 ? CVarcAppData::kDragSources : CVarcAppData::kDragDestinations,
                    AnyPoint(random));
        break;
    case Step::kRightClick:
    {
        // One right-click in four lands anywhere on the face, the others on a key.
        const Point at = Below(random, 4) == 0 ? AnyPoint(random) : KeyPoint(panel, random);
        panel.OnPanelRButtonDown(0, at.x, at.y);
        break;
    }
    case Step::kPickDevice:
        (Below(random, 2) == 0 ? panel.AssignSource(DeviceName(random, false))
                               : panel.AssignDestination(DeviceName(random, true)));
        break;
    case Step::kPickFunction:
    {
        const auto& item =
            functionItems_[static_cast<std::size_t>(Below(random, static_cast<int>(functionItems_.size())))];
        // The call below passes only the function's name; the name of its group travels in the
        // shared state and has to be set first.
        TheAppData().lastDraggedParentText = item.first;
        panel.AssignFunction(item.second, "");
        break;
    }
    case Step::kPickExcludeRow:
        PickExcludeRow(panel, random);
        break;
    case Step::kDropDefaultDestination:
        DropOnDefaultDestination(panel, random);
        break;
    case Step::kCount:
        break;
    }
}

void ZebPanelFiller::DropFunctions(CZebKeyPictureEditor& panel, std::mt19937& random) const
{
    CVarcAppData& drag = TheAppData();
    std::vector<std::string> names;
    drag.draggedParentTexts.clear();
    const int count = 1 + Below(random, kMostDragged);
    for (int item = 0; item < count; ++item)
    {
        const auto& chosen =
            functionItems_[static_cast<std::size_t>(Below(random, static_cast<int>(functionItems_.size())))];
        names.push_back(chosen.second);
        // The parent texts can be fewer than the names: "Sources" dragged together with one
        // function of a named group gives two names and one parent text.
        if (!chosen.first.empty())
        {
            drag.draggedParentTexts.push_back(chosen.first);
        }
    }
    drag.lastDraggedParentText = drag.draggedParentTexts.empty() ? "" : drag.draggedParentTexts.back();
    // Drop sets the names and the kind but not the parent texts, which is why they are filled in
    // above.
    Drop(panel, CVarcAppData::kDragFunctions, std::move(names), KeyPoint(panel, random));
}

void ZebPanelFiller::DropOnDefaultDestination(CZebKeyPictureEditor& panel, std::mt19937& random) const
{
    const CStandardButtons& buttons = panel.standardButtons;
    const ButtonRect box = buttons.Place(CStandardButtons::kDefaultDestination);
    // Aims at the middle of the box; a panel that does not show it gets the drop at a random point
    // instead.
    const Point at = buttons.IsShown(CStandardButtons::kDefaultDestination)
                         ? Point{(box.left + box.right) / 2, (box.top + box.bottom) / 2}
                         : AnyPoint(random);
    Drop(panel, CVarcAppData::kDragDestinations, {DeviceName(random, true)}, at);
}

void ZebPanelFiller::DropDevices(CZebKeyPictureEditor& panel, std::mt19937& random, int kind, Point at) const
{
    Drop(panel, kind, DeviceNames(random, kind == CVarcAppData::kDragDestinations, kMostDragged), at);
}

void ZebPanelFiller::PickExcludeRow(CZebKeyPictureEditor& panel, std::mt19937& random) const
{
    const bool destinations = Below(random, 2) == 0;
    CVarcEditor::pickTarget = destinations ? CVarcEditor::kPickDestinationExclude : CVarcEditor::kPickSourceExclude;
    // Below gives 0 to 39 here, so the rows tried are 1 to 40.
    CVarcEditor::nextExcludeRow = 1 + Below(random, kExcludeRowsTried);
    (destinations ? panel.AssignDestination(DeviceName(random, true)) : panel.AssignSource(DeviceName(random, false)));
    // The target is static and outlives this step; left on an exclude list, it would still be set
    // for the next tree pick.
    CVarcEditor::pickTarget = CVarcEditor::kPickKeys;
}

// The drag state must be complete before the button is released on the panel. The pending flag is
// cleared afterwards whatever the panel did with the drop, so the next step starts without one.
void ZebPanelFiller::Drop(CZebKeyPictureEditor& panel, int kind, std::vector<std::string> names, Point at)
{
    CVarcAppData& drag = TheAppData();
    drag.dropPending = 1;
    drag.dragKind = kind;
    drag.draggedTexts = std::move(names);
    drag.lastDraggedText = drag.draggedTexts.empty() ? "" : drag.draggedTexts.back();
    panel.OnPanelLButtonUp(0, at.x, at.y);
    drag.dropPending = 0;
}

std::vector<std::string> ZebPanelFiller::DeviceNames(std::mt19937& random, bool destinations, int most) const
{
    // Gives 1 to most names; the same device may come up more than once.
    std::vector<std::string> names(static_cast<std::size_t>(1 + Below(random, most)));
    for (std::string& name : names)
    {
        name = DeviceName(random, destinations);
    }
    return names;
}

std::string ZebPanelFiller::DeviceName(std::mt19937& random, bool destinations) const
{
    const std::vector<std::string>& names = destinations ? destinationNames_ : sourceNames_;
    // The installation needs at least one source and one destination, since an empty list would
    // make the bound 0.
    return names[static_cast<std::size_t>(Below(random, static_cast<int>(names.size())))];
}

ZebPanelFiller::Point ZebPanelFiller::KeyPoint(const CZebKeyPictureEditor& panel, std::mt19937& random) const
{
    if (keys_.empty())
    {
        return AnyPoint(random);
    }
    const ButtonRect rect =
        panel.keyList.GetButtonRect(keys_[static_cast<std::size_t>(Below(random, static_cast<int>(keys_.size())))]);
    // Takes a point one pixel inside the top or bottom edge, at half the width: a key from (10,
    // 20) to (50, 40) is hit at (30, 21) or (30, 39).
    const bool upper = Below(random, 2) == 0;
    return {(rect.left + rect.right) / 2, upper ? rect.top + 1 : rect.bottom - 1};
}

ZebPanelFiller::Point ZebPanelFiller::AnyPoint(std::mt19937& random)
{
    return {Below(random, kFaceWidth), Below(random, kFaceHeight)};
}

// Gives 0 to bound - 1, for instance 10 % 4 = 2; bound must be above 0. The standard fixes the
// output of mt19937 but not that of its distributions, so the plain remainder keeps a seed's
// choices the same across standard libraries.
int ZebPanelFiller::Below(std::mt19937& random, int bound)
{
    return static_cast<int>(random() % static_cast<unsigned>(bound));
}
