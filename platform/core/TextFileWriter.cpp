#include "TextFileWriter.h"

#include "Format.h"
#include "PathMapping.h"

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

bool TextFileWriter::Write(std::string_view text)
{
    if (file_ == nullptr)
        return false;
    size_t start = 0;
    while (start < text.size())
    {
        const size_t lf = text.find('\n', start);
        const size_t end = lf == std::string_view::npos ? text.size() : lf;
        if (std::fwrite(text.data() + start, 1, end - start, file_) != end - start)
            failed_ = true;
        if (lf != std::string_view::npos && std::fwrite("\r\n", 1, 2, file_) != 2)
            failed_ = true;
        start = end + 1;
    }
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
