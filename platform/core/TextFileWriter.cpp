#include "TextFileWriter.h"

#include "Format.h"
#include "PathMapping.h"

#include <array>
#include <cstring>

namespace
{

constexpr size_t kLineBlockSize = 8192;

} // namespace

TextFileWriter::~TextFileWriter()
{
    Close();
}

bool TextFileWriter::Open(const std::string& path, Mode mode)
{
    Close();
    file_ = std::fopen(ResolvePath(path).c_str(), mode == append ? "ab" : "wb");
    failed_ = false;
    return file_ != nullptr;
}

bool TextFileWriter::Close()
{
    if (file_ == nullptr)
        return false;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return closed && !failed_;
}

// The lines are gathered with their CR LF into a block, so that a text of
// many lines reaches the stream in a few writes instead of two per line.
bool TextFileWriter::Write(std::string_view text)
{
    if (file_ == nullptr)
        return false;
    std::array<char, kLineBlockSize> block;
    size_t used = 0;
    const auto flush = [this, &block, &used]
    {
        if (used != 0 && std::fwrite(block.data(), 1, used, file_) != used)
            failed_ = true;
        used = 0;
    };
    const auto put = [this, &block, &used, &flush](const char* bytes, size_t count)
    {
        if (used + count > block.size())
            flush();
        if (count > block.size())
        {
            if (std::fwrite(bytes, 1, count, file_) != count)
                failed_ = true;
            return;
        }
        std::memcpy(block.data() + used, bytes, count);
        used += count;
    };
    size_t start = 0;
    while (start < text.size())
    {
        const size_t lf = text.find('\n', start);
        const size_t end = lf == std::string_view::npos ? text.size() : lf;
        put(text.data() + start, end - start);
        if (lf != std::string_view::npos)
            put("\r\n", 2);
        start = end + 1;
    }
    flush();
    return !failed_;
}

bool TextFileWriter::Printf(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const std::string text = FormatV(fmt, args);
    va_end(args);
    return Write(text);
}
