#pragma once

#include "CDialog.h"

struct ExpansionDevicesArgs;
class QTreeWidget;

// "Expansion Devices": adds, edits and deletes the expander controllers of
// the caller's record; "Save" ends it with OK.
class CExpansionDeviceSetup : public CDialog
{
public:
    static constexpr int kResourceId = 600;
    static constexpr int kTree = 1473;
    static constexpr int kAdd = 1474;
    static constexpr int kDelete = 1475;
    static constexpr int kEdit = 1476;

    explicit CExpansionDeviceSetup(ExpansionDevicesArgs& args, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnCommand(int id) override;

private:
    void Rebuild();
    // The entry of the caret item or of its parent; -1 after the message.
    int SelectedEntry(const char* message) const;
    void OnAdd();
    void OnDelete();
    void OnEdit();

    ExpansionDevicesArgs& args_;
    QTreeWidget* tree_;
};
