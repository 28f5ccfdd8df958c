/*
 * Builds the message from the facts and turns the button pressed into a choice. An entry in
 * unreadableFiles switches the whole notice: the text tells of files that cannot be read instead
 * of lost data, and continuing is no longer offered. WhatCanBeOpened and Ask test the same two
 * conditions, backups and unreadable files, and must stay in step so that the buttons named in the
 * text are the ones shown.
 */
#include "CStoreDamageNotice.h"

#include "CappedList.h"
#include "Format.h"
#include "MessageBox.h"
#include "PathMapping.h"

namespace
{

// More names than this make the message taller than a screen.
constexpr size_t kMostNamesListed = 20;
constexpr size_t kMostBackupsListed = 5;

std::string NameList(const std::vector<std::string>& names)
{
    return CappedList::Inline(names, kMostNamesListed);
}

} // namespace

std::string CStoreDamageNotice::Text() const
{
    std::string text =
        Format("The installation %s could not be read intact.\n\n", PathOnThisComputer(facts_.documentPath).c_str());
    text += facts_.unreadableFiles.empty() ? WhatWasLost() : WhatCannotBeRead();
    // An empty keptAside means that there is no folder to name, and the paragraph is left out.
    if (!facts_.keptAside.empty())
        text += Format("The damaged files were kept as they were found in %s.\n\n",
                       PathOnThisComputer(facts_.keptAside).c_str());
    return text + WhatCanBeOpened();
}

std::string CStoreDamageNotice::WhatWasLost() const
{
    // Only a count of one is singular: "1 device", but "0 devices" and "3 devices".
    const std::string devices = Format("%zu device%s", facts_.devices.size(), facts_.devices.size() == 1 ? "" : "s");
    std::string text =
        facts_.storeMissing
            ? Format("Its data store folder %s is missing: the data of %s named by the document is lost (%s).",
                     PathOnThisComputer(facts_.storeFolder).c_str(), devices.c_str(), NameList(facts_.devices).c_str())
            : Format("Its data store %s was damaged: %s could not be read intact (%s).",
                     PathOnThisComputer(facts_.storeFolder).c_str(), devices.c_str(), NameList(facts_.devices).c_str());
    if (!facts_.otherObjects.empty())
        text += Format(" Other stored data that could not be read intact: %s.", NameList(facts_.otherObjects).c_str());
    return text + "\n\n";
}

std::string CStoreDamageNotice::WhatCannotBeRead() const
{
    std::string text = Format("Files of its data store %s cannot be read: %s. Nothing was changed or kept aside.",
                              PathOnThisComputer(facts_.storeFolder).c_str(), NameList(facts_.unreadableFiles).c_str());
    if (!facts_.devices.empty())
        text += Format(" The data of %zu device%s is stored there (%s).", facts_.devices.size(),
                       facts_.devices.size() == 1 ? "" : "s", NameList(facts_.devices).c_str());
    return text + " Once the disk, the network or the file's permissions are mended, the installation opens again.\n\n";
}

std::string CStoreDamageNotice::WhatCanBeOpened() const
{
    const bool canContinue = facts_.unreadableFiles.empty();
    if (facts_.backups.empty())
        return canContinue ? "No backup of this installation was found.\n\nOK continues with what was recovered, "
                             "Cancel cancels the open."
                           : "No backup of this installation was found.\n\nThe open is cancelled.";
    // The list is capped, and Yes speaks of the newest backup, so the backups must arrive newest
    // first for that one to be on top.
    const std::string text =
        "Backups of this installation, newest first:\n" + CappedList::Lines(facts_.backups, kMostBackupsListed) + "\n";
    return text + (canContinue ? "\nYes opens the newest backup, No continues with what was recovered, Cancel cancels "
                                 "the open."
                               : "\nYes opens the newest backup, No or Cancel cancels the open.");
}

CStoreDamageNotice::Choice CStoreDamageNotice::Ask() const
{
    const bool offersBackup = !facts_.backups.empty();
    const bool canContinue = facts_.unreadableFiles.empty();
    // A backup gives three buttons even when continuing is impossible. Without one there are OK
    // and Cancel, or OK alone when files are unreadable.
    const unsigned buttons = offersBackup ? MB_YESNOCANCEL : canContinue ? MB_OKCANCEL : MB_OK;
    const int answer = ShowMessageBox(Text(), buttons | MB_ICONWARNING);
    if (answer == IDYES && offersBackup)
        return Choice::OpenBackup;
    // With unreadable files, No and the lone OK also end as Cancel. Otherwise No or OK continues
    // with what was recovered.
    return answer == IDCANCEL || !canContinue ? Choice::Cancel : Choice::Continue;
}
