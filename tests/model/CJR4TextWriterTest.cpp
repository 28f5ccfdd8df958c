#include "CJR4TextWriter.h"
#include "Format.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{

// The device rows were formatted with printf; the appenders must give the
// same bytes for every width and value, names longer than their column
// included.
TEST(CJR4TextWriter, AppendersWriteWhatPrintfWrites)
{
    for (int value : {0, 7, -1, 42, -42, 4095, 8224, 123456, -99999, INT_MAX, INT_MIN})
    {
        for (int width : {0, 1, 4, 8})
        {
            std::string line = "x";
            CJR4TextWriter::AppendNumber(line, value, width);
            EXPECT_EQ(line, Format("x%*d", width, value)) << value << " width " << width;
        }
    }
    for (const char* text : {"", "\"\"", "\"CAM\"", "\"CAM  1\"", "\"A LONGER NAME\""})
    {
        for (size_t width : {0, 4, 8})
        {
            std::string line = "x";
            CJR4TextWriter::AppendRightAligned(line, text, width);
            EXPECT_EQ(line, Format("x%*s", static_cast<int>(width), text)) << text << " width " << width;
        }
    }
}

} // namespace
