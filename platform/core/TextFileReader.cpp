#include "TextFileReader.h"

#include "ByteBlocks.h"
#include "PathMapping.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

namespace
{

constexpr size_t kRawBufferSize = 256 * 1024;

// How much of a span CopyFoldingCrLf read and how much text it wrote.
struct Folded
{
    size_t read;
    size_t written;
};

// The one byte that a CR not ending the span gives with the byte after it:
// an LF for CR LF (two bytes read), else the CR itself.
void FoldCr(const char* from, char* to, Folded& folded)
{
    const bool lf = from[folded.read + 1] == '\n';
    to[folded.written++] = lf ? '\n' : '\r';
    folded.read += lf ? 2 : 1;
}

// Two blocks at a time while they and the two after them lie in the span:
// both are copied, and the CR of each CR LF pair in them is dropped by
// copying the bytes after it one place towards the start. No step waits
// for the CRs of the one before, only for its count of text bytes.
template <class Blocks>
[[gnu::always_inline]] inline void FoldBlocks(const char* from, size_t span, char* to, Folded& folded)
{
#if defined(__x86_64__)
    constexpr size_t kWidth = Blocks::kWidth;
    constexpr size_t kStep = 2 * kWidth;
    const auto marks = [](std::uint32_t low, std::uint32_t high)
    {
        return low | std::uint64_t{high} << kWidth;
    };
    while (span - folded.read > 2 * kStep)
    {
        const char* bytes = from + folded.read;
        char* text = to + folded.written;
        const std::uint64_t crs =
            marks(Blocks::CopyMarks(bytes, text, '\r'), Blocks::CopyMarks(bytes + kWidth, text + kWidth, '\r'));
        // Bit i: byte i is a CR and byte i + 1 an LF.
        std::uint64_t drops = crs & marks(Blocks::Marks(bytes + 1, '\n'), Blocks::Marks(bytes + 1 + kWidth, '\n'));
        // With no CR LF the copy lands past the step's text, which the next
        // step writes over.
        const size_t first = std::min(static_cast<size_t>(std::countr_zero(drops)), kStep);
        std::memcpy(text + first, bytes + first + 1, kStep);
        folded.read += kStep;
        folded.written += kStep - static_cast<size_t>(std::popcount(drops));
        drops &= drops - 1;
        for (size_t dropped = 1; drops != 0; drops &= drops - 1, ++dropped)
        {
            const auto at = static_cast<size_t>(std::countr_zero(drops));
            std::memcpy(text + at - dropped, bytes + at + 1, kStep);
        }
    }
#endif
}

// Copies a span with each CR LF in it turned into one LF, stopping only
// before a CR that ends the span: whether an LF follows it is in the bytes
// after. A text has a CR at every line end, so the bytes are compared a
// block at a time and the copy goes on past each line end; whole blocks are
// copied, so bytes after a CR may be copied too and written over next.
template <class Blocks>
[[gnu::always_inline]] inline Folded CopyFoldingCrLfBy(const char* from, size_t span, char* to)
{
    Folded folded{0, 0};
    FoldBlocks<Blocks>(from, span, to, folded);
#if defined(__x86_64__)
    while (span - folded.read >= Blocks::kWidth)
    {
        const std::uint32_t crs = Blocks::CopyMarks(from + folded.read, to + folded.written, '\r');
        const size_t plain = crs == 0 ? Blocks::kWidth : static_cast<size_t>(std::countr_zero(crs));
        folded.read += plain;
        folded.written += plain;
        if (crs == 0)
            continue;
        if (folded.read + 1 == span)
            return folded;
        FoldCr(from, to, folded);
    }
#endif
    while (folded.read < span)
    {
        if (from[folded.read] != '\r')
            to[folded.written++] = from[folded.read++];
        else if (folded.read + 1 == span)
            break;
        else
            FoldCr(from, to, folded);
    }
    return folded;
}

#if defined(__x86_64__)
VARC_WIDE_BLOCKS Folded CopyFoldingCrLfWide(const char* from, size_t span, char* to)
{
    return CopyFoldingCrLfBy<ByteBlocks::Wide>(from, span, to);
}
#endif

Folded CopyFoldingCrLf(const char* from, size_t span, char* to)
{
#if defined(__x86_64__)
    if (ByteBlocks::WideRuns())
        return CopyFoldingCrLfWide(from, span, to);
    return CopyFoldingCrLfBy<ByteBlocks::Narrow>(from, span, to);
#else
    return CopyFoldingCrLfBy<void>(from, span, to);
#endif
}

} // namespace

TextFileReader::~TextFileReader()
{
    Close();
    SpareBuffer::Offer(std::move(raw_));
}

bool TextFileReader::Open(const std::string& path)
{
    Close();
    descriptor_ = ::open(ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    rawPosition_ = rawCount_ = 0;
    ended_ = descriptor_ == -1;
    if (descriptor_ == -1)
        return false;
    MakeRawRoom();
    return true;
}

void TextFileReader::OpenBytes(const std::string& bytes)
{
    Close();
    MakeRawRoom(bytes.size() + 1);
    std::memcpy(raw_.data.get(), bytes.data(), bytes.size());
    rawPosition_ = 0;
    rawCount_ = bytes.size();
    fromBytes_ = true;
}

void TextFileReader::MakeRawRoom()
{
    struct stat status = {};
    size_t room = kRawBufferSize;
    // One byte more than the file, so that the first read also finds its end.
    if (fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<size_t>(status.st_size) < kRawBufferSize)
        room = static_cast<size_t>(status.st_size) + 1;
    MakeRawRoom(room);
}

void TextFileReader::MakeRawRoom(size_t room)
{
    if (room <= raw_.size)
        return;
    SpareBuffer::Offer(std::move(raw_));
    raw_ = SpareBuffer::TakeAtLeast(room);
    if (raw_.data == nullptr)
        raw_ = {std::unique_ptr<char[]>(new char[room]), room};
}

void TextFileReader::Close()
{
    if (descriptor_ != -1)
        ::close(descriptor_);
    descriptor_ = -1;
    fromBytes_ = false;
    ended_ = true;
    rawPosition_ = rawCount_ = 0;
}

bool TextFileReader::FillRaw()
{
    rawPosition_ = rawCount_ = 0;
    // Reads until the buffer is full or the file ends, as the stream read
    // did; once ended (or failed) the file is not read again.
    while (!ended_ && rawCount_ < raw_.size)
    {
        const ssize_t done = ::read(descriptor_, raw_.data.get() + rawCount_, raw_.size - rawCount_);
        if (done < 0 && errno == EINTR)
            continue;
        ended_ = done <= 0;
        rawCount_ += ended_ ? 0 : static_cast<size_t>(done);
    }
    return rawCount_ > 0;
}

size_t TextFileReader::Read(char* buffer, size_t size)
{
    size_t done = 0;
    while (done < size && (rawPosition_ < rawCount_ || FillRaw()))
    {
        const size_t span = std::min(size - done, rawCount_ - rawPosition_);
        const Folded folded = CopyFoldingCrLf(raw_.data.get() + rawPosition_, span, buffer + done);
        done += folded.written;
        rawPosition_ += folded.read;
        if (folded.read == span)
            continue;
        ++rawPosition_;
        const bool lf = (rawPosition_ < rawCount_ || FillRaw()) && raw_.data[rawPosition_] == '\n';
        rawPosition_ += lf ? 1 : 0;
        buffer[done++] = lf ? '\n' : '\r';
    }
    return done;
}

int TextFileReader::GetChar()
{
    char c;
    return Read(&c, 1) == 1 ? static_cast<unsigned char>(c) : EOF;
}

// Takes the raw bytes up to each LF at once; a CR right before the LF is
// the CR LF that ends the line, every other CR stays.
bool TextFileReader::ReadLine(std::string& line)
{
    line.clear();
    bool any = false;
    while (rawPosition_ < rawCount_ || FillRaw())
    {
        any = true;
        const char* start = raw_.data.get() + rawPosition_;
        const size_t span = rawCount_ - rawPosition_;
        const char* lf = static_cast<const char*>(std::memchr(start, '\n', span));
        const size_t plain = lf != nullptr ? static_cast<size_t>(lf - start) : span;
        line.append(start, plain);
        rawPosition_ += plain;
        if (lf == nullptr)
            continue;
        ++rawPosition_;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        break;
    }
    return any;
}

std::string TextFileReader::ReadAll()
{
    std::string text;
    char chunk[4096];
    while (size_t count = Read(chunk, sizeof chunk))
        text.append(chunk, count);
    return text;
}
