#pragma once

#include "CDialog.h"
#include "IGridOwner.h"
#include "QJAttributeColours.h"

class CGridCtrl;
class CGridWidget;

// The attribute colours dialog: the on and off colour of every kind of QJ
// key, for the installation (without a panel) or as one panel's overrides.
// OK writes what changed; Cancel leaves everything as it was.
class CAttrbColorDlg : public CDialog, public IGridOwner
{
public:
    static constexpr int kResourceId = 595;
    static constexpr int kSetDefaults = 1215;
    static constexpr int kGrid = 1428;

    CAttrbColorDlg(QJAttributeColours& colours, QWidget* parent = nullptr);

    CGridCtrl& Grid();
    std::intptr_t OnGridNotify(int controlId, const GridNotify& notify) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id) override;

private:
    void SetupGrid();
    void FillGrid();
    void FitAttributeColumn();
    void ShowRow(int row);

    QJAttributeColours& colours_;
    CGridWidget* grid_ = nullptr;
};
