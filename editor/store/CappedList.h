#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A list of names for a message that must stay shorter than a screen: the
// first names, then how many more were left out.
class CappedList
{
public:
    // "a, b and 3 more": the first `most` names joined by ", ".
    static std::string Inline(const std::vector<std::string>& names, std::size_t most);
    // One name a line, then a line "... and 3 more." ("... and 3 more
    // panels." with the kind "panels").
    static std::string Lines(const std::vector<std::string>& names, std::size_t most, const std::string& kind = {});
};
