#pragma once

#include <cstdint>

// Sees every write call of this process that changes a file (pwrite and
// ftruncate, the calls the record store's file layer makes): the store tests
// define both in front of the C library's, so no hook is compiled into the
// store.
// Unarmed, the calls pass through. Meant for a freshly forked child.
class WriteCallHook
{
public:
    // Kills the process with SIGKILL right after its N-th write call.
    static void KillAfter(uint64_t writes);
    // After each write call, sends one byte 'W' on `report` and waits for a
    // byte on `resume`, so that the parent sees the files as a kill right
    // there would leave them.
    static void PauseAfterEach(int report, int resume);
    static void Counted();
};
