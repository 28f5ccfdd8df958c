#pragma once

#include <sys/types.h>

#include <ctime>
#include <string>
#include <vector>

// The lock file "varc.lock" beside a document, which lets one editor
// process at a time open the installation: seven lines naming the holder's
// address, DNS name and the time of locking, which every reader of the
// format knows, and after them the holder process (host, process id and
// process start time), which those readers skip. Another editor, of this
// PC (whatever its root or user) or of another PC, is refused while its
// holder runs; the lock of a holder that is gone is taken over.
class CDocumentLock
{
public:
    static constexpr const char* kFileName = "varc.lock";

    // This PC's identity for locking: the given address when the host's name
    // can be looked up (the DNS name is then the host's official name),
    // else "127.0.0.1".
    std::string GetLockIdentity(const std::string& mountPointAddress);
    // Creates the lock beside the document, accepts this process's own one
    // or takes over one whose holder is gone; false, after the lock message,
    // when another editor holds it. A lock held so far elsewhere is kept:
    // Release it once the new one replaces it. This PC's addresses are its
    // `networkAddresses` and loopback: the lock names the document's address
    // when it is one of them, else the first of them (loopback on a PC
    // without a network), and a lock of this host name is this PC's when it
    // names the document's address or any of them, whichever document gave
    // the address when it was written.
    bool Acquire(const std::string& documentPath, const std::string& mountPointAddress,
                 const std::vector<std::string>& networkAddresses, std::time_t now);
    // Deletes the lock file when this process holds it.
    void Release();
    // Reads address, DNS name, time and holder of a lock file.
    void Read(const std::string& lockPath);

    const std::string& FilePath() const { return filePath_; }
    const std::string& Address() const { return address_; }
    const std::string& Time() const { return time_; }
    const std::string& HostName() const { return hostName_; }

    // "%B %d %Y @ %H:%M:%S" in the C locale, followed by two blanks.
    static std::string FormatLockTime(std::time_t time);

private:
    enum class Holder
    {
        kThisProcess,
        // Its process is gone, or it names this PC and no process.
        kGone,
        kOther
    };

    Holder HolderOfFile(const std::string& identity, const std::string& documentAddress,
                        const std::vector<std::string>& ownAddresses, const std::string& ownHostName) const;
    void Hold(const std::string& identity, std::time_t now);
    bool Write(const std::string& identity, std::time_t now) const;
    bool TellLocked() const;

    std::string filePath_;
    std::string address_;
    std::string time_;
    std::string hostName_;
    std::string holderHost_;
    pid_t holderPid_ = 0;
    std::string holderStartTime_;
};
