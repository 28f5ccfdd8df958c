#pragma once

#include "IdleThread.h"

// The programming worker: it carries out the send-to-all requests; built with device programming.
class CProgramDeviceThread : public IdleThread
{
};
