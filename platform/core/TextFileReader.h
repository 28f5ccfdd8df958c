#pragma once

#include "SpareBuffer.h"

#include <cstddef>
#include <string>

// Reads a text file as Windows text mode does: every CR LF
// on disk reaches the caller as one LF; a CR without LF stays. Ctrl-Z has
// no special meaning. The path goes through ResolvePath, so drive paths and
// names that differ only in ASCII case are found.
class TextFileReader
{
public:
    TextFileReader() = default;
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    // False when the file cannot be opened for reading.
    bool Open(const std::string& path);
    // Reads the bytes as it reads a file of them: those of a file the user
    // named, read whole before anything is taken from it (see UserFile).
    void OpenBytes(const std::string& bytes);
    void Close();
    bool IsOpen() const { return descriptor_ != -1 || fromBytes_; }

    // Up to size bytes of text; fewer only at the end of the file, 0 after it.
    size_t Read(char* buffer, size_t size);
    // The next byte (0-255), or EOF at the end.
    int GetChar();
    // The next line without its LF; false at the end when no byte was left.
    bool ReadLine(std::string& line);
    // Everything from the current position to the end.
    std::string ReadAll();

private:
    bool FillRaw();
    // Room for the open file: a file of up to a few hundred kilobytes
    // whole, so that one read takes it, a longer one a chunk at a time.
    void MakeRawRoom();
    void MakeRawRoom(size_t room);

    int descriptor_ = -1;
    bool fromBytes_ = false;
    // The file gave its last byte, or cannot be read.
    bool ended_ = true;
    // Left uninitialised: the reads fill what is read, and clearing it for
    // every file opened costs more than reading a short file.
    SpareBuffer::Bytes raw_;
    size_t rawPosition_ = 0;
    size_t rawCount_ = 0;
};
