/*
 * Packs a long text with GzipFile through temporary files and unpacks it for comparison, then
 * checks what ReportZlibError writes to stderr for several zlib codes.
 */
#include "CVarcDoc.h"
#include "Gunzip.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <string>

namespace
{
std::string Contents(FILE* file)
{
    std::rewind(file);
    std::string bytes;
    // An int keeps the byte 0xFF apart from EOF, which a char could not.
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        bytes.push_back(static_cast<char>(c));
    return bytes;
}
} // namespace

TEST(CVarcDocQJConfig, GzipFileWritesAGzipStreamOfTheWholeInput)
{
    // The running number makes each line different, so a lost or repeated block would show after
    // unpacking.
    std::string text;
    for (int line = 0; text.size() < 100000; ++line)
        text += "CONFIG_LINE_LMENU_ENTRY, " + std::to_string(line) + "\r\n";
    FILE* input = std::tmpfile();
    FILE* output = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), input);
    std::rewind(input);
    ASSERT_EQ(CVarcDoc::GzipFile(input, output, -1), 0);
    const std::string packed = Contents(output);
    ASSERT_GT(packed.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1F);
    EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8B);
    EXPECT_EQ(Gunzip(packed), text);

    // The first call read the input to its end, hence the rewind. Level 10 is past zlib's highest,
    // 9, while -1 above asks for its default.
    std::rewind(input);
    EXPECT_EQ(CVarcDoc::GzipFile(input, output, 10), Z_STREAM_ERROR);
    std::fclose(input);
    std::fclose(output);
}

TEST(CVarcDocQJConfig, ReportZlibErrorNamesTheCause)
{
    const struct
    {
        int code;
        const char* text;
    } cases[] = {{Z_STREAM_ERROR, "zpipe: invalid compression level\n"},
                 {Z_DATA_ERROR, "zpipe: invalid or incomplete deflate data\n"},
                 {Z_MEM_ERROR, "zpipe: out of memory\n"},
                 {Z_VERSION_ERROR, "zpipe: zlib version mismatch!\n"},
                 {0, "zpipe: "}};
    // A code without a text of its own, such as 0, gets the prefix alone, with no line end.
    for (const auto& c : cases)
    {
        testing::internal::CaptureStderr();
        CVarcDoc::ReportZlibError(c.code);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.text);
    }
}
