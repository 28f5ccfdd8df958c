#include "CDocumentLock.h"

#include "CConfNameFormatter.h"
#include "Format.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "TextFileReader.h"
#include "TextFileWriter.h"

#include <fcntl.h>
#include <locale.h>
#include <netdb.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace
{

constexpr const char* kLockedMessage =
    "The DataStore File is locked by     \nDNS Name: %s   \nIP Address: %s on   \n%s  "
    "\nLock File Location:  \n%s      ";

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
        return "127.0.0.1";
    hostName_ = name;
    return mountPointAddress;
}

bool CDocumentLock::Acquire(const std::string& documentPath, const std::string& mountPointAddress, std::time_t now)
{
    Release(mountPointAddress);
    filePath_ = CConfNameFormatter().SplitPath(documentPath, 0) + kFileName;
    const std::string identity = GetLockIdentity(mountPointAddress);
    const std::string ownHostName = hostName_;
    const int fd = open(ResolvePath(filePath_).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST)
    {
        Read(filePath_);
        if (IsOwn(identity, ownHostName))
            return true;
        ShowMessageBox(Format(kLockedMessage, hostName_.c_str(), address_.c_str(), time_.c_str(),
                              PathOnThisComputer(filePath_).c_str()),
                       MB_OK);
        return false;
    }
    if (fd < 0)
        return true;
    close(fd);
    Write(identity, now);
    return true;
}

void CDocumentLock::Release(const std::string& mountPointAddress)
{
    if (filePath_.empty())
        return;
    const std::string identity = GetLockIdentity(mountPointAddress);
    const std::string ownHostName = hostName_;
    Read(filePath_);
    if (!IsOwn(identity, ownHostName))
        return;
    const std::string path = ResolvePath(filePath_);
    chmod(path.c_str(), 0666);
    std::error_code error;
    std::filesystem::remove(path, error);
}

void CDocumentLock::Read(const std::string& lockPath)
{
    address_.clear();
    time_.clear();
    TextFileReader file;
    if (!file.Open(lockPath))
    {
        filePath_.clear();
        return;
    }
    std::string* next = nullptr;
    for (std::string line; file.ReadLine(line);)
    {
        if (next != nullptr)
            *next = line;
        next = line.find("[IP ADDRESS]") != std::string::npos  ? &address_
               : line.find("[DNS NAME]") != std::string::npos  ? &hostName_
               : line.find("[DATE TIME]") != std::string::npos ? &time_
                                                               : nullptr;
    }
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

bool CDocumentLock::IsOwn(const std::string& identity, const std::string& ownHostName) const
{
    return address_ == identity && WithoutTrailingBlanks(hostName_) == WithoutTrailingBlanks(ownHostName);
}

bool CDocumentLock::Write(const std::string& identity, std::time_t now) const
{
    TextFileWriter file;
    if (!file.Open(filePath_))
        return false;
    file.Printf("[IP ADDRESS]\n%s\n[DNS NAME]\n%s \n[DATE TIME]\n%s\n[END]\n", identity.c_str(), hostName_.c_str(),
                FormatLockTime(now).c_str());
    return file.Close();
}
