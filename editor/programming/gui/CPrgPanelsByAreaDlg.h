#pragma once

#include "CDialog.h"

#include <string>
#include <vector>

class QComboBox;

// Chooses one area of the device information: to program its panels
// (mode 0) or to give it to the selected devices (any other mode).
class CPrgPanelsByAreaDlg : public CDialog
{
public:
    static constexpr int kResourceId = 547;
    static constexpr int kArea = 1366;

    CPrgPanelsByAreaDlg(int mode, std::vector<std::string> areas, QWidget* parent = nullptr);

    // After OK: the chosen area, empty when none was selected.
    const std::string& ChosenArea() const { return chosenArea_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    int mode_;
    std::string chosenArea_;
    std::vector<std::string> areas_;
    QComboBox* combo_ = nullptr;
};
