#pragma once

#include <string>
#include <vector>

class CJR4Editor;

// The custom status dialog on the source/destination editor's model: kind 7
// for sources, 8 for destinations; the titles of the editor's level columns
// in column order. Out, after IDOK: whether the list was changed.
struct CustomStatusArgs
{
    static constexpr int kSources = 7;
    static constexpr int kDestinations = 8;

    int kind = kSources;
    CJR4Editor* model = nullptr;
    std::vector<std::string> levelTitles;
    bool modified = false;
};
