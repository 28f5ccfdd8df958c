#pragma once

#include "QVLock.h"

// Holds a QVLock for the lifetime of a scope.
class QVLockGuard
{
public:
    explicit QVLockGuard(QVLock& lock) : lock_(lock) { lock_.Lock(); }
    ~QVLockGuard() { lock_.Unlock(); }
    QVLockGuard(const QVLockGuard&) = delete;
    QVLockGuard& operator=(const QVLockGuard&) = delete;

private:
    QVLock& lock_;
};
