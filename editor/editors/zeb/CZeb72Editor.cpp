/*
 * Adapts the ZEB-36 editor to the ZEB-72 and ZEB-72-2 by supplying their key tables, editor ids
 * and info strip, with modelText deciding between the two. Laying out the info cells also records
 * the default-destination area, which the right-click handler tests later. Before the first layout
 * that area is empty and no click falls in it.
 */
#include "CZeb72Editor.h"

#include "CVarcAppData.h"
#include "Zeb36FaceGeometry.h"

namespace
{
using Run = ZebKeyLayout::Run;
constexpr auto kGrey = ZebKeyLayout::kGrey;
constexpr auto kWhite = ZebKeyLayout::kWhite;
constexpr int kSourcePairGroup = 17;

// The first two numbers of a run are its start and its length, so the run at 4 with 18 keys ends
// just before 22. The two source-pair runs give 18 + 18 = 36 keys; kSecondPanel adds 44, which
// makes 80.
constexpr Run kLayout[] = {
    {0, 1, 15, 0, kGrey, -1, 0, "Level 1", "Level 5"},
    {1, 1, 15, 2, kGrey, -1, 0, "Level 3", "Level 7"},
    {2, 1, 8, 14, kGrey, -1, 0, "Shift 1-4", "Shift 5-8"},
    {3, 1, 3, 5, kGrey, -1, 0, "Protect", "Lock"},
    {4, 18, kSourcePairGroup, -1, kWhite},
    {22, 1, 15, 1, kGrey, -1, 0, "Level 2", "Level 6"},
    {23, 1, 15, 3, kGrey, -1, 0, "Level 4", "Level 8"},
    {24, 1, 13, -1, kGrey, -1, 0, " ", " "},
    {25, 1, 8, 15, kGrey, -1, 0, "1-36", "37-72"},
    {26, 18, kSourcePairGroup, -1, kWhite},
};
constexpr Run kSecondPanel[] = {{100, 44, kSourcePairGroup, -1, kWhite}};

constexpr int kZeb72EditorId = 29;
constexpr int kZeb722EditorId = 50;
constexpr const char* kDefaultTextFile = "c:\\qvl\\temp\\kor72edittemp.txt";
// The face's areas start two thirds of a key in; the default-destination
// area spans key units 5 to 8, the info strip starts half a unit after it.
constexpr int kAreaFirstUnit = 5;
constexpr int kAreaLastUnit = 8;

bool Holds(const ButtonRect& rect, int x, int y)
{
    // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
    // belongs to one of them only.
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}
} // namespace

CZeb72Editor::CZeb72Editor()
{
    modelText = "ZEB-72";
}

CZeb72Editor::~CZeb72Editor() = default;

int CZeb72Editor::EditorIdOf(const std::string& model) const
{
    return model == "ZEB-72-2" ? kZeb722EditorId : kZeb72EditorId;
}

std::span<const ZebKeyLayout::Run> CZeb72Editor::PanelLayout() const
{
    return kLayout;
}

std::span<const ZebKeyLayout::Run> CZeb72Editor::SecondPanelLayout() const
{
    return kSecondPanel;
}

int CZeb72Editor::WriteConfigFile(const std::string& path, const std::string& name)
{
    return CKorEditor::WriteConfigFile(path.empty() ? kDefaultTextFile : path, name);
}

std::vector<ButtonRect> CZeb72Editor::InfoCells(const ButtonRect& client, const ButtonRect&)
{
    const int unit = Zeb36FaceGeometry::KeyUnit(client.right - client.left);
    const int left = client.left + (2 * unit) / 3;
    const int top = client.top + unit / 2;
    // With a unit of 30 and the client at 0, 0, left is 20 and top is 15: the area runs from 170
    // to 260 across and 15 to 49 down, and the strip starts at 275.
    defaultDestinationArea = {left + kAreaFirstUnit * unit, top, left + kAreaLastUnit * unit, top + unit + 4};
    return Zeb36FaceGeometry::InfoCellsAt(left + kAreaLastUnit * unit + unit / 2, top, unit);
}

// A drop is offered to the exclude grids first.
void CZeb72Editor::OnPanelLButtonUp(unsigned flags, int x, int y)
{
    if (TheAppData().dropPending != 0)
    {
        OnDropDevice(x, y);
    }
    CZeb36Editor::OnPanelLButtonUp(flags, x, y);
}

void CZeb72Editor::OnPanelRButtonDown(unsigned flags, int x, int y)
{
    if (Holds(defaultDestinationArea, x, y))
    {
        ClearOwnDefaultDestination();
        return;
    }
    CZeb36Editor::OnPanelRButtonDown(flags, x, y);
}
