/*
 * Stores a text in a list of equal blocks and reads it back through a second, separate position. A
 * transfer starts from idle with BeginTransfer and ends with EndTransfer, so a text is written,
 * ended, and then opened again for reading. The inline PutByte and GetChar handle bytes inside a
 * block; the functions here take over at block ends, at the end of the text and after a failure.
 * byteCount_ marks where the text ends, since the last block may hold unused bytes.
 */
#include "CBufferMgr.h"

#include "Format.h"
#include "MessageBox.h"

#include <algorithm>
#include <cstring>
#include <new>

CBufferMgr::CBufferMgr()
{
    writePosition_.SetInnerLimit(kBlockSize);
    readPosition_.SetInnerLimit(kBlockSize);
}

CBufferMgr::~CBufferMgr() = default;

int CBufferMgr::BeginTransfer(int mode)
{
    if (mode != read && mode != write)
        return 0;
    if (RefuseStart(mode))
        return 0;
    if (mode == read)
    {
        // AddBlock raises only the write position's limit, so the read position learns the block
        // count here.
        readPosition_.SetOuterLimit(static_cast<int>(blocks_.size()));
        readPosition_.Reset();
        readExhausted_ = false;
        state_ = stateRead;
        return 1;
    }
    // Blocks left from an earlier text are reused; with byteCount_ back at 0 their old bytes are
    // out of reach.
    if (blocks_.empty() && !AddBlock())
        return 0;
    writePosition_.SetOuterLimit(static_cast<int>(blocks_.size()));
    writePosition_.Reset();
    writeFailed_ = false;
    byteCount_ = 0;
    state_ = stateWrite;
    return 1;
}

bool CBufferMgr::RefuseStart(int mode) const
{
    if (state_ == stateIdle)
        return false;
    ShowMessageBox(Format("Error accessing transfer data buffer:  Try: %s  State: %s", mode == read ? "Read" : "Write",
                          state_ == stateWrite ? "Write" : "Read"),
                   MB_OK);
    return true;
}

// Does nothing when idle, even with freeAll set: a text kept by an earlier call goes only with a
// later transfer or the object.
void CBufferMgr::EndTransfer(int freeAll)
{
    if (state_ == stateIdle)
        return;
    if (freeAll)
        FreeBlocks();
    copy_.reset();
    state_ = stateIdle;
}

void CBufferMgr::FreeBlocks()
{
    blocks_.clear();
    byteCount_ = 0;
    writePosition_.SetOuterLimit(0);
    writePosition_.Reset();
    readPosition_.SetOuterLimit(0);
    readPosition_.Reset();
}

bool CBufferMgr::AddBlock()
{
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[kBlockSize]);
    if (!block)
    {
        ShowMessageBox("Error:  Failed to allocated buffer for configuration data transfer", MB_OK);
        return false;
    }
    // The list holds pointers, so its growth does not move the bytes in the blocks.
    blocks_.push_back(std::move(block));
    writePosition_.SetOuterLimit(static_cast<int>(blocks_.size()));
    return true;
}

void CBufferMgr::PutByteAtBlockEnd(uint8_t byte)
{
    if (writeFailed_ || (!writePosition_.IsValid() && !AddBlock()))
    {
        writeFailed_ = true;
        return;
    }
    blocks_[writePosition_.Outer()][writePosition_.Inner()] = byte;
    ++byteCount_;
    // Byte 100,000 fills inner index 99,999. If no block follows, one is added and the second Next
    // steps into it. Should that fail, this byte is still kept and only later ones are dropped.
    if (!writePosition_.Next() && !(AddBlock() && writePosition_.Next()))
        writeFailed_ = true;
}

void CBufferMgr::WriteString(std::string_view text)
{
    // Copies whole runs that fit before the last byte of the current block;
    // that last byte goes through PutByte, which adds the next block.
    size_t done = 0;
    while (done < text.size())
    {
        const int inner = writePosition_.Inner();
        const bool inBlock = !writeFailed_ && writePosition_.IsValid();
        // At inner 99,990 the room is 9: of 20 bytes, 9 are copied, one goes through PutByte, and
        // 10 land in the next block. After a failure the room is 0, and PutByte drops the rest
        // byte by byte.
        const size_t room = inBlock ? static_cast<size_t>(kBlockSize - 1 - inner) : 0;
        if (room == 0)
        {
            PutByte(static_cast<uint8_t>(text[done++]));
            continue;
        }
        const size_t count = std::min(room, text.size() - done);
        std::memcpy(&blocks_[writePosition_.Outer()][inner], text.data() + done, count);
        writePosition_.AdvanceInner(static_cast<int>(count));
        byteCount_ += static_cast<int>(count);
        done += count;
    }
}

uint8_t CBufferMgr::GetCharAtBlockEnd()
{
    // 0xFF means no push-back, so a stored 0xFF byte reads just like the end of the text.
    if (pushBack_ != kEndOfData)
    {
        const uint8_t byte = pushBack_;
        pushBack_ = kEndOfData;
        return byte;
    }
    if (readExhausted_ || !readPosition_.IsValid())
        return kEndOfData;
    const int outer = readPosition_.Outer();
    const int inner = readPosition_.Inner();
    if (outer * kBlockSize + inner >= byteCount_)
        return kEndOfData;
    // Set on the last byte of the last block, where the position has nowhere to go; without it
    // that byte would be read again.
    readExhausted_ = readPosition_.Next() == 0;
    return blocks_[outer][inner];
}

// The bytes GetChar would hand out from the inline fast path: up to the
// block's last byte and the end of the text.
std::string_view CBufferMgr::PeekRun() const
{
    if (pushBack_ != kEndOfData || readExhausted_ || !readPosition_.IsValid())
        return {};
    const int outer = readPosition_.Outer();
    const int inner = readPosition_.Inner();
    // The text's end counted from this block: with 250,000 bytes, block 2 ends at 50,000 and block
    // 0 at its limit of 99,999.
    const int end = std::min(kBlockSize - 1, byteCount_ - outer * kBlockSize);
    if (end <= inner)
        return {};
    return {reinterpret_cast<const char*>(blocks_[static_cast<size_t>(outer)].get()) + inner,
            static_cast<size_t>(end - inner)};
}

// Whole runs at a time: the largest controller text is megabytes, and a
// copy byte by byte took most of a stop that stores it.
const char* CBufferMgr::GetContiguousCopy()
{
    // Holds no closing zero. Bytes read before the call are missing from the front, and GetChar
    // fills the tail with as many 0xFF.
    copy_.reset(new char[byteCount_]);
    int copied = 0;
    while (copied < byteCount_)
    {
        const std::string_view run = PeekRun().substr(0, static_cast<size_t>(byteCount_ - copied));
        if (run.empty())
        {
            copy_[copied++] = static_cast<char>(GetChar());
            continue;
        }
        std::memcpy(copy_.get() + copied, run.data(), run.size());
        SkipRun(run.size());
        copied += static_cast<int>(run.size());
    }
    return copy_.get();
}

void CBufferMgr::FreeMemory(char* block)
{
    delete[] block;
}
