#pragma once

#include <string>

// The level options the device dialogs offer for a source level:
// "Disconnect", "Tieline", "Salvo # n" and "Salvo Save # n", and the level
// values they stand for.
namespace LevelOptionText
{
std::string Text(int value);
// 0 for a text that names no option.
int Value(const std::string& option);
} // namespace LevelOptionText
