#include "TextFileWriter.h"

#include "Format.h"
#include "PathMapping.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace
{

// The texts of the largest panels fit whole.
constexpr std::size_t kBlockSize = 256 * 1024;

} // namespace

TextFileWriter::~TextFileWriter()
{
    Close();
}

bool TextFileWriter::Open(const std::string& path, Mode mode)
{
    Close();
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == append ? O_APPEND : 0);
    descriptor_ = ::open(ResolvePath(path).c_str(), flags, 0666);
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
    const bool closed = ::close(descriptor_) == 0;
    descriptor_ = -1;
    return closed && !failed_;
}

// The lines go into the block with their CR LF, so that a text of many
// lines reaches the file in one write instead of two per line.
bool TextFileWriter::Write(std::string_view text)
{
    if (descriptor_ == -1)
        return false;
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
