/*
 * Supplies the bin-specific half of the name list editor, for sources or destinations according to
 * one flag. The flag picks a setup with the side's template, id range and deletion mark, and later
 * the model table that is read, rewritten or stripped of members. StoredRows turns bin records
 * into text rows for the base class, and StoreRows turns the edited rows back into records.
 */
#include "CBinNameEditor.h"

#include "CJR4Editor.h"
#include "MessageBox.h"

#include <cstdlib>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, CBinNameEditor::kMaxNameLabel, "Max 8 Char Name:", {8, 10, 76, 10}},
    {ControlKind::Edit, CBinNameEditor::kName, "", {86, 8, 70, 12}},
    {ControlKind::PushButton, CBinNameEditor::kAdd, "Add", {8, 26, 50, 14}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, CBinNameEditor::kDelete, "Delete", {64, 26, 50, 14}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, IDOK, "OK", {136, 170, 50, 14}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {192, 170, 50, 14}, ControlStyle::kOwnerDraw},
};
constexpr DialogTemplate kSourceTemplate{"Source Bin Name Editor", 250, 192, kControls};
constexpr DialogTemplate kDestTemplate{"Destination Bin Name Editor", 250, 192, kControls};

// Holds what both sides share. A bin has a single id, so the second title, width and mark are
// blank or 0 and the id column count is 1.
constexpr CNameListEditor::Setup BinSetup(const DialogTemplate& dialogTemplate, const char* idTitle, int idWidth,
                                          int poolSize, int firstId, int lastId, int deletedMark)
{
    return {dialogTemplate,
            CBinNameEditor::kName,
            CBinNameEditor::kAdd,
            CBinNameEditor::kDelete,
            CBinNameEditor::kList,
            "Bin Names",
            {idTitle, ""},
            {idWidth, 0},
            1,
            poolSize,
            firstId,
            lastId,
            {deletedMark, 0},
            "A Bin name can't be blank",
            "Bin Name is duplicate in the list",
            "Select Bin name to delete first",
            "Do you want to delete this Bin name: %s?",
            "Do you want to delete these Bin names?",
            "bin name"};
}

// The two ranges, 301 to 499 and 501 to 699, do not overlap, so a bin id alone tells its side.
const CNameListEditor::Setup kSourceSetup = BinSetup(kSourceTemplate, "Src Uniq ID", 87, 501, 301, 499, 3);
const CNameListEditor::Setup kDestSetup = BinSetup(kDestTemplate, "Dest Uniq ID", 95, 701, 501, 699, 4);

} // namespace

// The parameter picks the setup because the base class is constructed before sources_ is set.
CBinNameEditor::CBinNameEditor(int resourceId, bool sources, CJR4Editor& model,
                               std::array<bool, kMaxColumns>& descending, QWidget* parent)
    : CNameListEditor(resourceId, sources ? kSourceSetup : kDestSetup, model, descending, parent), sources_(sources)
{
}

std::vector<CNameListEditor::Row> CBinNameEditor::StoredRows() const
{
    std::vector<Row> rows;
    // Bin 2 named NEWS with id 305 becomes the row "2", "NEWS", {"305", ""}; the second id stays
    // blank.
    for (const BinSrcName& bin : (sources_ ? Model().SourceBins() : Model().DestBins()).Records())
        rows.push_back({std::to_string(bin.number), bin.name, {std::to_string(bin.binId), ""}});
    return rows;
}

void CBinNameEditor::StoreRows(const std::vector<Row>& rows)
{
    // The whole table is replaced: it is emptied first, so bins missing from rows disappear and
    // kept ones are not added twice.
    CNamedRecordTable<BinSrcName>& table = sources_ ? Model().SourceBins() : Model().DestBins();
    table.ResetRecords();
    table.Clear();
    for (const Row& row : rows)
    {
        // Reverses StoredRows; atoi gives 0 for text that does not start with a number.
        BinSrcName bin{std::atoi(row.index.c_str()), row.name, std::atoi(row.ids[0].c_str())};
        if (sources_)
            Model().AddSourceBin(bin);
        else
            Model().AddDestBin(bin);
    }
}

// The mark is ignored, since sources_ already decides which membership list loses the id.
void CBinNameEditor::RemoveMembership(int id, int)
{
    (sources_ ? Model().SourceBinMembers() : Model().DestBinMembers()).Remove(id);
}
