#pragma once

// Holds the lock of the fixed front-panel bus port while it lives: test
// runs of other build folders wait instead of colliding on the port (the
// CTest lock only orders the tests of one run). The lock file lies in the
// user's own runtime folder, where no other user can reach it.
class BusPortLock
{
public:
    BusPortLock();
    ~BusPortLock();
    BusPortLock(const BusPortLock&) = delete;
    BusPortLock& operator=(const BusPortLock&) = delete;

private:
    int fd_ = -1;
};
