#include "CJR4TextWriter.h"
#include "Format.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

namespace
{

// The device rows were formatted with printf; the writers must give the
// same bytes for every width and value, names longer than their column
// included.
TEST(CJR4TextWriter, PutWritesWhatPrintfWrites)
{
    char text[64];
    for (int value :
         {0, 7, 9, 10, -1, 42, -42, 99, 100, 999, 1000, 4095, 8224, 9999, 10000, 123456, -99999, INT_MAX, INT_MIN})
    {
        for (int width : {0, 1, 2, 3, 4, 5, 8, 12})
        {
            const char* end = CJR4TextWriter::PutNumber(text, value, width);
            EXPECT_EQ(std::string(text, static_cast<size_t>(end - text)), Format("%*d", width, value))
                << value << " width " << width;
        }
    }
    for (const char* name : {"", "CAM", "CAM  1", "A LONGER NAME"})
    {
        for (size_t width : {0, 4, 8})
        {
            const char* end = CJR4TextWriter::PutQuoted(text, name, width);
            EXPECT_EQ(std::string(text, static_cast<size_t>(end - text)),
                      Format("%*s", static_cast<int>(width), ('"' + std::string(name) + '"').c_str()))
                << name << " width " << width;
        }
    }
}

// Eight columns are made at once when every number is -1 or 0-9999 and one
// by one otherwise: either way as printf writes them. Each group holds one
// number that must send it the slow way, among numbers that would not.
TEST(CJR4TextWriter, ColumnsAreWhatPrintfWrites)
{
    using Group = std::array<int, CJR4TextWriter::kColumnGroup>;
    const std::vector<Group> groups = {
        {0, 9, 10, 99, 100, 999, 1000, 9999},
        {-1, -1, 0, -1, 4095, -1, 7, 8224},
        {-1, 10000, 0, 1, 2, 3, 4, 5},
        {0, 0, 0, 0, 0, 0, 0, -2},
        {65535, 1, 2, 3, 4, 5, 6, 7},
        {-1, -1, -1, -1, -1, -1, -1, -65537},
        {1, 2, 3, 4, 5, 6, 7, 65536 + 5},
        {-1, 12, 345, 6789, 10, 1, 100, -999},
        {INT_MIN, INT_MAX, -32768, 32767, 0, -1, 99999, -10},
    };
    for (const Group& group : groups)
    {
        std::array<char, CJR4TextWriter::kColumnGroup*(CJR4TextWriter::kNumberRoom + 3) + 1> text{};
        const char* end = CJR4TextWriter::PutColumns(text.data(), group);
        std::string expected;
        for (int value : group)
            expected += Format(",  %4d", value);
        EXPECT_EQ(std::string(text.data(), static_cast<size_t>(end - text.data())), expected) << expected;
    }
}

} // namespace
