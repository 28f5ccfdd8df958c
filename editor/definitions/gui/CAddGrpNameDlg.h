#pragma once

#include "CDialog.h"

#include <string>

class QTableWidget;

// Adds one group name with its extension size to the 8-character (table
// flag 0) or the 4-character group list of the caller.
class CAddGrpNameDlg : public CDialog
{
public:
    static constexpr int kResourceId = 115;
    static constexpr int kName = 1248;
    static constexpr int kSize = 1286;

    explicit CAddGrpNameDlg(QWidget* parent = nullptr);

    // Inputs: the table and the caller's list (its column 1 holds the names).
    int tableFlag = 0;
    const QTableWidget* groupList = nullptr;
    // Outputs on OK.
    std::string groupName;
    std::string extensionSize;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    int Width() const { return tableFlag == 0 ? 8 : 4; }
};
