#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Texts of this system are bytes in the Windows-1252 code page. These helpers
// are the one table between those bytes and UTF-16 code units.
namespace Windows1252
{

char16_t ToUnicode(uint8_t byte);
// The byte for a UTF-16 code unit, or -1 when the code page has none.
int FromUnicode(char16_t unit);

std::u16string Decode(std::string_view bytes);
// Characters without a byte become the replacement byte (one for a
// surrogate pair).
std::string Encode(std::u16string_view text, char replacement = '?');

} // namespace Windows1252
