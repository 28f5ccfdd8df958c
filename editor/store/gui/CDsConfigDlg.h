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
    static constexpr int kResourceId = 309;
    static constexpr int kName = 1020;
    static constexpr int kPath = 1130;
    static constexpr int kList = 1037;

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
    QTableWidget* list_ = nullptr;
};
