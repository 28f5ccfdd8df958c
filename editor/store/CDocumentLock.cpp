#include "CDocumentLock.h"

#include "CConfNameFormatter.h"
#include "Format.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "ProcessStatus.h"
#include "TextFileReader.h"
#include "TextFileWriter.h"

#include <fcntl.h>
#include <locale.h>
#include <netdb.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sstream>

namespace
{

constexpr const char* kLockedMessage =
    "The DataStore File is locked by     \nDNS Name: %s   \nIP Address: %s on   \n%s  "
    "\nLock File Location:  \n%s      ";
// After the seven lines: the line that the holder process's line follows.
constexpr const char* kHolderMark = "[PROCESS]";
// An address of every PC, and the only one of a PC without a network.
constexpr const char* kLoopback = "127.0.0.1";

// The host's official name; false when the host cannot be looked up.
bool LookUpHostName(std::string& name)
{
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0)
        return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_flags = AI_CANONNAME;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0 || found == nullptr)
        return false;
    name = found->ai_canonname != nullptr ? found->ai_canonname : host;
    freeaddrinfo(found);
    return true;
}

// The host as its processes know it, not looked up: a holder process is
// of this computer when it names this.
std::string ThisHostName()
{
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    return host;
}

// This PC's network addresses and loopback.
std::vector<std::string> AddressesOfThisPC(const std::vector<std::string>& networkAddresses)
{
    std::vector<std::string> addresses = networkAddresses;
    addresses.emplace_back(kLoopback);
    return addresses;
}

// The document's address where it is one of this PC's (a document made by
// File > New on a PC without a network gives the broadcast address), else
// this PC's first.
std::string AddressToName(const std::string& documentAddress, const std::vector<std::string>& ownAddresses)
{
    return std::find(ownAddresses.begin(), ownAddresses.end(), documentAddress) != ownAddresses.end()
               ? documentAddress
               : ownAddresses.front();
}

std::string WithoutTrailingBlanks(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

} // namespace

std::string CDocumentLock::GetLockIdentity(const std::string& mountPointAddress)
{
    std::string name;
    if (!LookUpHostName(name))
        return kLoopback;
    hostName_ = name;
    return mountPointAddress;
}

bool CDocumentLock::Acquire(const std::string& documentPath, const std::string& mountPointAddress,
                            const std::vector<std::string>& networkAddresses, std::time_t now)
{
    const std::vector<std::string> ownAddresses = AddressesOfThisPC(networkAddresses);
    const std::string identity = GetLockIdentity(AddressToName(mountPointAddress, ownAddresses));
    const std::string ownHostName = hostName_;
    filePath_ = CConfNameFormatter().SplitPath(documentPath, 0) + kFileName;
    const std::string path = ResolvePath(filePath_);
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0)
    {
        close(fd);
        Hold(identity, now);
        return true;
    }
    if (errno != EEXIST)
        return true;
    const std::string lockPath = filePath_;
    Read(lockPath);
    filePath_ = lockPath;
    switch (HolderOfFile(identity, mountPointAddress, ownAddresses, ownHostName))
    {
    case Holder::kThisProcess:
        return true;
    case Holder::kGone:
        hostName_ = ownHostName;
        Hold(identity, now);
        return true;
    default:
        return TellLocked();
    }
}

bool CDocumentLock::TellLocked() const
{
    ShowMessageBox(Format(kLockedMessage, hostName_.c_str(), address_.c_str(), time_.c_str(),
                          PathOnThisComputer(filePath_).c_str()),
                   MB_OK);
    return false;
}

void CDocumentLock::Release()
{
    if (filePath_.empty())
        return;
    const std::string lockPath = filePath_;
    Read(lockPath);
    if (holderPid_ != getpid() || holderStartTime_ != ProcessStatus::StartTime(getpid()) ||
        holderHost_ != ThisHostName())
        return;
    const std::string path = ResolvePath(lockPath);
    chmod(path.c_str(), 0666);
    std::error_code error;
    std::filesystem::remove(path, error);
    filePath_.clear();
}

void CDocumentLock::Read(const std::string& lockPath)
{
    address_.clear();
    time_.clear();
    holderHost_.clear();
    holderPid_ = 0;
    holderStartTime_.clear();
    TextFileReader file;
    if (!file.Open(lockPath))
    {
        filePath_.clear();
        return;
    }
    std::string holder;
    std::string* next = nullptr;
    for (std::string line; file.ReadLine(line);)
    {
        if (next != nullptr)
            *next = line;
        next = line.find("[IP ADDRESS]") != std::string::npos  ? &address_
               : line.find("[DNS NAME]") != std::string::npos  ? &hostName_
               : line.find("[DATE TIME]") != std::string::npos ? &time_
               : line.find(kHolderMark) != std::string::npos   ? &holder
                                                               : nullptr;
    }
    std::istringstream(holder) >> holderHost_ >> holderPid_ >> holderStartTime_;
}

std::string CDocumentLock::FormatLockTime(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    char text[128] = {};
    const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    strftime_l(text, sizeof text, "%B %d %Y @ %H:%M:%S", &local, cLocale);
    freelocale(cLocale);
    return std::string(text) + "  ";
}

// A lock without a holder process was written by an editor that names
// only the PC: this PC's own one is taken over, as such an editor does. A
// lock that names no one is what a kill leaves between making the file and
// writing it.
CDocumentLock::Holder CDocumentLock::HolderOfFile(const std::string& identity, const std::string& documentAddress,
                                                  const std::vector<std::string>& ownAddresses,
                                                  const std::string& ownHostName) const
{
    if (address_.empty() && time_.empty() && holderHost_.empty())
        return Holder::kGone;
    // Two PCs may carry the same host name: a lock is this PC's only when
    // it names this PC's address too.
    const bool thisAddress = address_ == identity || address_ == documentAddress ||
                             std::find(ownAddresses.begin(), ownAddresses.end(), address_) != ownAddresses.end();
    if (holderHost_.empty())
        return thisAddress && WithoutTrailingBlanks(hostName_) == WithoutTrailingBlanks(ownHostName) ? Holder::kGone
                                                                                                     : Holder::kOther;
    if (holderHost_ != ThisHostName())
        return Holder::kOther;
    if (holderPid_ == getpid() && holderStartTime_ == ProcessStatus::StartTime(getpid()))
        return Holder::kThisProcess;
    if (!thisAddress)
        return Holder::kOther;
    return ProcessStatus::RunsSince(holderPid_, holderStartTime_) ? Holder::kOther : Holder::kGone;
}

// A lock the disk cannot hold (a full disk) is not left half written, where
// it would shut every editor out of the folder, this one too: the folder is
// then held by no lock, as one where no lock file can be made.
void CDocumentLock::Hold(const std::string& identity, std::time_t now)
{
    if (Write(identity, now))
        return;
    std::error_code error;
    std::filesystem::remove(ResolvePath(filePath_), error);
    filePath_.clear();
}

bool CDocumentLock::Write(const std::string& identity, std::time_t now) const
{
    TextFileWriter file;
    if (!file.Open(filePath_))
        return false;
    file.Printf("[IP ADDRESS]\n%s\n[DNS NAME]\n%s \n[DATE TIME]\n%s\n[END]\n%s\n%s %d %s\n", identity.c_str(),
                hostName_.c_str(), FormatLockTime(now).c_str(), kHolderMark, ThisHostName().c_str(),
                static_cast<int>(getpid()), ProcessStatus::StartTime(getpid()).c_str());
    return file.Close();
}
