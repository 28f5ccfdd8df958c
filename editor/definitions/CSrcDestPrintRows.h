#pragma once

#include "IListPrintRows.h"

#include <array>
#include <string>

class CDeviceListModel;
class CJR4Editor;
class CSrcDestEditor;
struct devEntry;

// The rows of the source/destination editor's list as they are printed:
// with long names the long-name column shows each device's long name and,
// on a second line, its description; without them a destination's level
// columns show on a second line the tie pool assigned for that level.
class CSrcDestPrintRows : public IListPrintRows
{
public:
    static constexpr int kNameColumn = 2;
    static constexpr int kLongNameColumn = 4;

    CSrcDestPrintRows(const CDeviceListModel& list, const CSrcDestEditor& editor, const CJR4Editor& model,
                      bool longNames);

    int BlockLines(int row) const override;
    int DrawnLines(int row) const override;
    CellLines Cell(int row, int column) const override;
    std::string Heading(int column) const override;

    // A column titled with a level's name (not one of the name columns).
    static bool IsLevelHeading(const std::string& heading);

private:
    std::string RowName(int row) const;
    const devEntry* DrawnRecord(int row) const;
    std::array<std::string, 16> TiePoolNames(int row) const;

    const CDeviceListModel& list_;
    const CSrcDestEditor& editor_;
    const CJR4Editor& model_;
    bool longNames_;
    bool destinations_;
};
