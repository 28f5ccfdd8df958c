#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One item of a function tree as it is to be shown: text, image, the
// 32-bit item data and the children in display order.
struct FunctionTreeNode
{
    static constexpr int kBranchImage = 0;
    static constexpr int kLeafImage = 9;

    std::string text;
    int image = kBranchImage;
    uint32_t data = 0;
    std::vector<FunctionTreeNode> children;
};
