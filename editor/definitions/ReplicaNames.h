#pragma once

#include <string>
#include <utility>
#include <vector>

// Naming of the numbered copies a replication makes: a name is a prefix
// and a number, the copies count the number up in the name's own width.
namespace ReplicaNames
{
struct Parts
{
    std::string prefix8;
    std::string number8;
    std::string prefix4;
    std::string number4;
};

struct Headroom
{
    int allowed = 0;
    int ceiling = 0;
    bool hex = false;
};

using NamePair = std::pair<std::string, std::string>;

// The highest number of that many decimal digits.
int AllNines(size_t width);
bool IsHexMode(const std::string& number8, const std::string& number4);
// How many copies the digits of the two numbers allow.
Headroom ComputeHeadroom(const std::string& number8, const std::string& number4);
// The prefix left-aligned, the number right-aligned in width positions; a
// blank of the prefix lets the number through. Upper case.
std::string Merge(const std::string& prefix, const std::string& number, size_t width);
NamePair MergeNameParts(const Parts& parts);
int NumberValue(const std::string& number, bool hex);
// Appends count pairs numbered after the current numbers; false when a copy
// would pass the ceiling (reported, no further copies).
bool MakeNames(const Parts& current, int count, const Headroom& headroom, std::vector<NamePair>& names);
} // namespace ReplicaNames
