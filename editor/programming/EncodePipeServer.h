#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <utility>

// The writing end of the local encode socket through which completed
// controller transfers start imports. It listens on a Unix socket whose
// folder only this user may enter; the reader connects itself, and a
// write picks up a waiting reader without ever blocking for one. Each
// record travels as one whole message.
class EncodePipeServer
{
public:
    EncodePipeServer() = default;
    ~EncodePipeServer();
    EncodePipeServer(const EncodePipeServer&) = delete;
    EncodePipeServer& operator=(const EncodePipeServer&) = delete;

    // <root>/run/encode.sock.
    static std::string DefaultPath();

    // Replaces a stale socket file; false (errno set) when it cannot listen.
    bool Create(const std::string& path);
    // 0 when the whole record went to a reader, else the system error number;
    // a record that finds the reader's queue full is lost, a reader that has
    // gone is dropped.
    int Write(const uint8_t* bytes, size_t size);
    // Takes a reader that has connected meanwhile; true while there is one.
    bool HasReader();
    // Stops listening and removes the socket file, unless another socket
    // has taken its path since.
    void Close();

private:
    bool IsStillOurs() const;

    std::string path_;
    // The device and inode of the socket file it made.
    std::pair<dev_t, ino_t> made_{};
    int listener_ = -1;
    int reader_ = -1;
};
