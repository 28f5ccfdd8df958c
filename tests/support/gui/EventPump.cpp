#include "EventPump.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <thread>

bool PumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done())
    {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Workers that set the condition post no event: give them the CPU.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
