#pragma once

#include <string>

// The question for the name of a backup folder made from the menu: the name
// offered in, the name chosen out (on IDOK).
struct RenameBackupFileArgs
{
    std::string name;
    std::string backupDirectory;
};
