#pragma once

#include "CDialog.h"
#include "HotKeys.h"

#include <vector>

// Switches the QJ panel dialog's twelve keyboard shortcuts on or off and
// saves the flags in the settings file. Ends with IDCANCEL, also after a
// save.
class CQJ32PanelHotKeys : public CDialog
{
public:
    static constexpr int kResourceId = 598;
    static constexpr int kHelpLabel = 1483;
    static constexpr int kEnableLabel = 1448;

    // The table is the QJ panel dialog's; the settings take its flags.
    explicit CQJ32PanelHotKeys(std::vector<HotKeys>& table, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<HotKeys>& table_;
};
