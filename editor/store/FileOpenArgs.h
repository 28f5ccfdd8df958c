#pragma once

#include <string>
#include <vector>

// A file-open chooser asked for by non-GUI code: the title, the filters as
// {text, pattern} pairs (the first selected), the default extension and
// the folder it opens in; a path given beforehand is proposed; on IDOK the
// chosen path, which exists.
struct FileOpenArgs
{
    struct Filter
    {
        std::string text;
        std::string pattern;
    };

    std::string title;
    std::vector<Filter> filters;
    std::string defaultExtension;
    std::string folder;
    std::string path;
};
