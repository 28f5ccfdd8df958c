#pragma once

#include <string>

// The bytes of a UTF-16LE file with its byte-order mark, for an ASCII text.
std::string Utf16LeWithMark(const std::string& ascii);
