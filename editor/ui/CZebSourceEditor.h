#pragma once

#include <string>

// What the grid asks of the ZEB-32 and ZEB-48 editors about their source
// grid rows; the editors implement it.
class CZebSourceEditor
{
public:
    virtual ~CZebSourceEditor() = default;
    virtual void ClearSourceKey(int row) = 0;
    virtual void AssignSourceToRow(int row, const std::string& sourceName) = 0;
    virtual void SetSourceInherit(int row, int column, bool inherit) = 0;
};
