/*
 * Alternates between testing a condition and processing Qt events; a condition that already holds
 * succeeds at once, and short sleeps avoid a busy loop.
 */
#include "EventPump.h"

#include <QCoreApplication>
#include <QTest>

#include <chrono>

bool PumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(2);
    }
    return true;
}
