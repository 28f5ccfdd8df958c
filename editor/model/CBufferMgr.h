#pragma once

#include "CDualLayerIndex.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// In-memory text in fixed blocks of 100,000 bytes: written byte by byte,
// then read back byte by byte (by the tokenizer) or copied out flat. What
// was written never moves while the text grows.
class CBufferMgr {
public:
    enum Mode { read = 1, write = 2 };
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
    void WriteString(const std::string& text);

    // The next byte of the text (or the pushed-back byte); 0xFF at the end.
    uint8_t GetChar();
    // The next GetChar returns byte; pushing back 0xFF clears the push-back.
    void UngetChar(uint8_t byte) { pushBack_ = byte; }

    int GetByteCount() const { return byteCount_; }

    // A flat copy of byte-count bytes taken with GetChar from the read
    // position. The buffer owns it until the next copy or EndTransfer.
    const char* GetContiguousCopy();

    // Frees a block allocated with new char[]; null is ignored.
    static void FreeMemory(char* block);

private:
    enum State { stateRead = 1, stateWrite = 2, stateIdle = 3 };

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
