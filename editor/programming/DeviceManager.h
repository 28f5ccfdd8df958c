#pragma once

#include "IdleThread.h"

// The device-manager thread: its queue of transfer requests and open transfer connections are built with device programming.
class DeviceManager : public IdleThread
{
};
