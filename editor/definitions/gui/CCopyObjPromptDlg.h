#pragma once

#include "CDialog.h"

#include <string>

// Asks whether an object that the target data store has already is copied
// over: IDOK "Yes", IDCANCEL "No" (also the close box), kYesToAll and
// kNoToAll.
class CCopyObjPromptDlg : public CDialog
{
public:
    static constexpr int kResourceId = 331;
    static constexpr int kName = 1024;
    static constexpr int kYesToAll = 1141;
    static constexpr int kNoToAll = 1142;

    explicit CCopyObjPromptDlg(QWidget* parent = nullptr);

    std::string name;

protected:
    void DoDataExchange(bool saveAndValidate) override;
    void OnCommand(int id) override;
};
