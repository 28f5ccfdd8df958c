#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

class CBufferMgr;

// Line output of the controller text: every line ends with a single LF.
class CJR4TextWriter
{
public:
    static constexpr int kShortRule = 66;
    static constexpr int kLongRule = 80;

    static void Line(CBufferMgr& buffer, const std::string& text);
    static void Rule(CBufferMgr& buffer, int length = kShortRule);
    static void EmptyLines(CBufferMgr& buffer, int count = 2);

    // The most characters PutNumber writes beyond its width: "-2147483648".
    static constexpr std::size_t kNumberRoom = 11;

    // The writers of lines written once per device, where formatting through
    // printf or appending piece by piece costs most of the text: each writes
    // at at, which has room for what it writes, and returns the end.
    // What printf's "%*d" with that width prints; at has room for the width
    // and for kNumberRoom characters.
    static char* PutNumber(char* at, int value, int width = 0);
    // What printf's "%*s" with that width prints for the text in quotes.
    static char* PutQuoted(char* at, std::string_view text, std::size_t width);
    static char* PutText(char* at, std::string_view text)
    {
        std::memcpy(at, text.data(), text.size());
        return at + text.size();
    }
};
