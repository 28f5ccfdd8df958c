#pragma once

#include "CDialog.h"

#include <string>
#include <vector>

struct TemplatePanelSelectArgs;

// "Select Panel For Template": picks the stored panel whose keys the edited
// panel inherits, or "None". Works on the caller's record.
class CTemplatePanelSelectDlg : public CDialog
{
public:
    static constexpr int kResourceId = 409;
    static constexpr int kList = 1039;

    explicit CTemplatePanelSelectDlg(TemplatePanelSelectArgs& args, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    TemplatePanelSelectArgs& args_;
};
