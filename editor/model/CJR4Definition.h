#pragma once

#include "CRouterDefinition.h"

#include <array>
#include <vector>

// The older router-definition document: two arrays of router definitions,
// each with a used count beside it, and seven numbers. The open document
// owns one for its whole life; it is never stored.
class CJR4Definition
{
public:
    static constexpr int kValueCount = 7;

    struct RouterArray
    {
        std::vector<CRouterDefinition> records;
        int count = 0;
    };

    // Both arrays count no records; the records themselves stay.
    void ClearCounts();

    std::array<RouterArray, 2> routerArrays;
    std::array<int, kValueCount> values{};
};
