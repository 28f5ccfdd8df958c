#pragma once

#include "CDialog.h"

#include <array>
#include <string>

class CQVListCtrl;
class QTableWidget;

// Edits the per-level 8- and 4-character texts of one custom status entry
// of the opener's list, where each entry has two rows (8-character texts,
// then 4-character texts) and one column per level from column 3 on.
class CEditCustomStatusDlg : public CDialog
{
public:
    static constexpr int kResourceId = 116;
    static constexpr int kIndex = 1240;
    static constexpr int kDevice = 1241;
    static constexpr int kList = 1214;
    static constexpr int kFirstLevelColumn = 3;
    static constexpr int kLevels = 16;

    explicit CEditCustomStatusDlg(QWidget* parent = nullptr);

    // Inputs: "Various" and entry row -1 when several entries are edited.
    std::string deviceText;
    std::string indexText;
    const QTableWidget* statusList = nullptr;
    int entryRow = -1;
    // Outputs on OK.
    std::array<std::string, kLevels> names8;
    std::array<std::string, kLevels> names4;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void FillLevels();

    CQVListCtrl* list_;
};
