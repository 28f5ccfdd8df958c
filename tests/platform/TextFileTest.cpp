#include "ByteBlocks.h"
#include "TextFileReader.h"
#include "TextFileWriter.h"

#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

TEST(TextFile, WriterTurnsEveryLfIntoCrLf)
{
    TestTempDir dir;
    TextFileWriter writer;
    ASSERT_TRUE(writer.Open(dir.File("out.txt")));
    EXPECT_TRUE(writer.Write("[IP ADDRESS]\n127.0.0.1\n"));
    EXPECT_TRUE(writer.Write("stored\r\nline\n\nend"));
    EXPECT_TRUE(writer.Printf("%s %d\n", "count", 5));
    EXPECT_TRUE(writer.Close());
    EXPECT_EQ(ReadWholeFile(dir.File("out.txt")),
              "[IP ADDRESS]\r\n127.0.0.1\r\nstored\r\r\nline\r\n\r\nendcount 5\r\n");
}

// Texts of many lines are gathered into blocks before they are written:
// lines across a block's end, lines longer than a block and line ends at
// either end of a block still come out as written one by one.
TEST(TextFile, WriterTurnsLfIntoCrLfInTextsOfAnyLength)
{
    TestTempDir dir;
    std::string text;
    std::string expected;
    for (const size_t length : {0, 1, 7, 8189, 8190, 8191, 8192, 8193, 20000, 3})
    {
        text += std::string(length, 'a' + static_cast<char>(length % 26)) + "\n";
        expected += std::string(length, 'a' + static_cast<char>(length % 26)) + "\r\n";
    }
    for (const std::string& ending : {std::string(), std::string(9000, 'z')})
    {
        TextFileWriter writer;
        ASSERT_TRUE(writer.Open(dir.File("long.txt")));
        EXPECT_TRUE(writer.Write(text + ending));
        EXPECT_TRUE(writer.Close());
        EXPECT_EQ(ReadWholeFile(dir.File("long.txt")), expected + ending);
    }
}

// A line made in place comes out as Write would write it: among written
// texts, at a full block's end, and longer than a block.
TEST(TextFile, WriterWritesALineMadeInPlaceBetweenWrittenTexts)
{
    TestTempDir dir;
    const auto put = [](const std::string& line)
    {
        return [line](char* out)
        {
            return std::copy(line.begin(), line.end(), out);
        };
    };
    const std::string nearlyABlock(256 * 1024 - 30, 'b');
    const std::string longerThanABlock(300000, 'l');
    TextFileWriter writer;
    ASSERT_TRUE(writer.Open(dir.File("lines.txt")));
    EXPECT_TRUE(writer.Write("first\n"));
    EXPECT_TRUE(writer.WriteLine(10, put("in place")));
    EXPECT_TRUE(writer.Write(nearlyABlock));
    EXPECT_TRUE(writer.WriteLine(40, put("across the block's end")));
    EXPECT_TRUE(writer.WriteLine(longerThanABlock.size(), put(longerThanABlock)));
    EXPECT_TRUE(writer.WriteLine(0, put("")));
    EXPECT_TRUE(writer.Write("last"));
    EXPECT_TRUE(writer.Close());
    EXPECT_EQ(ReadWholeFile(dir.File("lines.txt")), "first\r\nin place\r\n" + nearlyABlock +
                                                        "across the block's end\r\n" + longerThanABlock +
                                                        "\r\n\r\nlast");
}

TEST(TextFile, WriterAppendsOrTruncates)
{
    TestTempDir dir;
    WriteWholeFile(dir.File("log.txt"), "old\r\n");
    TextFileWriter writer;
    ASSERT_TRUE(writer.Open(dir.File("log.txt"), TextFileWriter::append));
    writer.Write("new\n");
    EXPECT_TRUE(writer.Close());
    EXPECT_EQ(ReadWholeFile(dir.File("log.txt")), "old\r\nnew\r\n");
    ASSERT_TRUE(writer.Open(dir.File("log.txt")));
    EXPECT_TRUE(writer.Close());
    EXPECT_EQ(ReadWholeFile(dir.File("log.txt")), "");
}

// A file written again is written over in place and cut to the new text's
// length: it holds the new text exactly, whatever it held before, and a
// file that cannot be cut (a device) is written as before.
TEST(TextFile, WriterLeavesExactlyTheNewTextInAFileWrittenAgain)
{
    TestTempDir dir;
    const std::string text = std::string(300000, 'n') + "\n" + std::string(5000, 'e');
    const std::string onDisk = std::string(300000, 'n') + "\r\n" + std::string(5000, 'e');
    for (const size_t before :
         {size_t{0}, size_t{10}, onDisk.size() - 1, onDisk.size(), onDisk.size() + 1, size_t{700000}})
    {
        WriteWholeFile(dir.File("again.txt"), std::string(before, 'o'));
        TextFileWriter writer;
        ASSERT_TRUE(writer.Open(dir.File("again.txt")));
        EXPECT_TRUE(writer.Write(text));
        EXPECT_TRUE(writer.Close());
        EXPECT_EQ(ReadWholeFile(dir.File("again.txt")), onDisk) << "a file of " << before << " bytes before";
    }
    TextFileWriter device;
    ASSERT_TRUE(device.Open("/dev/null"));
    EXPECT_TRUE(device.Write(text));
    EXPECT_TRUE(device.Close());
}

TEST(TextFile, WriterReportsFailures)
{
    TestTempDir dir;
    TextFileWriter writer;
    EXPECT_FALSE(writer.Open(dir.File("missing/folder/x.txt")));
    EXPECT_FALSE(writer.Write("x\n"));
    EXPECT_FALSE(writer.Close());
    ASSERT_TRUE(writer.Open("/dev/full"));
    writer.Write(std::string(100000, 'x'));
    EXPECT_FALSE(writer.Close());
}

TEST(TextFile, ReaderFoldsCrLfOnly)
{
    TestTempDir dir;
    WriteWholeFile(dir.File("in.txt"), "a,b\r\n\r\nc\rd\r\r\n\xFF\x1A tail\r");
    TextFileReader reader;
    ASSERT_TRUE(reader.Open(dir.File("in.txt")));
    EXPECT_EQ(reader.ReadAll(), "a,b\n\nc\rd\r\n\xFF\x1A tail\r");
    EXPECT_EQ(reader.GetChar(), EOF);
}

namespace
{

std::string ReadInChunksOf(const std::string& path, size_t size)
{
    TextFileReader reader;
    EXPECT_TRUE(reader.Open(path));
    std::string read;
    // Exactly the size asked for, so that a write past it is caught.
    std::vector<char> chunk(size);
    while (size_t count = reader.Read(chunk.data(), size))
        read.append(chunk.data(), count);
    return read;
}

// The text of the bytes on disk: each CR right before an LF is dropped.
std::string Folded(const std::string& disk)
{
    std::string text;
    for (size_t at = 0; at < disk.size(); ++at)
    {
        if (disk[at] != '\r' || at + 1 == disk.size() || disk[at + 1] != '\n')
            text += disk[at];
    }
    return text;
}

} // namespace

// CR bytes are looked for a block at a time, with the blocks of either
// width: each CR LF folds and every other CR stays wherever it lies in a
// block, and whatever the size read.
TEST(TextFile, ReaderFoldsEachCrLfWhereverItLies)
{
    TestTempDir dir;
    std::string disk;
    std::string text;
    for (size_t length = 0; length <= 70; ++length)
    {
        disk += std::string(length, 'x') + "\r\n" + std::string(length % 17, 'y') + "\r" +
                std::string(length % 5, 'z') + "\r\r\n";
        text += std::string(length, 'x') + "\n" + std::string(length % 17, 'y') + "\r" + std::string(length % 5, 'z') +
                "\r\n";
    }
    WriteWholeFile(dir.File("crs.txt"), disk);
    for (const bool narrow : {false, true})
    {
        ByteBlocks::KeepNarrow(narrow);
        for (const size_t size : {1, 15, 16, 17, 33, 64, 65, 66, 97, 4000})
            EXPECT_EQ(ReadInChunksOf(dir.File("crs.txt"), size), text)
                << "read " << size << " at a time, narrow " << narrow;
    }
    ByteBlocks::KeepNarrow(false);
}

// Texts made of line ends, lone and doubled CRs, end marks and zero bytes
// in every order: CR LF pairs close together, several in one block and on
// both sides of its edges.
TEST(TextFile, ReaderFoldsOddTextsAsTheDiskBytesSay)
{
    TestTempDir dir;
    const std::vector<std::string> pieces = {"\r",  "\n", "\r\n", "\r\r\n", "a", "bcdefgh", std::string(1, '\0'),
                                             "\xff"};
    std::mt19937 random(52);
    for (int text = 0; text < 40; ++text)
    {
        std::string disk;
        while (disk.size() < 3000)
            disk += pieces[random() % pieces.size()];
        WriteWholeFile(dir.File("odd.txt"), disk);
        for (const bool narrow : {false, true})
        {
            ByteBlocks::KeepNarrow(narrow);
            for (const size_t size : {1, 7, 64, 65, 130, 4000})
                EXPECT_EQ(ReadInChunksOf(dir.File("odd.txt"), size), Folded(disk))
                    << "text " << text << ", read " << size << " at a time, narrow " << narrow;
        }
    }
    ByteBlocks::KeepNarrow(false);
}

// Bytes read whole beforehand give the text a file of them gives, also in
// a reader that read a longer file before and keeps its buffer.
TEST(TextFile, ReaderOfBytesGivesWhatTheFileOfThemGives)
{
    TestTempDir dir;
    WriteWholeFile(dir.File("long.txt"), std::string(5000, 'y'));
    TextFileReader reader;
    ASSERT_TRUE(reader.Open(dir.File("long.txt")));
    EXPECT_EQ(reader.ReadAll().size(), 5000u);
    for (const std::string& bytes : {std::string(), std::string("a\r\nb\r"), std::string("\r\r\n\0\xff\n", 6)})
    {
        reader.OpenBytes(bytes);
        EXPECT_TRUE(reader.IsOpen());
        EXPECT_EQ(reader.ReadAll(), Folded(bytes));
        EXPECT_EQ(reader.GetChar(), EOF);
    }
    reader.OpenBytes("one\r\ntwo");
    std::string line;
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, "one");
    reader.Close();
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_FALSE(reader.ReadLine(line)) << "a closed reader gives nothing of the bytes left";
}

TEST(TextFile, ReaderFoldsACrLfSplitAcrossItsInternalChunks)
{
    TestTempDir dir;
    std::string disk;
    std::string text;
    for (size_t length : {262143u, 262142u, 4000u, 1u})
    {
        disk += std::string(length, 'x') + "\r\n";
        text += std::string(length, 'x') + "\n";
    }
    WriteWholeFile(dir.File("big.txt"), disk);
    TextFileReader reader;
    ASSERT_TRUE(reader.Open(dir.File("big.txt")));
    std::string read;
    char chunk[4000];
    while (size_t count = reader.Read(chunk, sizeof chunk))
        read.append(chunk, count);
    EXPECT_EQ(read, text);
}

TEST(TextFile, ReaderGivesLinesAndCharacters)
{
    TestTempDir dir;
    WriteWholeFile(dir.File("lines.txt"), "one\r\n\r\nlast");
    TextFileReader reader;
    ASSERT_TRUE(reader.Open(dir.File("LINES.TXT")));
    std::string line;
    EXPECT_EQ(reader.GetChar(), 'o');
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, "ne");
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, "");
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(reader.ReadLine(line));
}

TEST(TextFile, ReaderLinesEndAtLfAndLoseOnlyTheCrOfACrLf)
{
    TestTempDir dir;
    const std::string longLine(262143, 'x');
    WriteWholeFile(dir.File("lines.txt"), longLine + "\r\na\r\r\n\rb\nc\r\r");
    TextFileReader reader;
    ASSERT_TRUE(reader.Open(dir.File("lines.txt")));
    std::vector<std::string> lines;
    for (std::string line; reader.ReadLine(line);)
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{longLine, "a\r", "\rb", "c\r\r"}))
        << "the first CR LF lies across the reader's internal chunks";
}

TEST(TextFile, ReaderOfAMissingFileFailsAndReadsNothing)
{
    TestTempDir dir;
    TextFileReader reader;
    EXPECT_FALSE(reader.Open(dir.File("none.txt")));
    char c;
    EXPECT_EQ(reader.Read(&c, 1), 0u);
    EXPECT_EQ(reader.GetChar(), EOF);
}

// Readers reuse one another's buffers: each reads its own file whole and
// nothing of a longer file read before it.
TEST(TextFile, ReadersOneAfterAnotherReadOnlyTheirOwnFile)
{
    TestTempDir dir;
    const std::string files[] = {std::string(270000, 'a'), "b\r\nb", "", std::string(300, 'c'),
                                 std::string(262144, 'd')};
    TextFileReader kept;
    for (const std::string& disk : files)
    {
        WriteWholeFile(dir.File("in.txt"), disk);
        const std::string expected = disk == "b\r\nb" ? "b\nb" : disk;
        TextFileReader reader;
        ASSERT_TRUE(reader.Open(dir.File("in.txt")));
        EXPECT_EQ(reader.ReadAll(), expected);
        ASSERT_TRUE(kept.Open(dir.File("in.txt")));
        EXPECT_EQ(kept.ReadAll(), expected);
    }
}
