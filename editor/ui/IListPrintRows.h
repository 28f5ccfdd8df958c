#pragma once

#include <string>

// What the source/destination list printout adds to the list's own texts:
// how many printed lines a row takes and what its cells show.
class IListPrintRows
{
public:
    struct CellLines
    {
        std::string first;
        std::string second;
    };

    virtual ~IListPrintRows() = default;
    // Lines (1 or 2) the row counts for when the rows are cut into blocks.
    virtual int BlockLines(int row) const = 0;
    // Lines (1 or 2) the row takes when it is drawn.
    virtual int DrawnLines(int row) const = 0;
    virtual CellLines Cell(int row, int column) const = 0;
    // The heading printed over a column.
    virtual std::string Heading(int column) const = 0;
};
