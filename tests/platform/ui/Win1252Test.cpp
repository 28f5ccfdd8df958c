/*
 * Checks the conversion between Windows-1252 bytes and QString in both directions, including the
 * question mark that stands in for a character the code page lacks.
 */
#include "Win1252.h"

#include <gtest/gtest.h>

TEST(Win1252, EveryByteSurvivesARoundTrip)
{
    // Zero is left out; the loop covers 1 to 255.
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    EXPECT_EQ(ToWin1252(FromWin1252(all)), all);
}

TEST(Win1252, MapsTheCodePageCharacters)
{
    struct Case
    {
        std::string bytes;
        char16_t unit;
    };
    const Case cases[] = {
        {"A", u'A'},         {"\x80", u'\u20AC'}, {"\x8A", u'\u0160'}, {"\x99", u'\u2122'},
        {"\x9F", u'\u0178'}, {"\xA0", u'\u00A0'}, {"\xE9", u'\u00E9'}, {"\x81", u'\u0081'},
    };
    for (const Case& c : cases)
    {
        const QString text = FromWin1252(c.bytes);
        ASSERT_EQ(text.size(), 1);
        EXPECT_EQ(text.at(0).unicode(), c.unit) << int(static_cast<unsigned char>(c.bytes[0]));
    }
}

TEST(Win1252, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // The literal is split because a hex escape swallows the hex digits after it: \x92 followed
    // directly by b would be read as one escape.
    EXPECT_EQ(ToWin1252(QString::fromUtf8("a\xE2\x86\x92"
                                          "b")),
              "a?b");                                                 // arrow
    EXPECT_EQ(ToWin1252(QString::fromUtf8("\xF0\x9F\x98\x80")), "?"); // one emoji, one mark
    EXPECT_EQ(ToWin1252(QString::fromUtf8("\xC3\xA9\xE2\x82\xAC")), "\xE9\x80");
}
