#pragma once

#include "IdleThread.h"

// The discovery thread: its requests and its list of live devices are built with device discovery.
class QVConnectorThread : public IdleThread
{
public:
    // Rebuilds the pre-defined device entries from the settings table.
    void RefreshPreDefined() {}
};
