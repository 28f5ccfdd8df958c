#pragma once

#include "QJAttributeLists.h"

#include <vector>

// The behaviour flags of a QJ key (its partition-choice word) and its
// disable flags (its salvo word), as the "Button Attributes" page shows and
// changes them.
class QJButtonFlags
{
public:
    // Behaviour flags.
    static constexpr int kSticky = 0x01;
    static constexpr int kPressedOnLoad = 0x02;
    static constexpr int kFourCharNames = 0x04;
    static constexpr int kWithActiveDestination = 0x40;
    static constexpr int kWithoutActiveDestination = 0x80;
    // Disable flags.
    static constexpr int kDisableSource = 0x01;
    static constexpr int kDisableDestination = 0x02;

    // The name-size boxes "8 Char" and "4 char" with the flags they give.
    struct NameSize
    {
        bool eightChecked;
        bool fourChecked;
        int flags;
        bool operator==(const NameSize&) const = default;
    };

    static int With(int flags, int bits, bool set);
    // Names count as 4 characters only when the bits 0x04 and 0x08 together
    // read 0x04.
    static bool FourCharNames(int flags);
    // The "Load Full Menu" choices; their data are the flag bits they set.
    static std::vector<QJAttributeLists::Item> LoadFullMenuChoices();
    // The choice the flags show: 0x40 first, then 0x80, else none (0).
    static int LoadFullMenuChoice(int flags);
    static int WithLoadFullMenu(int flags, int choice);
    // Enter on a name-size box: a checked box is unchecked (names then count
    // as 8 characters); an unchecked one is checked and the other unchecked.
    static NameSize EnterOnNameSize(bool onFourChar, bool eightChecked, bool fourChecked, int flags);
};
