#pragma once

// "Configure FEN Controls": the master-control devices dialog. It reads the
// active devices and the data-store folder itself and starts the external
// configurator for the device the user picks, so the call carries no values;
// the result is IDOK or IDCANCEL.
struct ConfigFENArgs
{
};
