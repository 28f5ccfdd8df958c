#include "EventPump.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <chrono>
#include <thread>

namespace
{

// Watches what the GUI thread's objects receive during one round, up to the
// return of the round's marker.
class PostedRound : public QObject
{
public:
    PostedRound() { QCoreApplication::instance()->installEventFilter(this); }
    ~PostedRound() override { QCoreApplication::instance()->removeEventFilter(this); }
    PostedRound(const PostedRound&) = delete;
    PostedRound& operator=(const PostedRound&) = delete;

    // Whether anything but paints and ticks was handled before the marker,
    // posted behind everything queued now, came back.
    bool BroughtNews(const QElapsedTimer& clock, int timeoutMs)
    {
        news_ = false;
        markerBack_ = false;
        QCoreApplication::postEvent(this, new QEvent(MarkerType()), Qt::LowEventPriority);
        while (!markerBack_ && clock.elapsed() <= timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        return news_ || !markerBack_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == this && event->type() == MarkerType())
            markerBack_ = true;
        else if (!IsRestTraffic(event->type()))
            news_ = true;
        return false;
    }

private:
    static QEvent::Type MarkerType()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    static bool IsRestTraffic(QEvent::Type type)
    {
        return type == QEvent::Timer || type == QEvent::Paint || type == QEvent::UpdateRequest ||
               type == QEvent::UpdateLater;
    }

    bool news_ = false;
    bool markerBack_ = false;
};

} // namespace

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

bool PumpPosted(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    PostedRound round;
    while (round.BroughtNews(clock, timeoutMs))
    {
        if (clock.elapsed() > timeoutMs)
            return false;
    }
    return true;
}
