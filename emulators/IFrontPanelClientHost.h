#pragma once

#include "IKeyRecordSink.h"

// What the front-panel client tells its window. Every call comes from the
// connection's worker thread; the generation names the connection, so that
// a window can ignore news of a connection it has already left.
class IFrontPanelClientHost : public IKeyRecordSink
{
public:
    virtual void ConnectionStarted(unsigned generation) = 0;
    virtual void ConnectionEnded(unsigned generation) = 0;
};
