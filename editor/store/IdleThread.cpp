/*
 * Polls the stop flag every 10 ms until it is set.
 */
#include "IdleThread.h"

#include <chrono>
#include <thread>

int IdleThread::Run()
{
    while (!IsStopRequested())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return 0;
}
