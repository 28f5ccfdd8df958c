#include "CConfParse.h"

#include "ByteWords.h"
#include "CBufferMgr.h"
#include "TextFileReader.h"

#include <bit>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{

constexpr uint8_t kEnd = CBufferMgr::kEndOfData;
constexpr int kNoFile = 2;

bool IsLineEnd(uint8_t c)
{
    return c == '\r' || c == '\n';
}

// Byte sources of the two sides: the parser's own file buffer, whose
// push-back steps back one byte, and a transfer buffer, which stores the
// byte pushed back.
// A byte that a field or a line takes as it is: not the separator, not a
// line end and not the end mark.
bool IsPlainByte(char c, char separator)
{
    return c != separator && c != '\r' && c != '\n' && static_cast<uint8_t>(c) != kEnd;
}

// The count of plain bytes that begin a run: sixteen at a time where the
// processor compares sixteen bytes at once, then eight at a time while
// that many are left, for lines of a hundred bytes and more.
size_t PlainByteCount(std::string_view run, char separator)
{
    size_t plain = 0;
#if defined(__SSE2__)
    const __m128i separators = _mm_set1_epi8(separator);
    const __m128i crs = _mm_set1_epi8('\r');
    const __m128i lfs = _mm_set1_epi8('\n');
    const __m128i ends = _mm_set1_epi8(static_cast<char>(kEnd));
    for (; run.size() - plain >= 16; plain += 16)
    {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(run.data() + plain));
        const __m128i stops = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, separators), _mm_cmpeq_epi8(bytes, crs)),
                                           _mm_or_si128(_mm_cmpeq_epi8(bytes, lfs), _mm_cmpeq_epi8(bytes, ends)));
        if (const int marks = _mm_movemask_epi8(stops); marks != 0)
            return plain + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(marks)));
    }
#endif
    for (; run.size() - plain >= 8; plain += 8)
    {
        const std::uint64_t word = byte_words::Load(run.data() + plain);
        const std::uint64_t stops = byte_words::BytesEqualTo(word, static_cast<unsigned char>(separator)) |
                                    byte_words::BytesEqualTo(word, '\r') | byte_words::BytesEqualTo(word, '\n') |
                                    byte_words::BytesEqualTo(word, kEnd);
        if (stops != 0)
            return plain + static_cast<size_t>(byte_words::FirstMarkedByte(stops));
    }
    while (plain < run.size() && IsPlainByte(run[plain], separator))
        ++plain;
    return plain;
}

// The plain bytes that begin a run, appended to text when given; their
// count.
size_t TakePlainBytes(std::string_view run, char separator, std::string* text)
{
    const size_t plain = PlainByteCount(run, separator);
    if (text != nullptr)
        text->append(run.data(), plain);
    return plain;
}

// Both sources take runs of plain bytes a block at a time, which the texts
// of the largest installations need: byte by byte the readers cost many
// times the writing of the same text. TakePlainRun appends the plain bytes
// that follow to text (when given) and passes over them.
struct FileSource
{
    CConfParse& parse;
    uint8_t Get() { return parse.GetChar(); }
    void Unget(uint8_t) { parse.UngetChar(); }
    void TakePlainRun(char separator, std::string* text)
    {
        parse.SkipFileRun(TakePlainBytes(parse.PeekFileRun(), separator, text));
    }
};

struct BufferSource
{
    CBufferMgr& buffer;
    uint8_t Get() { return buffer.GetChar(); }
    void Unget(uint8_t c) { buffer.UngetChar(c); }
    void TakePlainRun(char separator, std::string* text)
    {
        buffer.SkipRun(TakePlainBytes(buffer.PeekRun(), separator, text));
    }
};

// Rest of a comment line after "#": false when the data ends inside it.
template <class Source>
bool SkipComment(Source& source)
{
    source.TakePlainRun('\n', nullptr);
    uint8_t c = source.Get();
    while (c != kEnd && !IsLineEnd(c))
    {
        source.TakePlainRun('\n', nullptr);
        c = source.Get();
    }
    return c != kEnd;
}

template <class Source>
int ReadHeader(Source& source, std::string& header)
{
    header += '[';
    for (uint8_t c = source.Get(); c != kEnd; c = source.Get())
    {
        header += static_cast<char>(c);
        if (c == ']')
            return 1;
    }
    return 2;
}

template <class Source>
int ReadSectionFrom(Source& source, std::string& header)
{
    for (uint8_t c = source.Get();; c = source.Get())
    {
        if (c == kEnd)
        {
            header.clear();
            return 0;
        }
        if (c == '[')
            return ReadHeader(source, header);
        if (c == '#' && !SkipComment(source))
        {
            header.clear();
            return 2;
        }
    }
}

enum class EndWithText
{
    item,
    end
};

template <class Source>
int ReadFieldFrom(Source& source, char separator, EndWithText endWithText, std::string& field)
{
    field.clear();
    for (;;)
    {
        source.TakePlainRun(separator, &field);
        const uint8_t c = source.Get();
        if (c == static_cast<uint8_t>(separator))
            return 1;
        if (IsLineEnd(c))
        {
            source.Unget(c);
            return field.empty() ? 3 : 1;
        }
        if (c == kEnd)
            return field.empty() || endWithText == EndWithText::end ? 2 : 1;
        field += static_cast<char>(c);
    }
}

// Reads a line's bytes after its first one up to the line end (consumed).
template <class Source>
int ReadRestOfLine(Source& source, uint8_t first, std::string& line)
{
    for (uint8_t c = first; c != kEnd; c = source.Get())
    {
        if (IsLineEnd(c))
            return 1;
        line += static_cast<char>(c);
        source.TakePlainRun('\n', &line);
    }
    return 2;
}

template <class Source>
int ReadLineFrom(Source& source, std::string& line)
{
    line.clear();
    const uint8_t first = source.Get();
    return first == kEnd ? 2 : ReadRestOfLine(source, first, line);
}

template <class Source>
int SkipLineFrom(Source& source)
{
    return SkipComment(source) ? 1 : 2;
}

// Copies at most length - 1 bytes of the field and always terminates; the
// whole field has been consumed either way.
void CopyTruncated(const std::string& field, char* out, int length)
{
    if (out == nullptr || length <= 0)
        return;
    std::memset(out, 0, static_cast<size_t>(length));
    std::memcpy(out, field.data(), std::min(field.size(), static_cast<size_t>(length - 1)));
}

std::string TrimWhiteSpace(const std::string& text)
{
    const char* space = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

} // namespace

// The read buffer serves the file side only; most parsers read a transfer
// buffer, so it is made on the first file read.
CConfParse::CConfParse() = default;

CConfParse::~CConfParse() = default;

uint8_t CConfParse::GetChar()
{
    if (readPosition_ == byteCount_ && file_ != nullptr)
    {
        if (!readBuffer_)
            readBuffer_.reset(new char[kReadBufferSize]);
        byteCount_ = static_cast<int>(file_->Read(readBuffer_.get(), kChunkSize));
        readPosition_ = 0;
    }
    if (readPosition_ >= byteCount_)
        return kEnd;
    return static_cast<uint8_t>(readBuffer_[readPosition_++]);
}

bool CConfParse::TakeBufferedLine(std::string_view& line)
{
    const std::string_view run = PeekFileRun();
    const size_t plain = PlainByteCount(run, '\n');
    if (plain == run.size() || !IsLineEnd(static_cast<uint8_t>(run[plain])))
        return false;
    line = run.substr(0, plain);
    SkipFileRun(plain + 1);
    return true;
}

void CConfParse::UngetChar()
{
    if (readPosition_ > 0)
        --readPosition_;
}

int CConfParse::ReadSection(std::string& header)
{
    if (file_ == nullptr)
        return kNoFile;
    header.clear();
    FileSource source{*this};
    return ReadSectionFrom(source, header);
}

int CConfParse::ReadField(std::string& field)
{
    if (file_ == nullptr)
        return kNoFile;
    FileSource source{*this};
    const int result = ReadFieldFrom(source, ',', EndWithText::item, field);
    field = TrimWhiteSpace(field);
    return result;
}

int CConfParse::ReadFieldToBuffer(char* buffer, int length)
{
    if (file_ == nullptr)
        return kNoFile;
    FileSource source{*this};
    std::string field;
    const int result = ReadFieldFrom(source, ',', EndWithText::item, field);
    CopyTruncated(field, buffer, length);
    return result;
}

int CConfParse::ReadColonField(std::string& field)
{
    if (file_ == nullptr)
        return kNoFile;
    FileSource source{*this};
    return ReadFieldFrom(source, ':', EndWithText::item, field);
}

int CConfParse::ReadLine(std::string& line)
{
    if (file_ == nullptr)
        return kNoFile;
    FileSource source{*this};
    return ReadLineFrom(source, line);
}

int CConfParse::SkipLine()
{
    if (file_ == nullptr)
        return kNoFile;
    FileSource source{*this};
    return SkipLineFrom(source);
}

int CConfParse::ReadSectionFromBuffer(CBufferMgr& buffer, std::string& header)
{
    BufferSource source{buffer};
    return ReadSectionFrom(source, header);
}

int CConfParse::SkipLineInBuffer(CBufferMgr& buffer)
{
    BufferSource source{buffer};
    return SkipLineFrom(source);
}

int CConfParse::ReadLineFromBuffer(CBufferMgr& buffer, std::string& line)
{
    BufferSource source{buffer};
    return ReadLineFrom(source, line);
}

int CConfParse::ReadNextLineFromBuffer(CBufferMgr& buffer, std::string& line)
{
    line.clear();
    uint8_t first = buffer.GetChar();
    if (first == '\n')
        first = buffer.GetChar();
    if (first == kEnd)
        return 2;
    BufferSource source{buffer};
    const int result = ReadRestOfLine(source, first, line);
    return result == 1 && line.empty() ? 3 : result;
}

int CConfParse::ReadFieldFromBuffer(CBufferMgr& buffer, std::string& field)
{
    BufferSource source{buffer};
    return ReadFieldFrom(source, ',', EndWithText::end, field);
}

int CConfParse::ReadFieldFromBufferToBuffer(CBufferMgr& buffer, char* out, int length)
{
    BufferSource source{buffer};
    std::string field;
    const int result = ReadFieldFrom(source, ',', EndWithText::item, field);
    CopyTruncated(field, out, length);
    return result;
}
