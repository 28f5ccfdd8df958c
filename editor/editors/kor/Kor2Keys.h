#pragma once

#include <string>

// The keys of the KOR-2 face: the Dest key (two destinations), twenty
// keypad keys carrying device groups and four direct source keys.
namespace Kor2Keys
{
constexpr int kKeyCount = 38;
constexpr int kDestKey = 1;
constexpr int kPlateKey = 17;
constexpr int kDestUpperNumber = 22;
constexpr int kDestLowerNumber = 23;
constexpr int kFirstDirectKey = 18;
// The current key after the lower half of the Dest key was filled.
constexpr int kLowerHalfBit = 0x8000;

bool IsKeypadKey(int index);
bool IsDirectKey(int index);
// The unit code on a keypad key; empty for any other index.
std::string UnitCode(int index);
// The keypad key of a unit value 0..19; -1 for any other value.
int KeyOfUnit(int unit);
// The key a run of drops goes on to: the keypad goes on from 16 to 26.
int NextKey(int index);
} // namespace Kor2Keys
