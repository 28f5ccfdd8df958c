#pragma once

#include "QVThread.h"

// A worker thread whose body only waits to be stopped: the form the
// program's workers take until their own work is built.
class IdleThread : public QVThread
{
public:
    ~IdleThread() override { Stop(true); }

protected:
    int Run() override;
};
