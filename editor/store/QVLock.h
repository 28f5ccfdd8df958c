#pragma once

#include <mutex>

// A lock that the thread holding it may take again (each Lock needs its
// own Unlock). Worker threads guard their flags, queues and lists with it.
class QVLock
{
public:
    QVLock() = default;
    QVLock(const QVLock&) = delete;
    QVLock& operator=(const QVLock&) = delete;

    void Lock() { mutex_.lock(); }
    void Unlock() { mutex_.unlock(); }

private:
    std::recursive_mutex mutex_;
};
