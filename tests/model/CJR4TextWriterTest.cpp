#include "CJR4TextWriter.h"
#include "Format.h"

#include <gtest/gtest.h>

#include <climits>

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

} // namespace
