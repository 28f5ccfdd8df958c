#pragma once

// One cell of a grid; (-1, -1) is no cell.
class CCellID
{
public:
    CCellID() = default;
    CCellID(int row, int column) : row(row), col(column) {}

    bool IsValid() const { return row >= 0 && col >= 0; }
    bool operator==(const CCellID&) const = default;

    int row = -1;
    int col = -1;
};
