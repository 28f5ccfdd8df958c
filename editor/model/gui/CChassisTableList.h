#pragma once

#include "CDialog.h"

class CBufferMgr;
class CChassisTableDef;
class CJR4Editor;
class QTableWidget;

// "Chassis Table Info": shows the chassis table of the stored hardware
// profile and, unless opened view-only, lets the user rename chassis, edit
// their descriptions, delete chassis and store the profile again.
class CChassisTableList : public CDialog
{
public:
    static constexpr int kResourceId = 538;
    static constexpr int kList = 1342;
    static constexpr int kOk = 1345;
    static constexpr int kCancel = 1346;
    static constexpr int kDelete = 1348;
    static constexpr int kSave = 1365;

    CChassisTableList(QWidget* parent, int viewOnly, CJR4Editor& model, CChassisTableDef& table);

    // The profile as Save stores it.
    void WriteProfileText(CBufferMgr& buffer) const;
    // Set when opening found a table the dialog cannot show.
    bool CloseRequested() const { return closeRequested_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id) override;

private:
    void SetupColumns();
    void FillList();
    void AddRow(int position);
    void RequestClose();
    void OnDelete();
    void OnSave();
    // Name and description of a record from its row of the list.
    void TakeRowEdits(int position);
    QList<int> SelectedRows() const;

    CJR4Editor& model_;
    CChassisTableDef& table_;
    bool viewOnly_;
    bool closeRequested_ = false;
    QTableWidget* list_ = nullptr;
};
