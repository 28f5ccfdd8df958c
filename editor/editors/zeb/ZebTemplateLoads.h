#pragma once

// How many template panels the current operation has loaded. One operation
// (a verify, a program-all, an editor command) loads at most five; each
// thread counts its own operations, so a worker's program-all and the
// user's editing never bound each other.
class ZebTemplateLoads
{
public:
    static constexpr int kMaxLoads = 5;

    // At the start of each operation.
    static void Reset();
    static bool Allowed();
    static void Count();
    static int Loaded();
};
