#pragma once

#include "FileOpenArgs.h"

#include <string>
#include <vector>

// A file-save chooser: the title, the filters (the first selected), the
// default extension added to a name without one, the folder it opens in and
// the file it proposes in path; on IDOK path holds the chosen file, whose
// replacement the user has confirmed when it existed.
struct FileSaveArgs
{
    std::string title;
    std::vector<FileOpenArgs::Filter> filters;
    std::string defaultExtension;
    std::string folder;
    std::string path;
};
