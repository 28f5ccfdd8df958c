#pragma once

// A level column of a panel text's device line: the value as "%4d" or
// "%-4d" would print it. Device sections have thousands of them, too many
// for a formatted print each.
namespace LevelColumn
{
// The most characters a column takes: an int with its sign.
constexpr int kMostChars = 11;

// Writes the column from out on and returns its end.
char* Put(char* out, int value, bool leftAligned);
} // namespace LevelColumn
