/*
 * Checks two small ownership helpers: a lock that its holding thread may take again, and a pointer
 * holder that deletes what it held.
 */
#include "OwnedPtr.h"
#include "QVLock.h"

#include <gtest/gtest.h>

#include <thread>

TEST(QVLock, TheHoldingThreadMayLockAgain)
{
    QVLock lock;
    int shared = 0;
    lock.Lock();
    lock.Lock();
    shared = 1;
    lock.Unlock();
    lock.Unlock();
    // Both levels must be released by now; with one left over, this thread would block and the
    // join would hang.
    std::thread other(
        [&]
        {
            lock.Lock();
            shared = 2;
            lock.Unlock();
        });
    other.join();
    EXPECT_EQ(shared, 2);
}

namespace
{
struct Counted
{
    explicit Counted(int& deletions) : deletions_(deletions) {}
    virtual ~Counted() { ++deletions_; }
    int& deletions_;
};
} // namespace

TEST(OwnedPtr, ResetFreesTheOldObjectAndDestructionTheLast)
{
    int deletions = 0;
    {
        OwnedPtr<Counted> holder;
        EXPECT_EQ(holder.Get(), nullptr);
        holder.Reset(new Counted(deletions));
        auto* second = new Counted(deletions);
        holder.Reset(second);
        EXPECT_EQ(deletions, 1);
        EXPECT_EQ(holder.Get(), second);
        // Resetting to the object already held must not delete it, or the holder would keep a
        // dangling pointer.
        holder.Reset(second);
        EXPECT_EQ(deletions, 1);
    }
    EXPECT_EQ(deletions, 2);
}
