// Panel-face operations of the base editor: exclude lists, template view,
// custom-status toggles, level map editing and the keypad-style boxes.

#include "CVarcAppData.h"
#include "CVarcEditor.h"
#include "IEditorHost.h"

#include <QPainter>

#include <algorithm>

namespace
{

constexpr int kListGap = 30;
constexpr int kListMargin = 20;
constexpr int kLowestLevel = -1;
constexpr int kHighestLevel = 15;

// Left and top edges count as inside, right and bottom do not, so touching rectangles never both
// claim a point and one without width or height holds none.
bool Holds(const ButtonRect& r, int x, int y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

} // namespace

// The host may return a different right edge for the placed grid, and the second list is laid out
// from that one. With a rectangle from 20 to 420 and a returned edge of 320, the width is 300 and
// the destinations are requested from 350 to 650. Without a host the requested edges stand.
void CVarcEditor::CreateExcludeLists(const ButtonRect& rect)
{
    sourceListRect = rect;
    if (host_ != nullptr)
        sourceListRect.right = host_->PlaceExcludeGrid(0, rect);
    const int width = sourceListRect.right - sourceListRect.left;
    destListRect =
        ButtonRect{sourceListRect.right + kListGap, rect.top, sourceListRect.right + kListGap + width, rect.bottom};
    if (host_ != nullptr)
        destListRect.right = host_->PlaceExcludeGrid(1, destListRect);
    ShowExcludeLists();
}

void CVarcEditor::CreateExcludeListsBelow(const ButtonRect& client, int faceBottom)
{
    CreateExcludeLists(ButtonRect{client.left + kListMargin, faceBottom + kListMargin, client.right - kListMargin,
                                  client.bottom - kListMargin});
}

// A drop on the header row fills from the first row, so that the header
// keeps its text.
int CVarcEditor::OnDropDevice(int x, int y)
{
    if (host_ == nullptr)
        return 0;
    const CVarcAppData& drag = TheAppData();
    // Stays -1 when the dragged kind does not match the list under the point, so sources cannot
    // land among destinations or the reverse.
    int list = -1;
    if (Holds(sourceListRect, x, y))
        list = drag.dragKind == CVarcAppData::kDragSources ? 0 : -1;
    else if (Holds(destListRect, x, y))
        list = drag.dragKind == CVarcAppData::kDragDestinations ? 1 : -1;
    if (list == -1)
        return 0;
    const int hitRow = host_->ExcludeRowAt(list, x, y);
    if (hitRow < 0)
        return 0;
    // Later tree picks now go to the same list and continue below the dropped names.
    pickTarget = list == 0 ? kPickSourceExclude : kPickDestinationExclude;
    std::vector<std::string>& rows = list == 0 ? sourceExcludes : destExcludes;
    size_t row = static_cast<size_t>(std::max(hitRow, 1));
    for (const std::string& name : drag.draggedTexts)
    {
        // Names beyond the last row are left out. Three names dropped on row 319 of 320 fill rows
        // 319 and 320, and nextExcludeRow becomes 321, which makes PickIntoExcludes ignore further
        // picks.
        if (row > rows.size())
            break;
        rows[row - 1] = name;
        ++row;
    }
    nextExcludeRow = static_cast<int>(row);
    ShowExcludeLists();
    return 0;
}

// Grid rows count from 1 below the header.
void CVarcEditor::PickIntoExcludes(std::vector<std::string>& names, const std::string& name)
{
    // A fresh view resets the counter to 0, which would be the header, so the first pick is raised
    // to row 1. Both lists share this one counter.
    const int row = std::max(nextExcludeRow, 1);
    if (row > static_cast<int>(names.size()))
        return;
    names[static_cast<size_t>(row - 1)] = name;
    nextExcludeRow = row + 1;
    ShowExcludeLists();
}

void CVarcEditor::ToggleTemplateView()
{
    // Any state other than 0 turns the view off, including the 2 that SetTemplateViewState
    // accepts.
    const int state = templateViewState == 0 ? 1 : 0;
    ShowTemplateKeys(state);
    templateViewState = state;
    standardButtons.SetTemplateViewButtonState(templateViewState == 1 ? 2 : 0);
}

// Sets only the state and the button; unlike ToggleTemplateView it leaves the key marks alone.
void CVarcEditor::SetTemplateViewState(int state)
{
    templateViewState = state;
    standardButtons.SetTemplateViewButtonState(state == 1 || state == 2 ? 2 : 0);
}

void CVarcEditor::ResetStandardButtons()
{
    standardButtons.HideAll();
    standardButtons.SetTemplateViewButtonState(0);
}

void CVarcEditor::ToggleCustomStatus(int which)
{
    // A reference, so the flip below lands in the chosen member; any value of which other than 1
    // means the destination.
    int& flag = which == 1 ? customStatusSource : customStatusDestination;
    flag = flag == 1 ? 0 : 1;
    const int colourSet = flag == 1 ? 0 : 2;
    if (which == 1)
        standardButtons.SetSourceStatusToggle(colourSet);
    else
        standardButtons.SetDestStatusToggle(colourSet);
}

// A dialog entry outside -1..15 names no physical level; it becomes -1.
int CVarcEditor::EditLogicalToPhysical(const std::array<std::string, kLevelCount>& levelNames, int eightLevels)
{
    // The dialog works on a copy, so cancelling leaves levelMap untouched. The button is refreshed
    // and its result returned either way.
    std::array<int, kLevelCount> edited = levelMap;
    if (host_ != nullptr && host_->EditLevelMap(levelNames, eightLevels != 0, edited))
    {
        for (int& entry : edited)
            entry = entry >= kLowestLevel && entry <= kHighestLevel ? entry : -1;
        levelMap = edited;
    }
    return UpdateLogicalPhysicalButton();
}

int CVarcEditor::HitKeypadStyleBoxes(int x, int y)
{
    if (Holds(calcBox, x, y))
        keypadOrientation = "CALC";
    else if (Holds(teleBox, x, y))
        keypadOrientation = "TELE";
    // Orientation and digit style are separate choices, so this test does not depend on the one
    // above and a hit in one pair leaves the other's value as it was.
    if (Holds(decStyleBox, x, y))
        digitStyle = "DECSTYLE";
    else if (Holds(hexStyleBox, x, y))
        digitStyle = "HEXSTYLE";
    const bool hit =
        Holds(calcBox, x, y) || Holds(teleBox, x, y) || Holds(decStyleBox, x, y) || Holds(hexStyleBox, x, y);
    if (!hit)
        return 0;
    if (host_ != nullptr)
    {
        // All four are repainted because choosing one box also changes the look of its partner.
        for (const ButtonRect& box : {teleBox, calcBox, decStyleBox, hexStyleBox})
            host_->RepaintRect(box);
    }
    return 1;
}

void CVarcEditor::DrawCross(QPainter& painter, int index, const ButtonRect& rect) const
{
    // The key's highlight value serves as its template marker; 0 means there is no cross to draw.
    if (keyList.GetHighlight(index) == 0)
        return;
    // Save and restore give the caller its own pen back after the black one used here.
    painter.save();
    painter.setPen(Qt::black);
    painter.drawLine(rect.left, rect.top, rect.right, rect.bottom);
    painter.drawLine(rect.left, rect.bottom, rect.right, rect.top);
    painter.restore();
}

void CVarcEditor::MarkKey(int index, int flag)
{
    keyList.InvalidateButton(index, flag, nullptr, {});
    RepaintKey(index);
}

void CVarcEditor::RepaintKey(int index) const
{
    if (host_ != nullptr)
        host_->RepaintRect(keyList.GetButtonRect(index));
}

bool CVarcEditor::PickIntoExcludeList(const std::string& name, bool sources)
{
    if (pickTarget != (sources ? kPickSourceExclude : kPickDestinationExclude))
        return false;
    PickIntoExcludes(sources ? sourceExcludes : destExcludes, name);
    // True even when the rows are used up and nothing was stored, so a pick meant for an exclude
    // list never falls through to a key.
    return true;
}

bool CVarcEditor::DropOnExcludeLists(int x, int y)
{
    OnDropDevice(x, y);
    // The answer depends on the point alone: a drop of the wrong kind on a list stores nothing but
    // still counts as handled.
    return Holds(sourceListRect, x, y) || Holds(destListRect, x, y);
}
