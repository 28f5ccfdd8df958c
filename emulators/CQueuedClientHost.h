#pragma once

#include "IFrontPanelClientHost.h"

#include <QObject>

#include <functional>

// Hands the connection worker's news to the window thread: each report
// becomes a queued call on the window. Being its own object, it is whole
// before the window starts a connection, even while the window's own
// construction is still running.
class CQueuedClientHost : public IFrontPanelClientHost
{
public:
    struct Handlers
    {
        std::function<void(const KeyTextRecord&)> keyText;
        std::function<void(const KeyColourRecord&)> keyColour;
        std::function<void(unsigned)> connectionStarted;
        std::function<void(unsigned)> connectionEnded;
    };

    CQueuedClientHost(QObject* window, Handlers handlers) : window_(window), handlers_(std::move(handlers)) {}

    void OnKeyText(const KeyTextRecord& record) override
    {
        Post([this, record] { handlers_.keyText(record); });
    }
    void OnKeyColour(const KeyColourRecord& record) override
    {
        Post([this, record] { handlers_.keyColour(record); });
    }
    void ConnectionStarted(unsigned generation) override
    {
        Post([this, generation] { handlers_.connectionStarted(generation); });
    }
    void ConnectionEnded(unsigned generation) override
    {
        Post([this, generation] { handlers_.connectionEnded(generation); });
    }

private:
    template <class Call>
    void Post(Call call)
    {
        QMetaObject::invokeMethod(window_, std::move(call), Qt::QueuedConnection);
    }

    QObject* window_;
    Handlers handlers_;
};
