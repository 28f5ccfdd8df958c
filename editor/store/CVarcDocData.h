#pragma once

#include "CRelayTable.h"

// Values of the open document that records read before a document object
// exists: the two relay tables that machine-control definitions claim
// relays in. One instance, reached through TheDocData().
class CVarcDocData
{
public:
    CRelayTable relayTableA;
    CRelayTable relayTableB;
};

CVarcDocData& TheDocData();
