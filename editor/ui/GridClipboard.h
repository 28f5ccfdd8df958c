#pragma once

#include <string>

// The system clipboard as the grid uses it: plain text, converted with the
// Windows-1252 table.
namespace GridClipboard
{
void SetText(const std::string& text);
std::string Text();
bool HasText();
} // namespace GridClipboard
