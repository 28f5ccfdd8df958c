#pragma once

#include <string>

// Asks which group (8 characters) and short group (4 characters) a device
// with these names joins. Inputs: the names and the ids found so far (-1:
// none). Outputs, on IDOK: the names and extension sizes of the groups to
// create for the ids still -1.
struct AssignGroupNameArgs
{
    std::string name8;
    std::string name4;
    int groupId = -1;
    int group4Id = -1;

    std::string group8Name;
    int group8Extension = 0;
    std::string group4Name;
    int group4Extension = 0;
};
