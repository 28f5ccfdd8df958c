/*
 * Sets up a level-mapping table, reads its rows as text records and supplies the drop-down choices
 * of its cells. Sources use three columns and destinations a fourth for attributes, so one list
 * needs the same "sources" value in each call.
 */
#include "LevelMappingList.h"

#include "CQVListCtrl.h"
#include "ColumnEditor.h"
#include "LevelCodes.h"

namespace
{
constexpr char kDigits[] = "1234567890";
} // namespace

namespace LevelMappingList
{

void SetUpColumns(CQVListCtrl& list, bool sources, int ioEditorKind, uint32_t ioEditorStyle)
{
    list.setColumnCount(sources ? 3 : 4);
    QStringList titles{"Levels", sources ? "Input" : "Output", "Options"};
    if (!sources)
        titles << "Attributes";
    list.setHorizontalHeaderLabels(titles);
    list.setColumnWidth(0, 150);
    list.setColumnWidth(kIoColumn, 90);
    list.setColumnWidth(kOptionsColumn, 200);
    list.SetColumnEditor(0, ColumnEditor::kNone, 0, -1, "", kRowHeight);
    list.SetColumnEditor(kIoColumn, ioEditorKind, ioEditorStyle, 4, kDigits, kRowHeight);
    list.SetColumnEditor(kOptionsColumn, ColumnEditor::kCombo, kPickOnlyCombo, -1, "", kRowHeight);
    // A source list has no fourth column, so the attribute set-up below is for destinations only.
    if (sources)
        return;
    list.setColumnWidth(kAttributesColumn, 175);
    list.SetColumnEditor(kAttributesColumn, ColumnEditor::kCombo, kPickOnlyCombo, -1, "", kRowHeight);
}

std::vector<LevelRow> Rows(const CQVListCtrl& list, bool sources)
{
    std::vector<LevelRow> rows;
    // The attribute text stays empty for sources, whose list lacks that column.
    for (int row = 0; row < list.rowCount(); ++row)
        rows.push_back({list.CellText(row, 0), list.CellText(row, kIoColumn), list.CellText(row, kOptionsColumn),
                        sources ? std::string() : list.CellText(row, kAttributesColumn)});
    return rows;
}

// The row is in bits 16 to 31 and the column in the low 8 bits: 0x00050002 gives row 5, column 2.
Cell CellOf(std::uintptr_t wParam)
{
    return {static_cast<int>((wParam >> 16) & 0xFFFF), static_cast<int>(wParam & 0xFF)};
}

std::vector<std::string> Choices(const CJR4Editor& model, const CQVListCtrl& list, int row, int column, bool sources)
{
    // Source options are the same for each row; destination choices depend on the level named in
    // column 0.
    if (sources)
        return column == kOptionsColumn ? LevelCodes::SourceOptionChoices() : std::vector<std::string>{};
    const std::string level = list.CellText(row, 0);
    if (column == kOptionsColumn)
    {
        const int number = LevelGridRules::LevelNumber(model, level);
        return LevelGridRules::PoolChoices(model, number < 1 ? 1 : number);
    }
    if (column == kAttributesColumn)
        return LevelCodes::AttributeChoices(LevelGridRules::SignalType(model, level));
    return {};
}

} // namespace LevelMappingList
