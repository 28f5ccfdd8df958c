/*
 * Converts text unit by unit, so a stored text and its Qt text have equal lengths.
 */
#include "Win1252.h"

#include "Windows1252.h"

QString FromWin1252(const std::string& bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    // A plain char may be signed; through uint8_t the byte 0xE9 is looked up as 233, not -23.
    for (char byte : bytes)
        text.append(QChar(Windows1252::ToUnicode(static_cast<uint8_t>(byte))));
    return text;
}

std::string ToWin1252(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar unit : text)
    {
        // A surrogate pair is one character outside the code page: one "?".
        if (unit.isLowSurrogate())
            continue;
        int byte = Windows1252::FromUnicode(unit.unicode());
        // A negative result means the code page has no such character.
        bytes.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return bytes;
}
