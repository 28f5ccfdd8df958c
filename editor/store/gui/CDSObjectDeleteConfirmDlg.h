#pragma once

#include "CDialog.h"
#include "DSObjectDeleteConfirmArgs.h"

#include <string>

// Asks whether a device removed from the document leaves the permanent
// data store as well. Results: IDOK "From Data Store Also", 1133 "From
// Document Only", IDCANCEL "Cancel Delete" (and the close box).
class CDSObjectDeleteConfirmDlg : public CDialog
{
public:
    static constexpr int kResourceId = 327;
    static constexpr int kPrompt = 1364;
    static constexpr int kFromDocumentOnly = DSObjectDeleteConfirmArgs::kFromDocumentOnly;
    // The key the main window gets with WM_USER + 400 after a delete was
    // confirmed; it forwards it to the views that show the store.
    static constexpr unsigned kRoutingKey = 1;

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
