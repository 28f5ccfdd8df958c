#pragma once

#include <string>
#include <utility>
#include <vector>

// The one message that opening a damaged installation gives: which
// installation, which devices could not be read intact, where the damaged
// files were kept, and the backups that can be opened instead, newest
// first. The user chooses to open the newest backup, to continue with what
// was recovered, or to cancel the open. A store file that cannot be read
// leaves nothing to continue with: every file stays as it is, and the
// choice is the newest backup or no open.
class CStoreDamageNotice
{
public:
    enum class Choice
    {
        OpenBackup,
        Continue,
        Cancel
    };

    struct Facts
    {
        std::string documentPath;
        std::string storeFolder;
        bool storeMissing = false;
        std::vector<std::string> devices;
        std::vector<std::string> otherObjects;    // stored lists and tables of the installation
        std::vector<std::string> unreadableFiles; // "<file name> (<reason>)"
        std::string keptAside;
        std::vector<std::string> backups; // newest first
    };

    explicit CStoreDamageNotice(Facts facts) : facts_(std::move(facts)) {}

    std::string Text() const;
    // Shows the message; OpenBackup only when there is a backup.
    Choice Ask() const;

private:
    std::string WhatWasLost() const;
    std::string WhatCannotBeRead() const;
    std::string WhatCanBeOpened() const;

    Facts facts_;
};
