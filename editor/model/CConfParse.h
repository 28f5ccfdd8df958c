#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class CBufferMgr;
class TextFileReader;

// Tokenizer of every configuration text: sections ("[NAME]" headers),
// comma- or colon-separated fields, whole lines and single bytes, read
// either from an attached text file or from a CBufferMgr in read state.
// Results: 1 an item was read, 2 end of data (file side: also no file),
// 3 an empty field at a line end or an empty line, 0 no further header.
// The byte 0xFF marks the end of data.
class CConfParse
{
public:
    CConfParse();
    virtual ~CConfParse();
    CConfParse(const CConfParse&) = delete;
    CConfParse& operator=(const CConfParse&) = delete;

    // The caller opens the reader before and closes it after the parse.
    void AttachFile(TextFileReader* file) { file_ = file; }

    int ReadSection(std::string& header);
    int ReadField(std::string& field);
    int ReadFieldToBuffer(char* buffer, int length);
    int ReadColonField(std::string& field);
    int ReadLine(std::string& line);
    int SkipLine();
    uint8_t GetChar();
    void UngetChar();
    // The bytes of the file read ahead and not yet taken (none before the
    // first GetChar), and passing over the first count of them.
    std::string_view PeekFileRun() const
    {
        if (readPosition_ >= byteCount_)
            return {};
        return {readBuffer_.get() + readPosition_, static_cast<size_t>(byteCount_ - readPosition_)};
    }
    void SkipFileRun(size_t count) { readPosition_ += static_cast<int>(count); }
    // What ReadLine would give, as a view into the bytes read ahead, when
    // they hold the line up to its line end: the line and its line end are
    // passed over. False, with nothing taken, when they do not or when an
    // end mark comes first. The view holds until the next read.
    bool TakeBufferedLine(std::string_view& line);

    int ReadSectionFromBuffer(CBufferMgr& buffer, std::string& header);
    int SkipLineInBuffer(CBufferMgr& buffer);
    int ReadLineFromBuffer(CBufferMgr& buffer, std::string& line);
    int ReadNextLineFromBuffer(CBufferMgr& buffer, std::string& line);
    int ReadFieldFromBuffer(CBufferMgr& buffer, std::string& field);
    int ReadFieldFromBufferToBuffer(CBufferMgr& buffer, char* out, int length);

private:
    static constexpr int kChunkSize = 4000;
    static constexpr int kReadBufferSize = 4010;

    int byteCount_ = 0;
    int readPosition_ = 0;
    std::unique_ptr<char[]> readBuffer_;
    TextFileReader* file_ = nullptr;
};
