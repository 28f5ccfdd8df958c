#pragma once

#include "CDialog.h"

#include <string>

// Asks whether a device removed from the document leaves the permanent
// data store as well. Results: IDOK "From Data Store Also", 1133 "From
// Document Only", IDCANCEL "Cancel Delete" (and the close box).
class CDSObjectDeleteConfirmDlg : public CDialog
{
public:
    explicit CDSObjectDeleteConfirmDlg(QWidget* parent = nullptr);

    // The question; empty shows the dialog's own.
    std::string prompt;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(bool saveAndValidate) override;
    void OnOK() override;
    void OnCommand(int id) override;

private:
    static void NotifyMainWindow();
};
