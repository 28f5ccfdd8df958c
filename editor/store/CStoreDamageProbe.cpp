/*
 * Finds out what a damaged store has lost by opening a temporary copy, so that the examination
 * leaves the store's own files as they are. The constructor copies the folder and then either
 * probes the copy or, when copying fails, looks for the files that cannot be read. The findings
 * stay in the members. KeepOriginalsAside has to run before RepairStore, which writes the repaired
 * copy into the store folder, and ForgetOriginals removes what was kept. The copy lives as long as
 * the probe does.
 */
#include "CStoreDamageProbe.h"

#include "CStoreFolders.h"
#include "CVarcEditor.h"
#include "DSDatabase.h"
#include "DSMgr.h"
#include "PathMapping.h"
#include "ShellFolder.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

namespace
{

namespace fs = std::filesystem;

constexpr const char* kProbeOwner = "VarcStoreProbe";

// NewTemporaryFolder builds names from this and IsLeftoverCopy reads them back, so the process id
// must follow it directly.
constexpr const char* kCopyPrefix = "varc-store-probe-";

// Whether the folder is a probe's copy whose process has ended (a killed
// editor leaves it): its name carries the process id after the prefix.
bool IsLeftoverCopy(const std::string& name)
{
    if (!name.starts_with(kCopyPrefix))
        return false;
    // The conversion stops at the dash after the number: "varc-store-probe-1234-AbCdEf" gives
    // 1234.
    const pid_t owner = static_cast<pid_t>(std::atol(name.c_str() + std::strlen(kCopyPrefix)));
    // Signal 0 sends nothing and only tests for the process. ESRCH means there is none; another
    // error, such as EPERM, means that it exists under another user, and its copy stays. Zero or a
    // negative number is caught first, because kill would take it for a group of processes.
    return owner <= 0 || (kill(owner, 0) != 0 && errno == ESRCH);
}

void RemoveLeftoverCopies(const fs::path& temporary)
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(temporary, error))
        if (IsLeftoverCopy(entry.path().filename().string()))
            fs::remove_all(entry.path(), error);
}

// A new, empty folder of this process's own; empty when none could be made.
fs::path NewTemporaryFolder()
{
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    if (error)
        return {};
    RemoveLeftoverCopies(temporary);
    std::string pattern = (temporary / (kCopyPrefix + std::to_string(getpid()) + "-XXXXXX")).string();
    // Replaces the six X in place, so pattern holds the real folder name afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        return {};
    return pattern;
}

// Why the whole file cannot be read, or empty when it can.
std::string ReadFailure(const fs::path& file)
{
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return std::strerror(errno);
    // The file is read to its end because one that opens can still fail at a later block.
    std::vector<char> buffer(1 << 16);
    ssize_t got = 0;
    while ((got = ::read(descriptor, buffer.data(), buffer.size())) > 0)
    {
    }
    // Saved before the close, which may change errno.
    const int readError = got < 0 ? errno : 0;
    ::close(descriptor);
    return readError != 0 ? std::strerror(readError) : std::string();
}

} // namespace

CStoreDamageProbe::CStoreDamageProbe(const std::string& documentFolder, const std::vector<std::string>& devices,
                                     const char* storeName)
    : storeFolder_(documentFolder + storeName), copyRoot_(NewTemporaryFolder())
{
    // Without a temporary folder nothing is examined, and the findings stay empty.
    if (copyRoot_.empty())
        return;
    if (ShellFolder::CopyContents(storeFolder_, CopyOfStore().string()) == 0)
        Probe(devices);
    else
        FindUnreadableFiles(devices);
}

// The copy failed: a file that cannot be read is told with its reason; the
// devices of the document lose their data with a record file.
void CStoreDamageProbe::FindUnreadableFiles(const std::vector<std::string>& devices)
{
    std::error_code error;
    bool recordFile = false;
    for (const fs::directory_entry& file : fs::directory_iterator(ResolvePath(storeFolder_), error))
    {
        const std::string reason = file.is_directory(error) ? std::string() : ReadFailure(file.path());
        if (reason.empty())
            continue;
        unreadableFiles_.push_back(file.path().filename().string() + " (" + reason + ")");
        // One unreadable file with the store's name, whatever its extension, is enough to report
        // all devices of the document.
        recordFile = recordFile || file.path().stem() == CStoreFolders::kStoreName;
    }
    // Directory iteration has no fixed order; sorting gives the same list each time.
    std::sort(unreadableFiles_.begin(), unreadableFiles_.end());
    if (recordFile)
    {
        devices_ = devices;
        std::sort(devices_.begin(), devices_.end());
    }
}

CStoreDamageProbe::~CStoreDamageProbe()
{
    std::error_code error;
    // This form reports a failure in error instead of throwing it out of the destructor.
    if (!copyRoot_.empty())
        fs::remove_all(copyRoot_, error);
}

fs::path CStoreDamageProbe::CopyOfStore() const
{
    return copyRoot_ / CStoreFolders::kStoreName;
}

// Opening the copy repairs it as opening the store would repair the store.
void CStoreDamageProbe::Probe(const std::vector<std::string>& devices)
{
    DSMgr manager;
    manager.SetRoot(copyRoot_.string());
    const int connection = manager.OpenConnection(kProbeOwner);
    // Keeps the repair of the copy quiet, since KeepOriginalsAside prints its line later. The
    // thread's earlier setting is put back before the early return below.
    const bool tell = DSMgr::TellRepairsOnThisThread(false);
    const bool opened = connection >= 0 && manager.OpenDatabase(connection, CStoreFolders::kStoreName);
    DSMgr::TellRepairsOnThisThread(tell);
    if (!opened)
        return;
    StoreDamage damage{manager.LostObjects(connection), {}, {}};
    DSObjectRef ref;
    std::vector<DSHandle> handles;
    manager.ListObjects(connection, nullptr, handles);
    for (const DSHandle& handle : handles)
        if (manager.GetObjectInfo(connection, handle, ref))
            storedObjects_.insert(ref.name);
    // Looks in the repaired copy for each device of the document, so that one which the store no
    // longer knows is found even if it is not among the lost objects.
    for (const std::string& device : devices)
        if (!manager.FindObject(connection, device, ref))
            damage.missingDevices.insert(device);
    const std::set<std::string> catalogue(devices.begin(), devices.end());
    CStoreDamageNotice::Facts facts;
    Sort(
        damage, [&](const std::string& name) { return catalogue.count(name) > 0; },
        [&](const std::string& name)
        { return !CVarcEditor::IsStoreKey(name) && manager.FindObject(connection, name, ref); },
        facts);
    devices_ = std::move(facts.devices);
    otherObjects_ = std::move(facts.otherObjects);
    repairs_ = manager.LastRepair(connection);
}

void CStoreDamageProbe::Sort(const StoreDamage& damage, const NameTest& catalogued, const NameTest& stored,
                             CStoreDamageNotice::Facts& facts)
{
    // A set tells a device that is both missing and lost once, and gives the names sorted. With A
    // missing and A, B and L lost, where A and B are catalogued and L is stored, devices becomes A
    // and B, and otherObjects gets L. A lost name that passes neither test is dropped.
    std::set<std::string> devices = damage.missingDevices;
    for (const std::string& object : damage.lostObjects)
    {
        if (catalogued(object))
            devices.insert(object);
        else if (stored(object))
            facts.otherObjects.push_back(object);
    }
    facts.devices.assign(devices.begin(), devices.end());
}

std::string CStoreDamageProbe::KeepOriginalsAside()
{
    keptAside_ = DSDatabase::KeepFilesAsFound(storeFolder_ + "\\" + CStoreFolders::kStoreName);
    // The line the repair of the copy would have told, naming where the
    // store's own files are kept instead of the copy's.
    DSRepairReport told = repairs_;
    told.keptAside = keptAside_;
    if (told.Any())
        std::fprintf(stderr, "%s\n", told.Summary(CStoreFolders::kStoreName).c_str());
    return keptAside_;
}

void CStoreDamageProbe::ForgetOriginals()
{
    std::error_code error;
    if (!keptAside_.empty())
        fs::remove_all(ResolvePath(keptAside_), error);
    // Once the path is cleared, a second call removes nothing.
    keptAside_.clear();
}

void CStoreDamageProbe::RepairStore() const
{
    ShellFolder::CopyContents(CopyOfStore().string(), storeFolder_);
}
