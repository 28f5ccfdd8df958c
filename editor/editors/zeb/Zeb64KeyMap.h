#pragma once

// How the keys of a modular panel (key modules of 16 keys, 8 wide and 2
// high; up to 12 modules) relate: the key numbers the panel knows, the list
// indexes the editor keeps them at, and the positions a user counts in,
// row by row over a grid four modules wide.
//
// Module m has key numbers 100 m to 100 m + 15 (0-7 upper row, 8-15 lower
// row). The list keeps the modules in pairs: pair p holds list 32 p to
// 32 p + 31 as the upper row of module 2p, the upper row of module 2p + 1,
// the lower row of module 2p and the lower row of module 2p + 1.
class Zeb64KeyMap
{
public:
    static constexpr int kModuleKeys = 16;
    static constexpr int kMaxModules = 12;
    static constexpr int kMaxKeys = kModuleKeys * kMaxModules;

    // -1 for a number that names no key of the twelve modules.
    static int ListIndexOfKeyNumber(int keyNumber);
    // -1 outside the list.
    static int KeyNumberOfListIndex(int listIndex);
    // A key number outside the twelve modules keeps its value.
    static int KeyNumberToPosition(int keyNumber);
    // The number a user sees on the key: its position counted from 1.
    static int GetKeyDisplayNumber(int listIndex);
    // The list index with the next position; past the last position, and
    // outside the list, the next list index.
    static int PositionSuccessor(int listIndex);
    // The module a list index belongs to; -1 outside the list.
    static int ModuleOfListIndex(int listIndex);
};
