/*
 * Checks CBufferMgr as a byte store used in turns: a write transfer fills it, a read transfer
 * walks it from the start, and EndTransfer closes one transfer before the next may begin.
 * WriteText runs a whole write transfer, while ReadAll expects the caller to have begun a read
 * transfer already. Pattern supplies long texts in which a lost or misplaced block shows up. One
 * separate test steps CDualLayerIndex, a position made of an outer and an inner offset with a
 * limit for each.
 */
#include "CBufferMgr.h"
#include "CDualLayerIndex.h"

#include "ScriptedMessageBoxResponder.h"

#include <gtest/gtest.h>

namespace
{

void WriteText(CBufferMgr& buffer, const std::string& text)
{
    // A failed ASSERT leaves just this helper, so the calling test still runs on with an unwritten
    // buffer.
    ASSERT_EQ(buffer.BeginTransfer(CBufferMgr::write), 1);
    buffer.WriteString(text);
    buffer.EndTransfer(0);
}

std::string ReadAll(CBufferMgr& buffer)
{
    std::string text;
    // The end mark is an ordinary byte value, so a text containing it would be cut short here. The
    // read transfer stays open for the caller to end.
    for (uint8_t c = buffer.GetChar(); c != CBufferMgr::kEndOfData; c = buffer.GetChar())
        text += static_cast<char>(c);
    return text;
}

std::string Pattern(size_t size)
{
    std::string text(size, '\0');
    // The period of 23 does not divide 100000, so the same offset in neighbouring blocks holds
    // different letters and a swapped block is noticed.
    for (size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>('a' + i % 23);
    return text;
}

} // namespace

TEST(CDualLayerIndex, StepsThroughBlocksAndStopsAtTheLastOffset)
{
    CDualLayerIndex index;
    EXPECT_FALSE(index.IsValid());
    index.SetInnerLimit(2);
    index.SetOuterLimit(2);
    EXPECT_TRUE(index.IsValid());
    // With both limits at 2 the steps go (0,0), (0,1), (1,0), (1,1). The fourth call returns 0 and
    // leaves the position on the last offset.
    EXPECT_EQ(index.Next(), 1);
    EXPECT_EQ(index.Next(), 1);
    EXPECT_EQ(index.Outer(), 1);
    EXPECT_EQ(index.Inner(), 0);
    EXPECT_EQ(index.Next(), 1);
    EXPECT_EQ(index.Next(), 0);
    EXPECT_EQ(index.Outer(), 1);
    EXPECT_EQ(index.Inner(), 1);
    // Lowering the outer limit to 1 puts the current outer offset 1 out of range; Reset returns to
    // an offset inside it.
    index.SetOuterLimit(1);
    EXPECT_FALSE(index.IsValid());
    index.Reset();
    EXPECT_TRUE(index.IsValid());
}

TEST(CBufferMgr, TextsAroundTheBlockSizeReadBackWhole)
{
    for (size_t size : {0u, 1u, 99999u, 100000u, 100001u, 250001u})
    {
        CBufferMgr buffer;
        const std::string text = Pattern(size);
        WriteText(buffer, text);
        EXPECT_EQ(buffer.GetByteCount(), static_cast<int>(size));
        ASSERT_EQ(buffer.BeginTransfer(CBufferMgr::read), 1);
        EXPECT_EQ(ReadAll(buffer), text) << size;
        EXPECT_EQ(buffer.GetChar(), CBufferMgr::kEndOfData);
        buffer.EndTransfer(0);

        // EndTransfer(0) keeps the text, and a new read transfer starts again at the first byte.
        ASSERT_EQ(buffer.BeginTransfer(CBufferMgr::read), 1);
        const char* copy = buffer.GetContiguousCopy();
        ASSERT_NE(copy, nullptr);
        // The length is passed explicitly so that the comparison does not depend on a terminator
        // after the copy.
        EXPECT_EQ(std::string(copy, size), text) << size;
        buffer.EndTransfer(0);
    }
}

TEST(CBufferMgr, PiecesWrittenAcrossBlockEndsReadBackInOrder)
{
    CBufferMgr buffer;
    std::string expected;
    ASSERT_EQ(buffer.BeginTransfer(CBufferMgr::write), 1);
    // The running totals are 1, 8, 99998, 99999, 100002, 200002, 300001 and 300006, so the 3-byte
    // piece and both long ones each straddle a multiple of 100000.
    for (size_t piece : {1u, 7u, 99990u, 1u, 3u, 100000u, 99999u, 5u})
    {
        const std::string text = Pattern(piece);
        // Single bytes go through PutByte, which shows that it and WriteString advance the same
        // write position.
        if (piece == 1)
            buffer.PutByte(static_cast<uint8_t>(text[0]));
        else
            buffer.WriteString(text);
        expected += text;
    }
    buffer.EndTransfer(0);
    EXPECT_EQ(buffer.GetByteCount(), static_cast<int>(expected.size()));
    ASSERT_EQ(buffer.BeginTransfer(CBufferMgr::read), 1);
    EXPECT_EQ(ReadAll(buffer), expected);
}

TEST(CBufferMgr, ContiguousCopyStartsAtTheReadPosition)
{
    CBufferMgr buffer;
    WriteText(buffer, "abcdef");
    ASSERT_EQ(buffer.BeginTransfer(CBufferMgr::read), 1);
    buffer.GetChar();
    buffer.GetChar();
    // Two of six bytes are already read, so four remain, and the last two places of the copy hold
    // the end mark 0xFF.
    EXPECT_EQ(std::string(buffer.GetContiguousCopy(), 6), "cdef\xFF\xFF");
}

TEST(CBufferMgr, SecondShorterTextReplacesTheFirst)
{
    CBufferMgr buffer;
    WriteText(buffer, Pattern(150000));
    WriteText(buffer, "short");
    ASSERT_EQ(buffer.BeginTransfer(CBufferMgr::read), 1);
    EXPECT_EQ(ReadAll(buffer), "short");
}

// Each case enters the first mode and then tries the second without ending the transfer. In the
// message, "Try" names the refused mode and "State" the one still active.
TEST(CBufferMgr, StartingInTheWrongStateIsRefusedWithAMessage)
{
    const struct
    {
        int first;
        int second;
        const char* message;
    } cases[] = {
        {CBufferMgr::read, CBufferMgr::read, "Error accessing transfer data buffer:  Try: Read  State: Read"},
        {CBufferMgr::write, CBufferMgr::read, "Error accessing transfer data buffer:  Try: Read  State: Write"},
        {CBufferMgr::read, CBufferMgr::write, "Error accessing transfer data buffer:  Try: Write  State: Read"},
        {CBufferMgr::write, CBufferMgr::write, "Error accessing transfer data buffer:  Try: Write  State: Write"},
    };
    for (const auto& c : cases)
    {
        ScriptedMessageBoxResponder responder;
        CBufferMgr buffer;
        ASSERT_EQ(buffer.BeginTransfer(c.first), 1);
        EXPECT_EQ(buffer.BeginTransfer(c.second), 0);
        ASSERT_EQ(responder.Calls().size(), 1u);
        EXPECT_EQ(responder.Calls()[0].text, c.message);
        EXPECT_EQ(responder.Calls()[0].type, MB_OK);
        buffer.EndTransfer(0);
        EXPECT_EQ(buffer.BeginTransfer(c.second), 1) << "state was left unchanged";
    }
}

TEST(CBufferMgr, UnknownModeIsRefusedSilently)
{
    ScriptedMessageBoxResponder responder;
    CBufferMgr buffer;
    EXPECT_EQ(buffer.BeginTransfer(0), 0);
    EXPECT_EQ(buffer.BeginTransfer(3), 0);
    ASSERT_EQ(buffer.BeginTransfer(CBufferMgr::write), 1);
    // Even during a write transfer an unknown mode gives no message, unlike a known mode refused
    // in that state.
    EXPECT_EQ(buffer.BeginTransfer(7), 0);
    EXPECT_TRUE(responder.Calls().empty());
}

TEST(CBufferMgr, PushedBackByteComesFirstWithoutMovingTheReadPosition)
{
    CBufferMgr buffer;
    WriteText(buffer, "xy");
    ASSERT_EQ(buffer.BeginTransfer(CBufferMgr::read), 1);
    EXPECT_EQ(buffer.GetChar(), 'x');
    // There is room for one pushed-back byte: 'x' replaces 'q', and the byte need not be the one
    // last read. After it, reading goes on with 'y'.
    buffer.UngetChar('q');
    buffer.UngetChar('x');
    EXPECT_EQ(buffer.GetChar(), 'x');
    EXPECT_EQ(buffer.GetChar(), 'y');
    buffer.UngetChar('z');
    buffer.UngetChar(CBufferMgr::kEndOfData);
    EXPECT_EQ(buffer.GetChar(), CBufferMgr::kEndOfData);
}

TEST(CBufferMgr, EndingWithFreeDropsTheText)
{
    CBufferMgr buffer;
    WriteText(buffer, "kept");
    ASSERT_EQ(buffer.BeginTransfer(CBufferMgr::read), 1);
    EXPECT_EQ(ReadAll(buffer), "kept");
    buffer.EndTransfer(1);
    EXPECT_EQ(buffer.GetByteCount(), 0);
    // A freed buffer can still be opened for reading and gives the end mark at once.
    ASSERT_EQ(buffer.BeginTransfer(CBufferMgr::read), 1);
    EXPECT_EQ(buffer.GetChar(), CBufferMgr::kEndOfData);
    buffer.EndTransfer(1);

    WriteText(buffer, "again");
    ASSERT_EQ(buffer.BeginTransfer(CBufferMgr::read), 1);
    EXPECT_EQ(ReadAll(buffer), "again");
}

TEST(CBufferMgr, FreeMemoryIgnoresNull)
{
    CBufferMgr::FreeMemory(nullptr);
    CBufferMgr::FreeMemory(new char[10]);
}
