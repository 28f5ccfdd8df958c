#pragma once

#include "SpareBuffer.h"

#include <cstddef>
#include <string>
#include <string_view>

// Writes a text file as Windows text mode does: every LF
// becomes CR LF on disk (a CR LF in memory therefore becomes CR CR LF). The
// path goes through ResolvePath, so an existing file is found without
// regard to ASCII case and a new one gets the name as given.
//
// The text is gathered in a large block and reaches the file in one write
// for texts up to the block's size. A file written over is overwritten in
// place and cut to the length written when it is closed, instead of being
// emptied when it is opened and grown again: its bytes are the same, but
// the file system then neither gives back nor takes again the file's
// blocks, nor writes the file to disk at once on closing it, as it does
// for a file emptied and written again.
class TextFileWriter
{
public:
    // replace: the text goes to a new file beside the file, which at Close
    // reaches the disk and is renamed over it (DurableFile), so that a kill
    // or a full disk leaves the old text or the new one.
    enum Mode
    {
        truncate,
        append,
        replace
    };

    TextFileWriter() = default;
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // False when the file cannot be created or opened.
    bool Open(const std::string& path, Mode mode = truncate);
    // Closes the file; false when any write or the close failed.
    bool Close();
    bool IsOpen() const { return descriptor_ != -1; }

    bool Write(std::string_view text);
    bool Printf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    // Writes a line made straight in the gathered text, then CR LF: put
    // gets room for most bytes and gives the end of what it put there, in
    // which it wrote any LF as Write would, as CR LF.
    template <class Put>
    bool WriteLine(std::size_t most, Put put)
    {
        if (descriptor_ == -1)
            return false;
        char* const room = RoomFor(most + 2);
        char* const end = put(room);
        end[0] = '\r';
        end[1] = '\n';
        used_ += static_cast<std::size_t>(end + 2 - room);
        return !failed_;
    }

private:
    // The end of the gathered text, with room for count bytes after it.
    char* RoomFor(std::size_t count)
    {
        return block_.size - used_ >= count ? block_.data.get() + used_ : MakeRoomFor(count);
    }
    char* MakeRoomFor(std::size_t count);
    void Put(const char* bytes, std::size_t count);
    void Flush();
    void WriteOut(const char* bytes, std::size_t count);
    bool ReplaceTarget(bool complete);

    int descriptor_ = -1;
    // In replace mode: the file (resolved) and the new file written for it.
    std::string target_;
    std::string fresh_;
    // Whether the file is cut to the length written when it is closed: a
    // file opened to be written over that can hold a length.
    bool cutAtClose_ = false;
    std::size_t written_ = 0;
    bool failed_ = false;
    SpareBuffer::Bytes block_;
    std::size_t used_ = 0;
};
