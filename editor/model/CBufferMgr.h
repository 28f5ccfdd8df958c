#pragma once

#include "CDualLayerIndex.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// In-memory text in fixed blocks of 100,000 bytes: written byte by byte or
// in runs, then read back byte by byte (by the tokenizer) or copied out flat. What
// was written never moves while the text grows.
class CBufferMgr
{
public:
    enum Mode
    {
        read = 1,
        write = 2
    };
    static constexpr uint8_t kEndOfData = 0xFF;
    static constexpr int kBlockSize = 100000;

    CBufferMgr();
    virtual ~CBufferMgr();
    CBufferMgr(const CBufferMgr&) = delete;
    CBufferMgr& operator=(const CBufferMgr&) = delete;

    // 1 when reading (mode 1) or writing (mode 2) could start from idle.
    int BeginTransfer(int mode);
    // Back to idle; with freeAll the text and its blocks go as well.
    void EndTransfer(int freeAll);

    void PutByte(uint8_t byte);
    // Any bytes, as PutByte would write them one after the other.
    void WriteString(std::string_view text);

    // The next byte of the text (or the pushed-back byte); 0xFF at the end.
    uint8_t GetChar();
    // The next GetChar returns byte; pushing back 0xFF clears the push-back.
    void UngetChar(uint8_t byte) { pushBack_ = byte; }
    // The unread bytes that follow inside the read position's block, for a
    // reader that takes a run of plain bytes at once; GetChar still takes a
    // pushed-back byte and each block's last byte. SkipRun moves past count
    // of them.
    std::string_view PeekRun() const;
    void SkipRun(size_t count) { readPosition_.AdvanceInner(static_cast<int>(count)); }

    int GetByteCount() const { return byteCount_; }

    // A flat copy of byte-count bytes taken with GetChar from the read
    // position. The buffer owns it until the next copy or EndTransfer.
    const char* GetContiguousCopy();

    // Frees a block allocated with new char[]; null is ignored.
    static void FreeMemory(char* block);

private:
    enum State
    {
        stateRead = 1,
        stateWrite = 2,
        stateIdle = 3
    };

    void PutByteAtBlockEnd(uint8_t byte);
    uint8_t GetCharAtBlockEnd();
    bool AddBlock();
    void FreeBlocks();
    bool RefuseStart(int mode) const;

    std::unique_ptr<char[]> copy_;
    uint8_t pushBack_ = kEndOfData;
    CDualLayerIndex writePosition_;
    CDualLayerIndex readPosition_;
    int state_ = stateIdle;
    std::vector<std::unique_ptr<uint8_t[]>> blocks_;
    int byteCount_ = 0;
    // Set when a block could not be added while writing: the rest of that
    // text is dropped rather than written over the last byte.
    bool writeFailed_ = false;
    bool readExhausted_ = false;
};

// The common case of writing and reading, inside one block, stays inline:
// these run once per byte of every configuration text.
inline void CBufferMgr::PutByte(uint8_t byte)
{
    const int inner = writePosition_.Inner();
    if (writeFailed_ || !writePosition_.IsValid() || inner + 1 >= kBlockSize)
    {
        PutByteAtBlockEnd(byte);
        return;
    }
    blocks_[writePosition_.Outer()][inner] = byte;
    ++byteCount_;
    writePosition_.Next();
}

inline uint8_t CBufferMgr::GetChar()
{
    const int inner = readPosition_.Inner();
    const int outer = readPosition_.Outer();
    if (pushBack_ != kEndOfData || readExhausted_ || !readPosition_.IsValid() || inner + 1 >= kBlockSize ||
        outer * kBlockSize + inner >= byteCount_)
        return GetCharAtBlockEnd();
    readPosition_.Next();
    return blocks_[outer][inner];
}
