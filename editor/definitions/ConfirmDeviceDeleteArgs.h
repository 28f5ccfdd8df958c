#pragma once

// Confirms the removal from the data store of a device that the catalogue
// does not hold: IDOK or IDCANCEL.
struct ConfirmDeviceDeleteArgs
{
};
