#pragma once

#include <string>

// A named bin of sources (or, as BinDestName, of destinations).
struct BinSrcName
{
    int number = -1; // position key, unique in the table
    std::string name;
    int binId = -1;
};

using BinDestName = BinSrcName;
