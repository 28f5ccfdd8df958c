#pragma once

#include "SettingsFileValues.h"

#include <string>

// The settings file as the editors running from one program folder share
// it, each on an installation of its own. An editor writes only the values
// it changed since it last read or wrote the file, over what the file holds
// at that moment, so that no editor undoes a setting another one made: the
// file is read, changed and replaced as one step while a lock file beside
// it ("varc.ini.lock") is held.
class CSharedSettingsFile
{
public:
    // Reads the file into values (CSettingsReader) and keeps them as what
    // this editor has seen. 1 when the file was read, 0 when it does not
    // open.
    int Read(const std::string& path, SettingsFileValues& values);
    // Writes the file with the values that differ from what this editor has
    // seen, the others as the file holds them now; a kill or a full disk
    // leaves the old file or the new one. False when nothing was written.
    bool Write(const std::string& path, const SettingsFileValues& values);

    static std::string LockPath(const std::string& path) { return path + ".lock"; }

private:
    SettingsFileValues seen_;
};
