#pragma once

#include <string>

// One line of the other-vendor import's name log: the name read, the name
// kept, the action ("R" replaced, "E" excluded, "F" filtered, "N" refused
// as the panel texts could not read the name back) and the kind ("D"
// destination, "S" source).
struct logList
{
    std::string input;
    std::string output;
    std::string action;
    std::string kind;
};
