#pragma once

#include "CButtonDef.h"

#include <string>

// The two key rows of the KOR-32 and KOR-64/8 faces: 39 keys, 32 of them
// source keys (indexes 3-17 and 22-38), key 18 two columns wide.
namespace Kor32Layout
{
constexpr int kKeyCount = 39;
constexpr int kColumns = 20;
constexpr int kWideKey = 18;
constexpr int kFirstSourceKey = 3;
constexpr int kLastSourceKey = 38;

bool IsSourceKey(int index);
// The key number of a source key (26-57) and the role code under which the
// KOR-64/8 writes a key's second source (85-116); -1 for other keys.
int KeyNumber(int index);
int RoleCode(int index);
// Where the face shows the source key of a key number (26-57): "key 1" to
// "key 32", counting the source keys; with halves "key n (upper)", and
// "key n (lower)" for a role code (85-116).
std::string SourceKeyPlace(int number, bool halves);
// The next source key after a filled one: 17 goes on at 22.
int NextSourceKey(int index);
// The key's rectangle for a client area starting at left, width wide, with
// the key rows starting at top.
ButtonRect KeyRect(int index, int left, int width, int top);
} // namespace Kor32Layout
