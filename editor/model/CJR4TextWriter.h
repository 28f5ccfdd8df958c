#pragma once

#include <string>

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

    // Appends what printf's "%*d" with that width prints, for lines written
    // once per device, where formatting through printf costs most of the text.
    static void AppendNumber(std::string& line, int value, int width = 0);
    // Appends what printf's "%*s" with that width prints.
    static void AppendRightAligned(std::string& line, const char* text, size_t width);
};
