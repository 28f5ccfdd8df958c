/*
 * Keeps one constant table of shortcuts and answers questions about it; there is no other state.
 * An entry's position in the table links everything together: Build pairs it with the enable flag
 * at the same index, EntryOfCommand returns it, and IsCommandOnly takes it back.
 */
#include "QJHotKeyTable.h"

#include "QJKeyRules.h"

#include <algorithm>

namespace
{

// The key codes of Alt+F1 and Alt+F2 are the two letters packed into one
// word; no key sends them.
constexpr int kPackedF1 = 0x4631;
constexpr int kPackedF2 = 0x4632;
constexpr int kEnter = 13;

// The order must match the enable flags of the settings, since Build joins the two by index alone.
// Modifiers are bits that add up: control and shift give 2 | 4 = 6.
constexpr std::array<QJHotKeyTable::Entry, QJHotKeyTable::kCount> kEntries = {{
    {100, "Alt+B", QJHotKeyTable::kAlt, 'B', 32887, "Alt + B", "Alt+B"},
    {101, "Alt+M", QJHotKeyTable::kAlt, 'M', 32888, "Alt + M", "Alt+M"},
    {102, "Cntrl+1", QJHotKeyTable::kControl, '1', 32880, "Cntrl + 1", "Ctrl+1"},
    {103, "Cntrl+2", QJHotKeyTable::kControl, '2', 32881, "Cntrl + 2", "Ctrl+2"},
    {104, "Cntrl+3", QJHotKeyTable::kControl, '3', 32882, "Cntrl + 3", "Ctrl+3"},
    {105, "Cntrl+4", QJHotKeyTable::kControl, '4', 32883, "Cntrl + 4", "Ctrl+4"},
    {106, "Cntrl+0", QJHotKeyTable::kControl, '0', 32879, "Cntrl + 0", "Ctrl+0"},
    {107, "Cntrl+9", QJHotKeyTable::kControl, '9', 32884, "Cntrl + 9", "Ctrl+9"},
    {108, "Cntrl+Enter", QJHotKeyTable::kControl, kEnter, 32885, "Cntrl + Enter", "Ctrl+Return"},
    {109, "Cntrl+Shift+Enter", QJHotKeyTable::kControl | QJHotKeyTable::kShift, kEnter, 32886, "Cntrl + Shift + Enter",
     "Ctrl+Shift+Return"},
    {110, "Alt+F1", QJHotKeyTable::kAlt, kPackedF1, QJHotKeyTable::kSourcePickerCommand, "Alt + F1", "Alt+F1"},
    {111, "Alt+F2", QJHotKeyTable::kAlt, kPackedF2, QJHotKeyTable::kDestinationPickerCommand, "Alt + F2", "Alt+F2"},
}};

} // namespace

const std::array<QJHotKeyTable::Entry, QJHotKeyTable::kCount>& QJHotKeyTable::Entries()
{
    return kEntries;
}

std::vector<HotKeys> QJHotKeyTable::Build(const std::array<int, kCount>& enables)
{
    std::vector<HotKeys> keys;
    for (size_t index = 0; index < kEntries.size(); ++index)
    {
        const Entry& entry = kEntries[index];
        // The comparison turns any non-zero flag into 1 before the narrowing, so a value such as
        // 256 doesn't become 0.
        keys.push_back(
            {entry.id, entry.text, entry.modifiers, entry.keyCode, static_cast<uint8_t>(enables[index] != 0)});
    }
    return keys;
}

int QJHotKeyTable::EntryOfCommand(int command)
{
    const auto found = std::find_if(kEntries.begin(), kEntries.end(),
                                    [command](const Entry& entry) { return entry.command == command; });
    return found == kEntries.end() ? -1 : static_cast<int>(found - kEntries.begin());
}

bool QJHotKeyTable::IsCommandOnly(int entry)
{
    // Ordinary codes fit in one byte ('B' is 0x42), while the packed 0x4631 and 0x4632 don't. The
    // range test also lets callers pass the -1 of EntryOfCommand, which gives false.
    return entry >= 0 && entry < kCount && (kEntries[static_cast<size_t>(entry)].keyCode > 0xFF);
}

int QJHotKeyTable::StepRow(int firstSelectedRow, bool down)
{
    // Rows count from 1 and the step stops at both ends: down from 256 stays at 256, up from 1
    // stays at 1.
    return down ? std::min(firstSelectedRow + 1, QJKeyRules::kKeyRows) : std::max(firstSelectedRow - 1, 1);
}
