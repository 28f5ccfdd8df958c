#pragma once

#include <cstdint>
#include <string>

// What a drop or a double-click reads of one function-tree item.
struct FunctionTreeItem
{
    std::string text;
    bool hasParent = false;
    std::string parentText;
    bool hasChildren = false;
    uint32_t data = 0;
};
