#pragma once

#include <ctime>
#include <string>

// The lock file "varc.lock" beside a document, which keeps a second PC from
// opening the same installation: seven lines naming the holder's address,
// DNS name and the time of locking. A lock is this PC's own only when both
// the address and the DNS name are this PC's.
class CDocumentLock
{
public:
    static constexpr const char* kFileName = "varc.lock";

    // This PC's identity for locking: the given address when the host's name
    // can be looked up (the DNS name is then the host's official name),
    // else "127.0.0.1".
    std::string GetLockIdentity(const std::string& mountPointAddress);
    // Creates the lock beside the document, or accepts this PC's own one;
    // false, after the lock message, when another PC holds it.
    bool Acquire(const std::string& documentPath, const std::string& mountPointAddress, std::time_t now);
    // Deletes the lock file when this PC holds it.
    void Release(const std::string& mountPointAddress);
    // Reads address, DNS name and time of a lock file.
    void Read(const std::string& lockPath);

    const std::string& FilePath() const { return filePath_; }
    const std::string& Address() const { return address_; }
    const std::string& Time() const { return time_; }
    const std::string& HostName() const { return hostName_; }

    // "%B %d %Y @ %H:%M:%S" in the C locale, followed by two blanks.
    static std::string FormatLockTime(std::time_t time);

private:
    bool IsOwn(const std::string& identity, const std::string& ownHostName) const;
    bool Write(const std::string& identity, std::time_t now) const;

    std::string filePath_;
    std::string address_;
    std::string time_;
    std::string hostName_;
};
