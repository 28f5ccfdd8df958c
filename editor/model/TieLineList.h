#pragma once

#include <string>
#include <vector>

// The tie-line list of the tie-line editor as texts: four fixed columns and
// one column per level, titled with the level's name. Each tie line takes
// two rows: the first holds its number, pool, name and the outputs of its
// "From" levels, the second the inputs of its "To" levels.
class TieLineList
{
public:
    using Row = std::vector<std::string>;
    enum Column
    {
        kIndex,
        kPoolName,
        kName,
        kConnection,
        kFirstLevel
    };
    static constexpr const char* kFromRowText = "From (Dst level)";
    static constexpr const char* kToRowText = "To (Src level)";
    // A level of the pool on the other side of the row.
    static constexpr const char* kOtherSide = "_";
    // A level outside the tie line's pool (all-pools view only).
    static constexpr const char* kNotInPool = "__";

    int ColumnCount() const { return static_cast<int>(titles.size()); }
    int RowCount() const { return static_cast<int>(rows.size()); }
    // Empty outside the rows and columns.
    std::string Text(int row, int column) const;
    // The first column titled with the level's name; -1 when there is none.
    int LevelColumn(const std::string& levelName) const;
    // The first row of the tie line the row belongs to.
    static int FirstRowOf(int row) { return row - row % 2; }
    // "_", "__" and texts without a number read as -1.
    static int PortOf(const std::string& cell);
    // Rows whose number column holds the number (an empty cell counts as 0).
    bool ShowsNumber(int number) const;

    std::vector<std::string> titles;
    std::vector<Row> rows;
};
