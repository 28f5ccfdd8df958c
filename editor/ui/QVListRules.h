#pragma once

#include "ColumnEditor.h"

#include <cstdint>
#include <vector>

// The rules of the list control that need no window: the packed cell of
// its owner messages, typing filters, colours and cell travel.
namespace QVListRules
{
constexpr unsigned kCellChanged = 0x0400 + 50;   // sent, lParam: previous text
constexpr unsigned kFillChoices = 0x0400 + 51;   // sent, lParam: list of choices to fill
constexpr unsigned kCurrentCell = 0x0400 + 52;   // posted
constexpr unsigned kEditorForCell = 0x0400 + 53; // sent, lParam: ColumnEditor to overwrite
constexpr uint32_t kDefaultComboStyle = 0x50200002;
constexpr uint32_t kDefaultEditStyle = 0x8001C0;
constexpr uint32_t kGrey = 0xE6E6E6;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kTinted = 0xE0FFFF;

struct CellColour
{
    int row;
    int column;
    uint32_t colour;
};

uint32_t PackCell(int row, int tag, int column);
bool IsPickOnly(uint32_t comboStyle);
bool EditAccepts(const std::string& allowed, char character);
bool ComboAccepts(const std::string& allowed, char character);
// Alternating mode: rows in pairs, grey first.
uint32_t AlternatingBackground(int row);
// Per-cell mode: the last matching entry wins.
uint32_t CellBackground(int row, int column, bool tinted, const std::vector<CellColour>& colours);
} // namespace QVListRules
