#include "CJR4LineReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace
{

// The readers took their numbers with sscanf's "%d"; the quick reading must
// agree with it on every kind of field the texts hold, hand-edited or not.
TEST(CJR4LineReader, ScanIntReadsWhatSscanfReads)
{
    const char* const fields[] = {"0",
                                  "  4095",
                                  "-1",
                                  "+17",
                                  "  -0012 ",
                                  "123456789",
                                  "1234567890",
                                  "2147483647",
                                  "2147483648",
                                  "-2147483649",
                                  "99999999999999999999",
                                  "-99999999999999999999",
                                  "\t 42",
                                  "\n7",
                                  "12abc",
                                  "0x1F",
                                  "",
                                  "   ",
                                  "-",
                                  "+",
                                  "- 5",
                                  "abc",
                                  " \"CAM 1\"",
                                  "TL",
                                  "00000000000000000000000000007"};
    for (const char* field : fields)
    {
        int expected = -555;
        const bool scanned = std::sscanf(field, "%d", &expected) == 1;
        int value = -555;
        EXPECT_EQ(CJR4LineReader::ScanInt(field, value), scanned) << '[' << field << ']';
        if (scanned)
        {
            EXPECT_EQ(value, expected) << '[' << field << ']';
        }
        EXPECT_EQ(CJR4LineReader::ParseInt(field, -9), scanned ? expected : -9) << '[' << field << ']';
    }
}

// The device tables hand the reading whole lines: a field is a part of the
// line, and the reading of a field must not depend on what follows it.
TEST(CJR4LineReader, ScanIntOfAPartOfALineReadsThePartOnly)
{
    const char* const fields[] = {"0",        "  4095",    "-1",         "       7",    "        7",  "1234567",
                                  "12345678", "123456789", "1234567890", "   -1234567", "  +7654321", "12 ",
                                  "TL",       "",          "        ",   "  0x1F",      " 9999999999"};
    for (const char* field : fields)
    {
        int expected = -555;
        const bool scanned = std::sscanf(field, "%d", &expected) == 1;
        for (const char* after : {"", ",", "9", "5, 12345678, 9", "        "})
        {
            const std::string line = std::string(field) + after;
            const std::string_view part(line.data(), std::strlen(field));
            int value = -555;
            EXPECT_EQ(CJR4LineReader::ScanInt(part, value), scanned) << '[' << field << "][" << after << ']';
            if (scanned)
            {
                EXPECT_EQ(value, expected) << '[' << field << "][" << after << ']';
            }
        }
    }
}

} // namespace
