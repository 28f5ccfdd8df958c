#pragma once

#include "LevelGridRules.h"

#include <cstdint>
#include <string>
#include <vector>

class CJR4Editor;
class CQVListCtrl;

// The "Level Mapping to Router" table of the device definition dialogs:
// one row per level, the input or output number, the options (a special
// source or a destination's tie-line pool) and a destination's attribute.
namespace LevelMappingList
{
constexpr int kIoColumn = 1;
constexpr int kOptionsColumn = 2;
constexpr int kAttributesColumn = 3;
constexpr int kRowHeight = 24;
constexpr uint32_t kPickOnlyCombo = 0x50200003;

// Columns, titles and in-place editors; the number column's editor kind
// and style are the dialog's.
void SetUpColumns(CQVListCtrl& list, bool sources, int ioEditorKind, uint32_t ioEditorStyle);
std::vector<LevelRow> Rows(const CQVListCtrl& list, bool sources);

struct Cell
{
    int row;
    int column;
};
// The cell a list message names.
Cell CellOf(std::uintptr_t wParam);

// The choices of a cell's drop-down list after the leading empty entry;
// a row whose level the model does not know counts as level 1.
std::vector<std::string> Choices(const CJR4Editor& model, const CQVListCtrl& list, int row, int column, bool sources);
} // namespace LevelMappingList
