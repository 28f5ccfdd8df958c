/*
 * Runs CConfParse over the same kind of text from its two sources, an attached file and a
 * CBufferMgr in read state, and pins down where they agree and differ. FileParse and BufferText
 * prepare a source, and Collect records the result code and text of repeated calls. For fields and
 * lines, 1 means an item, 3 a line end with nothing before it and 2 the end of the data; a section
 * search that meets no further header gives 0. File reads take CR LF as one line end, while
 * several buffer reads see two.
 */
#include "CBufferMgr.h"
#include "CConfParse.h"

#include "TestFiles.h"
#include "TestTempDir.h"
#include "TextFileReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace
{

using Tokens = std::vector<std::pair<int, std::string>>;

// A parser attached to a file holding the given bytes on disk.
class FileParse
{
public:
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow.
    explicit FileParse(const std::string& disk)
    {
        WriteWholeFile(dir_.File("conf.txt"), disk);
        EXPECT_TRUE(reader_.Open(dir_.File("conf.txt")));
        // The parser is handed the address of this object's own reader, so a FileParse must stay
        // where it was built and not be copied.
        parse.AttachFile(&reader_);
    }

    CConfParse parse;

private:
    // Members are destroyed in reverse order, so the reader goes before the directory that holds
    // its file.
    TestTempDir dir_;
    TextFileReader reader_;
};

// A transfer buffer holding the given text, in read state.
class BufferText
{
public:
    explicit BufferText(const std::string& text)
    {
        buffer.BeginTransfer(CBufferMgr::write);
        buffer.WriteString(text);
        buffer.EndTransfer(0);
        buffer.BeginTransfer(CBufferMgr::read);
    }

    CBufferMgr buffer;
};

template <class Read>
Tokens Collect(int count, Read read)
{
    Tokens tokens;
    for (int i = 0; i < count; ++i)
    {
        // The old content shows whether a call replaces the text it is given, even when it has
        // nothing to return.
        std::string text = "stale";
        const int result = read(text);
        tokens.emplace_back(result, text);
    }
    return tokens;
}

Tokens FileSections(const std::string& disk, int count)
{
    FileParse f(disk);
    return Collect(count, [&](std::string& s) { return f.parse.ReadSection(s); });
}

Tokens BufferSections(const std::string& text, int count)
{
    BufferText b(text);
    CConfParse parse;
    return Collect(count,
                   [&](std::string& s)
                   {
                       // The text is emptied first, so the section cases do not rely on
                       // ReadSectionFromBuffer clearing it.
                       s.clear();
                       return parse.ReadSectionFromBuffer(b.buffer, s);
                   });
}

} // namespace

TEST(CConfParse, SectionHeadersOnBothSides)
{
    // A hash outside a header starts a comment up to the line end, so "[NOT]" is skipped; inside
    // brackets it belongs to the name. For "#\n[X]" the skip must stop at the newline directly
    // after the hash, or the header would be lost. When the data ends inside a header or a comment
    // the code is 2, and in between it is 0.
    const struct
    {
        const char* what;
        std::string text;
        Tokens expected;
    } cases[] = {
        {"two headers on one line", "[A] text between [B]\nrecord\n", {{1, "[A]"}, {1, "[B]"}, {0, ""}}},
        {"commented header", "# [NOT]\n[YES]\n", {{1, "[YES]"}, {0, ""}, {0, ""}}},
        {"hash right before the line end", "#\n[X]", {{1, "[X]"}, {0, ""}}},
        {"hash inside a header", "[A#B]", {{1, "[A#B]"}, {0, ""}}},
        {"unclosed header at the end", "x\n[OPEN", {{2, "[OPEN"}}},
        {"comment at the end", "[A]\n#last", {{1, "[A]"}, {2, ""}}},
        {"empty text", "", {{0, ""}, {0, ""}}},
        {"0xFF ends the data", "[A]\xFF[B]", {{1, "[A]"}, {0, ""}}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(FileSections(c.text, static_cast<int>(c.expected.size())), c.expected) << c.what;
        EXPECT_EQ(BufferSections(c.text, static_cast<int>(c.expected.size())), c.expected) << c.what;
    }
}

TEST(CConfParse, FileFieldsAtLineEndsAndAtTheEnd)
{
    FileParse f("a,,b\r\n 5 ,x\r\nlast");
    auto field = [&](std::string& s)
    {
        return f.parse.ReadField(s);
    };
    // The empty field between the commas is an item with code 1. At the line end, ReadField keeps
    // returning 3 and does not move on, which is why SkipLine has to follow.
    EXPECT_EQ(Collect(5, field), (Tokens{{1, "a"}, {1, ""}, {1, "b"}, {3, ""}, {3, ""}}));
    EXPECT_EQ(f.parse.SkipLine(), 1);
    EXPECT_EQ(Collect(3, field), (Tokens{{1, "5"}, {1, "x"}, {3, ""}}));
    // The line end reported as 3 is still unread, and the CR LF on disk arrives as a single
    // newline. Taking it here lets the next field start on the last line.
    EXPECT_EQ(f.parse.GetChar(), '\n');
    // On the file side the last field is reported as 1 and the end only by the next call.
    EXPECT_EQ(Collect(3, field), (Tokens{{1, "last"}, {2, ""}, {2, ""}}));
}

TEST(CConfParse, BufferFieldsAreUntrimmedAndEndAtOnce)
{
    BufferText b("a,  5  ,\r\nlast");
    CConfParse parse;
    auto field = [&](std::string& s)
    {
        return parse.ReadFieldFromBuffer(b.buffer, s);
    };
    // Blanks around the 5 are kept here, while ReadField removes them.
    EXPECT_EQ(Collect(4, field), (Tokens{{1, "a"}, {1, "  5  "}, {3, ""}, {3, ""}}));
    // CR and LF count as separate line ends in the buffer, so passing this one takes two skips.
    EXPECT_EQ(parse.SkipLineInBuffer(b.buffer), 1);
    EXPECT_EQ(parse.SkipLineInBuffer(b.buffer), 1);
    // The field that runs into the end of the buffer carries its text together with code 2, so a
    // caller must use the text before stopping.
    EXPECT_EQ(Collect(2, field), (Tokens{{2, "last"}, {2, ""}}));
}

// Code 1 with an empty text differs from code 3: something stood before the line end, even though
// trimming left nothing.
TEST(CConfParse, FieldOfBlanksIsAnItemThatTrimsToEmpty)
{
    FileParse f("   \n");
    std::string field;
    EXPECT_EQ(f.parse.ReadField(field), 1);
    EXPECT_EQ(field, "");
}

// Only the colon separates here, so the comma and the blank after the colon stay in the second
// field.
TEST(CConfParse, ColonFieldsAreUntrimmed)
{
    FileParse f("a: b, c\n");
    EXPECT_EQ(Collect(3, [&](std::string& s) { return f.parse.ReadColonField(s); }),
              (Tokens{{1, "a"}, {1, " b, c"}, {3, ""}}));
}

TEST(CConfParse, FieldsIntoCallerBuffersAreCutAndTheFieldConsumed)
{
    const std::string text = "ABCDEFGHIJ,ab,next\n";
    char out[5];
    FileParse f(text);
    std::memset(out, 'X', sizeof out);
    // Five bytes hold four characters and a terminator. The cut-off "EFGHIJ" is consumed together
    // with its comma, so the next call starts at "ab".
    EXPECT_EQ(f.parse.ReadFieldToBuffer(out, sizeof out), 1);
    EXPECT_EQ(std::string(out, sizeof out), std::string("ABCD\0", 5));
    EXPECT_EQ(f.parse.ReadFieldToBuffer(out, sizeof out), 1);
    // The unused rest of the output is filled with zeros; otherwise the D of "ABCD" would still be
    // there.
    EXPECT_EQ(std::string(out, sizeof out), std::string("ab\0\0\0", 5));
    EXPECT_EQ(f.parse.ReadFieldToBuffer(out, sizeof out), 1);
    EXPECT_STREQ(out, "next");
    EXPECT_EQ(f.parse.ReadFieldToBuffer(out, sizeof out), 3);

    BufferText b(text + "tail");
    CConfParse parse;
    EXPECT_EQ(parse.ReadFieldFromBufferToBuffer(b.buffer, out, sizeof out), 1);
    EXPECT_STREQ(out, "ABCD");
    EXPECT_EQ(parse.ReadFieldFromBufferToBuffer(b.buffer, out, sizeof out), 1);
    EXPECT_STREQ(out, "ab");
    EXPECT_EQ(parse.ReadFieldFromBufferToBuffer(b.buffer, out, sizeof out), 1);
    EXPECT_STREQ(out, "next");
    EXPECT_EQ(parse.ReadFieldFromBufferToBuffer(b.buffer, out, sizeof out), 3);
    EXPECT_EQ(parse.SkipLineInBuffer(b.buffer), 1);
    // This call reports the last field as 1 and the end on the next call, unlike
    // ReadFieldFromBuffer, which gives 2 with the text.
    EXPECT_EQ(parse.ReadFieldFromBufferToBuffer(b.buffer, out, sizeof out), 1);
    EXPECT_STREQ(out, "tail");
    EXPECT_EQ(parse.ReadFieldFromBufferToBuffer(b.buffer, out, sizeof out), 2);
    EXPECT_STREQ(out, "");
}

TEST(CConfParse, LinesOnBothSides)
{
    FileParse f("x\r\ny\r\nabc");
    auto line = [&](std::string& s)
    {
        return f.parse.ReadLine(s);
    };
    // A last line without a line end comes with code 2 and its text, and the call after it gives 2
    // with no text.
    EXPECT_EQ(Collect(4, line), (Tokens{{1, "x"}, {1, "y"}, {2, "abc"}, {2, ""}}));

    BufferText plain("x\r\ny\r\n");
    CConfParse parse;
    // CR and LF each end a line here, so an empty line appears after "x" and after "y".
    EXPECT_EQ(Collect(5, [&](std::string& s) { return parse.ReadLineFromBuffer(plain.buffer, s); }),
              (Tokens{{1, "x"}, {1, ""}, {1, "y"}, {1, ""}, {2, ""}}));

    // ReadNextLineFromBuffer takes CR LF as one line end and reports a truly empty line as 3.
    BufferText next("x\r\ny\r\n\r\nz");
    EXPECT_EQ(Collect(5, [&](std::string& s) { return parse.ReadNextLineFromBuffer(next.buffer, s); }),
              (Tokens{{1, "x"}, {1, "y"}, {3, ""}, {2, "z"}, {2, ""}}));
}

// Without an attached file the readers report the end of the data, GetChar gives the end mark, and
// UngetChar may still be called.
TEST(CConfParse, FileOperationsWithoutAFileReportTheEnd)
{
    CConfParse parse;
    std::string text;
    char out[4] = "abc";
    EXPECT_EQ(parse.ReadSection(text), 2);
    EXPECT_EQ(parse.ReadField(text), 2);
    EXPECT_EQ(parse.ReadColonField(text), 2);
    EXPECT_EQ(parse.ReadFieldToBuffer(out, sizeof out), 2);
    EXPECT_EQ(parse.ReadLine(text), 2);
    EXPECT_EQ(parse.SkipLine(), 2);
    EXPECT_EQ(parse.GetChar(), CBufferMgr::kEndOfData);
    parse.UngetChar();
}

TEST(CConfParse, BothSidesTokenizeALargeTextAlike)
{
    std::string text = "# generated\n";
    for (int section = 0; section < 40; ++section)
    {
        text += "[SECTION_" + std::to_string(section) + "]\n";
        // A comma closes each row, so its last field is followed directly by the line end. Where
        // row % 7 is 0 the third field is blank, which both sides must still count as an item.
        for (int row = 0; row < 300; ++row)
            text += std::to_string(row) + ", name " + std::to_string(row * section) + ",  " +
                    std::string(static_cast<size_t>(row % 7), 'x') + ",\n";
    }
    ASSERT_GT(text.size(), 200000u);
    std::string disk;
    // The file gets CR LF where the buffer has a bare newline, so equal tokens also show that the
    // file side joins the pair.
    for (char c : text)
        disk += c == '\n' ? std::string("\r\n") : std::string(1, c);

    FileParse f(disk);
    BufferText b(text);
    CConfParse bufferParse;
    std::string fromFile;
    std::string fromBuffer;
    int records = 0;
    for (;;)
    {
        const int fileResult = f.parse.ReadSection(fromFile);
        ASSERT_EQ(bufferParse.ReadSectionFromBuffer(b.buffer, fromBuffer), fileResult);
        if (fileResult != 1)
            break;
        EXPECT_EQ(fromFile, fromBuffer);
        fromBuffer.clear();
        for (int result = 1; result == 1;)
        {
            // One byte is looked at on both sides to decide what follows: a newline is passed
            // over, a bracket or the end mark ends the section, and anything else starts a record.
            const uint8_t first = b.buffer.GetChar();
            EXPECT_EQ(f.parse.GetChar(), first);
            if (first == '\n')
                continue;
            if (first == '[' || first == CBufferMgr::kEndOfData)
            {
                // The bracket has to go back on both sides, because the next section search needs
                // to see it.
                b.buffer.UngetChar(first);
                f.parse.UngetChar();
                break;
            }
            b.buffer.UngetChar(first);
            f.parse.UngetChar();
            do
            {
                // With no output buffer the field is still consumed and its code returned, so only
                // the codes of the record fields are compared.
                result = f.parse.ReadFieldToBuffer(nullptr, 0);
                EXPECT_EQ(bufferParse.ReadFieldFromBuffer(b.buffer, fromBuffer), result);
            } while (result == 1);
            EXPECT_EQ(result, 3);
            // The field loop stops in front of the line end. Without this skip the next look would
            // meet that newline and the record would not have been passed as a line.
            result = f.parse.SkipLine();
            EXPECT_EQ(bufferParse.SkipLineInBuffer(b.buffer), result);
            ++records;
        }
    }
    EXPECT_EQ(records, 40 * 300);
}

// Fields, comments and lines that cross the end of a buffer block, at every
// offset around it, read as they do inside a block.
TEST(CConfParse, BufferReadsAcrossBlockEndsAsWithinABlock)
{
    for (int shift = -12; shift <= 12; ++shift)
    {
        // The comment with its newline fills exactly this many bytes, so the fields start 8 -
        // shift bytes before the block end. At shift 0 the block ends between "field-on" and "e";
        // at -12 it ends just after the newline behind "field-two", and at 12 the fields begin 4
        // bytes into the next block.
        const size_t commentLength = static_cast<size_t>(CBufferMgr::kBlockSize - 8 + shift);
        const std::string text =
            "#" + std::string(commentLength - 2, 'c') + "\n" + "field-one,field-two\nthe whole next line\n# last\nend";
        BufferText b(text);
        CConfParse parse;
        std::string field;
        ASSERT_EQ(b.buffer.GetChar(), '#');
        ASSERT_EQ(parse.SkipLineInBuffer(b.buffer), 1) << shift;
        EXPECT_EQ(parse.ReadFieldFromBuffer(b.buffer, field), 1);
        EXPECT_EQ(field, "field-one") << shift;
        EXPECT_EQ(parse.ReadFieldFromBuffer(b.buffer, field), 1);
        EXPECT_EQ(field, "field-two") << shift;
        EXPECT_EQ(parse.ReadFieldFromBuffer(b.buffer, field), 3);
        std::string line;
        // The line end reported as 3 is still pending, and this call passes it before it takes the
        // line.
        EXPECT_EQ(parse.ReadNextLineFromBuffer(b.buffer, line), 1);
        EXPECT_EQ(line, "the whole next line") << shift;
        EXPECT_EQ(b.buffer.GetChar(), '#');
        EXPECT_EQ(parse.SkipLineInBuffer(b.buffer), 1);
        EXPECT_EQ(parse.ReadFieldFromBuffer(b.buffer, field), 2);
        EXPECT_EQ(field, "end") << shift;
    }
}

// A byte 0xFF inside a text reads as the end of the data, as it always has.
TEST(CConfParse, AByteOfTheEndMarkEndsABufferField)
{
    // The literal is split because a hex escape takes as many hex digits as follow, and c and d
    // are hex digits.
    BufferText b("ab\xFF"
                 "cd,\n");
    CConfParse parse;
    std::string field;
    EXPECT_EQ(parse.ReadFieldFromBuffer(b.buffer, field), 2);
    EXPECT_EQ(field, "ab");
    // The end mark was consumed by the call before, so reading can go on behind it.
    EXPECT_EQ(parse.ReadFieldFromBuffer(b.buffer, field), 1);
    EXPECT_EQ(field, "cd");
}

// Fields and lines end at the first separator, line end or end-mark byte,
// wherever it lies against the blocks the parser looks at at once; a line
// taken as a view of the bytes read ahead is the line ReadLine gives, and
// none is taken where an end mark comes first.
TEST(CConfParse, FieldsAndLinesEndAtTheirFirstStopByteWhereverItLies)
{
    for (size_t length = 0; length <= 40; ++length)
    {
        for (const char stop : {',', '\r', '\n', '\xFF'})
        {
            const std::string plain(length, static_cast<char>('a' + length % 26));
            const std::string disk = plain + stop + "b,c\r\nnext\r\n";
            // Masking with 0xFF prints the stop byte as 255 even where char is signed.
            const std::string where = std::to_string(length) + " bytes before " + std::to_string(stop & 0xFF);
            FileParse byField(disk);
            std::string field;
            const int fieldResult = byField.parse.ReadField(field);
            EXPECT_EQ(field, plain) << where;
            const bool lineEnd = stop == '\r' || stop == '\n';
            // A comma or any preceding text gives 1. With length 0, a line end gives 3 and the end
            // mark 2.
            EXPECT_EQ(fieldResult, stop == ',' || !plain.empty() ? 1 : lineEnd ? 3 : 2) << where;

            FileParse byLine(disk);
            std::string line;
            byLine.parse.ReadLine(line);
            FileParse byView(disk);
            // Reading one byte and putting it back fills the read-ahead without moving the
            // position; TakeBufferedLine works on bytes that are already there.
            byView.parse.GetChar();
            byView.parse.UngetChar();
            std::string_view view;
            ASSERT_EQ(byView.parse.TakeBufferedLine(view), stop != '\xFF') << where;
            if (stop == '\xFF')
                continue;
            EXPECT_EQ(view, line) << where;
            // Equal next bytes show that both ways of taking the line also consumed the same line
            // end.
            EXPECT_EQ(byView.parse.GetChar(), byLine.parse.GetChar()) << where;
        }
    }
}
