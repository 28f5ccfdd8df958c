#pragma once

#include <string>

// The files an installation is made of: its documents and the work kept for
// them (".vrc"), its lock, the description list a stop kept, and everything
// in its store and in the store's working copy. Only the document's own
// commands write them: a file the user names for anything else, a printout
// into a file, must not take the place of one of them, or the next start
// finds no document there.
class CInstallationFiles
{
public:
    // Whether `path` (as the user named it, links followed) is one of the
    // files of the installation in `folder`; false when no folder is given.
    static bool Holds(const std::string& folder, const std::string& path);
    // Whether `path` lies in the store of the installation in `folder` or
    // in the store's working copy.
    static bool InStores(const std::string& folder, const std::string& path);
    // Whether the file the user named to write something else into (a
    // printout, a template, an export) is one of the files of the open
    // installation: the user is then told that `notDone` because of it and
    // to choose another file to `purpose`, and nothing is to be written.
    static bool Refuses(const std::string& path, const char* notDone, const char* purpose);
};
