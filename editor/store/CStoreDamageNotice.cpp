#include "CStoreDamageNotice.h"

#include "Format.h"
#include "MessageBox.h"

namespace
{

// More names than this make the message taller than a screen.
constexpr size_t kMostNamesListed = 20;
constexpr size_t kMostBackupsListed = 5;

std::string NameList(const std::vector<std::string>& names)
{
    std::string list;
    for (size_t i = 0; i < names.size() && i < kMostNamesListed; ++i)
        list += (i == 0 ? "" : ", ") + names[i];
    if (names.size() > kMostNamesListed)
        list += Format(" and %zu more", names.size() - kMostNamesListed);
    return list;
}

} // namespace

std::string CStoreDamageNotice::Text() const
{
    std::string text = Format("The installation %s could not be read intact.\n\n", facts_.documentPath.c_str());
    text += WhatWasLost();
    if (!facts_.keptAside.empty())
        text += Format("The damaged files were kept as they were found in %s.\n\n", facts_.keptAside.c_str());
    return text + WhatCanBeOpened();
}

std::string CStoreDamageNotice::WhatWasLost() const
{
    const std::string devices = Format("%zu device%s", facts_.devices.size(), facts_.devices.size() == 1 ? "" : "s");
    std::string text =
        facts_.storeMissing
            ? Format("Its data store folder %s is missing: the data of %s named by the document is lost (%s).",
                     facts_.storeFolder.c_str(), devices.c_str(), NameList(facts_.devices).c_str())
            : Format("Its data store %s was damaged: %s could not be read intact (%s).", facts_.storeFolder.c_str(),
                     devices.c_str(), NameList(facts_.devices).c_str());
    if (!facts_.otherObjects.empty())
        text += Format(" Other stored data that could not be read intact: %s.", NameList(facts_.otherObjects).c_str());
    return text + "\n\n";
}

std::string CStoreDamageNotice::WhatCanBeOpened() const
{
    if (facts_.backups.empty())
        return "No backup of this installation was found.\n\nOK continues with what was recovered, Cancel cancels "
               "the open.";
    std::string text = "Backups of this installation, newest first:\n";
    for (size_t i = 0; i < facts_.backups.size() && i < kMostBackupsListed; ++i)
        text += facts_.backups[i] + "\n";
    return text + "\nYes opens the newest backup, No continues with what was recovered, Cancel cancels the open.";
}

CStoreDamageNotice::Choice CStoreDamageNotice::Ask() const
{
    const bool offersBackup = !facts_.backups.empty();
    const int answer = ShowMessageBox(Text(), (offersBackup ? MB_YESNOCANCEL : MB_OKCANCEL) | MB_ICONWARNING);
    if (answer == IDCANCEL)
        return Choice::Cancel;
    return answer == IDYES && offersBackup ? Choice::OpenBackup : Choice::Continue;
}
