/*
 * Pure bit arithmetic on a key's flag words: each function takes the old word and returns a
 * result, leaving the caller to store it.
 */
#include "QJButtonFlags.h"

namespace
{
constexpr int kNameSizeBits = 0x0C;
} // namespace

int QJButtonFlags::With(int flags, int bits, bool set)
{
    return set ? flags | bits : flags & ~bits;
}

bool QJButtonFlags::FourCharNames(int flags)
{
    // Both bits are compared at once, so 0x0C does not count as 4 characters.
    return (flags & kNameSizeBits) == kFourCharNames;
}

std::vector<QJAttributeLists::Item> QJButtonFlags::LoadFullMenuChoices()
{
    return {{" ", 0}, {"With Active Dest", kWithActiveDestination}, {"Without Active Dest", kWithoutActiveDestination}};
}

int QJButtonFlags::LoadFullMenuChoice(int flags)
{
    if ((flags & kWithActiveDestination) != 0)
        return kWithActiveDestination;
    if ((flags & kWithoutActiveDestination) != 0)
        return kWithoutActiveDestination;
    return 0;
}

int QJButtonFlags::WithLoadFullMenu(int flags, int choice)
{
    // Clearing both bits first keeps them exclusive: 0x41 with choice 0x80 becomes 0x81. An
    // unknown choice sets neither.
    const int cleared = flags & ~(kWithActiveDestination | kWithoutActiveDestination);
    return choice == kWithActiveDestination || choice == kWithoutActiveDestination ? cleared | choice : cleared;
}

QJButtonFlags::NameSize QJButtonFlags::EnterOnNameSize(bool onFourChar, bool eightChecked, bool fourChecked, int flags)
{
    if (!onFourChar)
    {
        // Either outcome on this box clears 0x04; unchecking it leaves the other box as it was.
        const int eightFlags = With(flags, kFourCharNames, false);
        return eightChecked ? NameSize{false, fourChecked, eightFlags} : NameSize{true, false, eightFlags};
    }
    if (fourChecked)
        return {eightChecked, false, With(flags, kFourCharNames, false)};
    return {false, true, With(flags, kFourCharNames, true)};
}
