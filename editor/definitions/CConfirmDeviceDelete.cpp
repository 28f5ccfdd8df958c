/*
 * Lays out a two-button confirmation dialog in which IDOK stands for deleting and IDCANCEL for
 * keeping the device.
 */
#include "CConfirmDeviceDelete.h"

#include "DataStoreDialogIds.h"
#include "MessageBox.h"

CConfirmDeviceDelete::CConfirmDeviceDelete(QWidget* parent) : CDialog(IDD_CONFIRM_DEVICE_DELETE, parent)
{
    SetCaption("Confirm Delete From Datastore");
    SetSize(170, 40);
    AddButton(IDOK, "Confirm Delete", {15, 13, 65, 14});
    AddButton(IDCANCEL, "Cancel Delete", {90, 13, 65, 14});
}
