#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Writes a text file as the original platform's text mode did: every LF
// becomes CR LF on disk (a CR LF in memory therefore becomes CR CR LF). The
// path goes through ResolvePath, so an existing file is found without
// regard to ASCII case and a new one gets the name as given.
class TextFileWriter
{
public:
    enum Mode
    {
        truncate,
        append
    };

    TextFileWriter() = default;
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // False when the file cannot be created or opened.
    bool Open(const std::string& path, Mode mode = truncate);
    // Closes the file; false when any write or the close failed.
    bool Close();
    bool IsOpen() const { return file_ != nullptr; }

    bool Write(std::string_view text);
    bool Printf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

private:
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};
