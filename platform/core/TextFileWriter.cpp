#include "TextFileWriter.h"

#include "DurableFile.h"
#include "Format.h"
#include "PathMapping.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{

// The texts of the largest panels fit whole.
constexpr std::size_t kBlockSize = 256 * 1024;

// Copies the text to out with every LF turned into CR LF and gives the end
// of the copy; out has room for twice the text. The bytes are compared
// sixteen at a time where the processor compares sixteen at once: a line
// is a few such blocks, and whole blocks are copied.
char* CopyWithCrLf(std::string_view text, char* out)
{
    std::size_t done = 0;
#if defined(__SSE2__)
    const __m128i lfs = _mm_set1_epi8('\n');
    while (text.size() - done >= 16)
    {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + done));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
        const int marks = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lfs));
        if (marks == 0)
        {
            out += 16;
            done += 16;
            continue;
        }
        const auto plain = static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(marks)));
        out += plain;
        *out++ = '\r';
        *out++ = '\n';
        done += plain + 1;
    }
#endif
    for (; done < text.size(); ++done)
    {
        if (text[done] == '\n')
            *out++ = '\r';
        *out++ = text[done];
    }
    return out;
}

} // namespace

TextFileWriter::~TextFileWriter()
{
    Close();
}

bool TextFileWriter::Open(const std::string& path, Mode mode)
{
    Close();
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == append ? O_APPEND : 0);
    target_ = mode == replace ? DurableFile::FinalTarget(ResolvePath(path)) : std::string();
    fresh_.clear();
    descriptor_ =
        mode == replace ? DurableFile::CreateBeside(target_, fresh_) : ::open(ResolvePath(path).c_str(), flags, 0666);
    failed_ = false;
    written_ = 0;
    used_ = 0;
    if (descriptor_ == -1)
        return false;
    struct stat status = {};
    cutAtClose_ = mode == truncate && fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode);
    block_ = SpareBuffer::TakeAtLeast(kBlockSize);
    if (block_.data == nullptr)
        block_ = {std::unique_ptr<char[]>(new char[kBlockSize]), kBlockSize};
    return true;
}

bool TextFileWriter::Close()
{
    if (descriptor_ == -1)
        return false;
    Flush();
    SpareBuffer::Offer(std::move(block_));
    block_ = {};
    if (cutAtClose_ && ftruncate(descriptor_, static_cast<off_t>(written_)) != 0)
        failed_ = true;
    if (!fresh_.empty() && ::fsync(descriptor_) != 0)
        failed_ = true;
    const bool closed = ::close(descriptor_) == 0;
    descriptor_ = -1;
    if (!fresh_.empty())
        return ReplaceTarget(closed && !failed_);
    return closed && !failed_;
}

// The new file, complete, takes the file's place; one that failed goes.
bool TextFileWriter::ReplaceTarget(bool complete)
{
    const std::string fresh = std::exchange(fresh_, std::string());
    if (complete)
        return DurableFile::PutInPlace(fresh, target_);
    ::unlink(fresh.c_str());
    return false;
}

// The lines go into the block with their CR LF, so that a text of many
// lines reaches the file in one write instead of two per line.
bool TextFileWriter::Write(std::string_view text)
{
    if (descriptor_ == -1)
        return false;
    if (block_.size - used_ >= 2 * text.size())
    {
        used_ = static_cast<std::size_t>(CopyWithCrLf(text, block_.data.get() + used_) - block_.data.get());
        return !failed_;
    }
    std::size_t start = 0;
    while (start < text.size())
    {
        const std::size_t lf = text.find('\n', start);
        const std::size_t end = lf == std::string_view::npos ? text.size() : lf;
        Put(text.data() + start, end - start);
        if (lf != std::string_view::npos)
            Put("\r\n", 2);
        start = end + 1;
    }
    return !failed_;
}

void TextFileWriter::Put(const char* bytes, std::size_t count)
{
    if (used_ + count > block_.size)
        Flush();
    if (count > block_.size)
    {
        WriteOut(bytes, count);
        return;
    }
    std::memcpy(block_.data.get() + used_, bytes, count);
    used_ += count;
}

char* TextFileWriter::MakeRoomFor(std::size_t count)
{
    Flush();
    if (block_.size < count)
        block_ = {std::unique_ptr<char[]>(new char[count]), count};
    return block_.data.get() + used_;
}

void TextFileWriter::Flush()
{
    WriteOut(block_.data.get(), used_);
    used_ = 0;
}

void TextFileWriter::WriteOut(const char* bytes, std::size_t count)
{
    while (count > 0 && !failed_)
    {
        const ssize_t done = ::write(descriptor_, bytes, count);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
        {
            failed_ = true;
            return;
        }
        bytes += done;
        count -= static_cast<std::size_t>(done);
        written_ += static_cast<std::size_t>(done);
    }
}

bool TextFileWriter::Printf(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const std::string text = FormatV(fmt, args);
    va_end(args);
    return Write(text);
}
