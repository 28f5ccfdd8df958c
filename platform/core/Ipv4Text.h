#pragma once

#include <string>

// IPv4 addresses as text.
namespace Ipv4Text
{

// Whether the text is exactly a dotted quad, "a.b.c.d" with each part 0-255.
bool IsDottedQuad(const std::string& text);

} // namespace Ipv4Text
