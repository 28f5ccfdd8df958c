/*
 * Merges one editor's settings into a file that other editors also write. It compares three
 * states: the values the caller holds, the values seen at the last read or write, and what the
 * file holds now. Read records the seen state; Write takes the lock, reads the file afresh, lays
 * the changed values over it and replaces it. Read should come before the first Write, as
 * otherwise changes are measured against a default-built state.
 */
#include "CSharedSettingsFile.h"

#include "CSettingsReader.h"
#include "CSettingsWriter.h"
#include "ExclusiveFile.h"

#include <array>
#include <cstddef>

namespace
{

template <class Value>
void TakeChanged(Value& onDisk, const Value& mine, const Value& seen)
{
    if (!(mine == seen))
        onDisk = mine;
}

// The rows of a fixed table change one by one: two editors that tick
// different rows keep both ticks.
template <class Value, std::size_t N>
void TakeChangedRows(std::array<Value, N>& onDisk, const std::array<Value, N>& mine, const std::array<Value, N>& seen)
{
    for (std::size_t row = 0; row < N; ++row)
        TakeChanged(onDisk[row], mine[row], seen[row]);
}

// A setting missing from this list would never reach the file after a change. The exclusion list
// and the controllers are taken whole, so if two editors change different entries, the later write
// wins.
void TakeChangedSettings(CVarcSettings& disk, const CVarcSettings& mine, const CVarcSettings& seen)
{
    TakeChanged(disk.backupDirectory, mine.backupDirectory, seen.backupDirectory);
    TakeChangedRows(disk.backupEvents, mine.backupEvents, seen.backupEvents);
    TakeChanged(disk.allowRenameBackup, mine.allowRenameBackup, seen.allowRenameBackup);
    TakeChanged(disk.exportDirectory, mine.exportDirectory, seen.exportDirectory);
    TakeChangedRows(disk.exportEvents, mine.exportEvents, seen.exportEvents);
    TakeChangedRows(disk.tempFileEvents, mine.tempFileEvents, seen.tempFileEvents);
    TakeChanged(disk.excludeList, mine.excludeList, seen.excludeList);
    TakeChanged(disk.check4Char, mine.check4Char, seen.check4Char);
    TakeChanged(disk.deviceTooltip, mine.deviceTooltip, seen.deviceTooltip);
    TakeChanged(disk.printDestinationColumnSize, mine.printDestinationColumnSize, seen.printDestinationColumnSize);
    TakeChanged(disk.enableAddNewGroupMsg, mine.enableAddNewGroupMsg, seen.enableAddNewGroupMsg);
    TakeChanged(disk.preConfiguredControllers, mine.preConfiguredControllers, seen.preConfiguredControllers);
    TakeChanged(disk.deviceDescTooltip, mine.deviceDescTooltip, seen.deviceDescTooltip);
    TakeChanged(disk.restoreTieLines, mine.restoreTieLines, seen.restoreTieLines);
    TakeChangedRows(disk.hotKeyEnables, mine.hotKeyEnables, seen.hotKeyEnables);
    TakeChanged(disk.filterByAbs, mine.filterByAbs, seen.filterByAbs);
}

// Every value of mine that differs from what the editor has seen goes
// over the one the file holds.
void TakeChanges(SettingsFileValues& onDisk, const SettingsFileValues& mine, const SettingsFileValues& seen)
{
    TakeChangedSettings(onDisk.settings, mine.settings, seen.settings);
    TakeChanged(onDisk.addresses.broadcastAddress, mine.addresses.broadcastAddress, seen.addresses.broadcastAddress);
    TakeChanged(onDisk.addresses.mountPointAddress, mine.addresses.mountPointAddress, seen.addresses.mountPointAddress);
    TakeChanged(onDisk.smallIcons, mine.smallIcons, seen.smallIcons);
}

} // namespace

int CSharedSettingsFile::Read(const std::string& path, SettingsFileValues& values)
{
    const int read = CSettingsReader(values).Read(path);
    // Done even when the file did not open; the values as passed in then count as seen.
    seen_ = values;
    return read;
}

bool CSharedSettingsFile::Write(const std::string& path, const SettingsFileValues& values)
{
    // Has to be held before the file is read, or another editor could write between the read and
    // the replacement.
    ExclusiveFile lock;
    if (!lock.OpenWhenFree(LockPath(path)))
        return false;
    SettingsFileValues onDisk;
    // The result is not needed: if the file does not open, the defaults in onDisk serve as the
    // base.
    CSettingsReader(onDisk).Read(path);
    TakeChanges(onDisk, values, seen_);
    // On failure seen_ stays as it was, so the same changes are still found at the next write.
    if (!CSettingsWriter(onDisk).Write(path))
        return false;
    // Keeps the caller's values, not the merged ones. If another editor turned a flag from 0 to 1
    // while this one still holds 0, storing the merged 1 would make the 0 look like a change next
    // time and undo it.
    seen_ = values;
    return true;
}
