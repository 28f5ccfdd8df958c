/*
 * Gives each ASCII byte a zero high byte after it: "A" becomes FF FE 41 00.
 */
#include "Utf16Text.h"

std::string Utf16LeWithMark(const std::string& ascii)
{
    std::string raw("\xFF\xFE", 2);
    for (char c : ascii)
    {
        raw.push_back(c);
        raw.push_back('\0');
    }
    return raw;
}
