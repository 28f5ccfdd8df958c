#pragma once

#include <string>

// The keys of the KOR-MX/16 and KOR-SX/16 faces: twenty number keys in a
// four-by-seven block, each with a two-character unit code.
namespace KorMxKeys
{
constexpr int kKeyCount = 38;
constexpr int kDefaultDestinationKeyNumber = 22;

bool IsNumberKey(int index);
// The unit code of a number key; empty for any other index.
std::string UnitCode(int index);
// The number key of a unit value 0..19; -1 for any other value.
int KeyOfUnit(int unit);
// Where a run of drops goes after a key: the number keys in reading order.
int NextKey(int index);
} // namespace KorMxKeys
