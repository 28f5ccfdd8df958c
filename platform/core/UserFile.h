#pragma once

#include <cstddef>
#include <string>
#include <utility>

// A file the user named for a command to read (an import, a template, a
// list, a backup), taken whole into memory before any of it is used, or
// refused with a sentence that names the file and says why. Anything but a
// regular file (a named pipe, a socket, a device, a folder) is refused
// before it is opened for reading and again on the descriptor, which is
// opened without waiting: a pipe nobody writes to never holds up the
// window, and a file swapped between the look and the open is still caught.
class UserFile
{
public:
    // The most a command reads, and why no file of its kind is larger
    // (completes "... is too large to read: ").
    struct Limit
    {
        std::size_t bytes;
        const char* reason;
    };

    // The file at the path (a drive path, a name differing only in ASCII
    // case found as ResolvePath finds it).
    static UserFile Read(const std::string& path, Limit limit);

    bool IsRead() const { return refusal_.empty(); }
    // Why the file was not read, naming it; empty when it was.
    const std::string& Refusal() const { return refusal_; }
    const std::string& Bytes() const { return bytes_; }
    // No NUL byte: no text file holds one, and nearly every other file does
    // within its first bytes.
    bool HoldsText() const { return bytes_.find('\0') == std::string::npos; }
    // Why the file is no text of the kind ("a PDK list"): the refusal, or
    // that it is empty or no text; empty when it is a text.
    std::string WhyNotText(const char* kind) const;
    std::string TakeBytes() { return std::move(bytes_); }
    // The path as the user finds it on this computer, for messages.
    const std::string& Shown() const { return shown_; }

private:
    explicit UserFile(std::string shown) : shown_(std::move(shown)) {}
    void Load(const std::string& resolved, Limit limit);
    void LoadOpened(int descriptor, Limit limit);
    bool RefuseKind(unsigned mode);
    void RefuseSize(Limit limit);
    void RefuseError(int error);

    std::string shown_;
    std::string bytes_;
    std::string refusal_;
};
