#pragma once

#include "CPropertySheet.h"

#include <string>

class CSrcDstDeviceDefineTabDlg;

// The child sheet of the tabbed device dialog: its pages tell the dialog,
// through it, when the linked page is to come or go and what link the
// main page shows.
class CSrcDestPropSheet : public CPropertySheet
{
public:
    explicit CSrcDestPropSheet(QWidget* parent = nullptr);

    void SetOwnerDialog(CSrcDstDeviceDefineTabDlg* dialog) { owner_ = dialog; }
    void ForwardPageChange(bool show, int linkIndex, const std::string& linkName, int linkRole);
    void ForwardLinkState(int linkIndex, const std::string& linkName, int linkRole);

private:
    CSrcDstDeviceDefineTabDlg* owner_ = nullptr;
};
