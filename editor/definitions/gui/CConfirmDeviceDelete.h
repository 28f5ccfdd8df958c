#pragma once

#include "CDialog.h"

// Confirms the removal from the data store of a device that the catalogue
// does not hold: IDOK "Confirm Delete", IDCANCEL "Cancel Delete".
class CConfirmDeviceDelete : public CDialog
{
public:
    static constexpr int kResourceId = 508;

    explicit CConfirmDeviceDelete(QWidget* parent = nullptr);
};
