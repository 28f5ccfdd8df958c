/*
 * Builds a dialog of two buttons that use the standard OK and Cancel ids, so it needs no command
 * handler of its own.
 */
#include "CConfirmDeviceDelete.h"

#include "MessageBox.h"

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::PushButton, IDOK, "Confirm Delete", {15, 13, 65, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel Delete", {90, 13, 65, 14}},
};
constexpr DialogTemplate kTemplate{"Confirm Delete From Datastore", 170, 40, kControls};

} // namespace

CConfirmDeviceDelete::CConfirmDeviceDelete(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
}
