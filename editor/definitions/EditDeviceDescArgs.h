#pragma once

#include "DevInfo.h"

// "Edit Device Description" for one device of the application's
// description list. In: the device's entry as its opener shows it. Out,
// after IDOK: the description, area, update request and reason chosen.
struct EditDeviceDescArgs
{
    DevInfo entry;
};
