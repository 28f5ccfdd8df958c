#pragma once

#include "CDialog.h"

#include <string>

class CQvlDataStore;
class QTableWidget;

// Shows the data store's name and folder and lists every object of the
// store with its type.
class CDsConfigDlg : public CDialog
{
public:
    explicit CDsConfigDlg(CQvlDataStore& store, QWidget* parent = nullptr);

    // Set before the dialog is shown; after OK the name holds what the user
    // typed.
    std::string name;
    std::string path;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(bool saveAndValidate) override;

private:
    void AddColumns();
    void ListStoreObjects();

    CQvlDataStore& store_;
    QTableWidget* list_;
};
