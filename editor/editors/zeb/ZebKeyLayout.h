#pragma once

#include <cstdint>
#include <span>

class CButtonList;

// The initial keys of a key-picture panel, given as runs of consecutive
// keys: each run's keys take consecutive key numbers and, for runs longer
// than one key, consecutive function numbers.
class ZebKeyLayout
{
public:
    enum Colour
    {
        kGrey,
        kWhite,
        kSilver,
        kBlue
    };

    struct Run
    {
        int firstKey;
        int count;
        int group;
        int firstFunction;
        Colour colour;
        int keypad = -1;
        int assignmentKind = 0;
        const char* label1 = "";
        const char* label2 = "";
    };

    // Empties the list and adds the runs' keys from list index 0 on, with
    // empty assignments. With keypadIsKeyNumber every key's keypad position
    // is its key number, else the run's.
    static void Build(CButtonList& keys, std::span<const Run> runs, bool keypadIsKeyNumber = false);
    static uint32_t FillColour(Colour colour);
    static uint32_t TextColour(Colour colour);
};
