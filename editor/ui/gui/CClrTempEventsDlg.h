#pragma once

#include "CDialog.h"
#include "SettingsEvent.h"

#include <array>

// The events that clear the temporary files; at most one of the two is
// checked after a click.
class CClrTempEventsDlg : public CDialog
{
public:
    static constexpr int kResourceId = 539;
    static constexpr int kEvents = 1347;

    explicit CClrTempEventsDlg(QWidget* parent = nullptr);

    std::array<SettingsEvent, 2> events;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(bool saveAndValidate) override;

private:
    void UncheckTheOther(int caretRow);
};
