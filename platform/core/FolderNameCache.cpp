#include "FolderNameCache.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace
{

// A folder with fewer names costs less to read again than to keep.
constexpr size_t kKeptFromNames = 100;
// Folders kept at once; the one asked about least recently goes first.
constexpr size_t kKeptFolders = 64;
// Names kept at once, about 200 bytes each: a transfer folder of a few
// thousand panels fits many times over.
constexpr size_t kMostKeptNames = size_t{1} << 15;
constexpr uint32_t kNameChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR;

std::string AsciiLower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

FolderNameCache::NamesByKey ReadNames(DIR* dir)
{
    FolderNameCache::NamesByKey names;
    while (const dirent* entry = readdir(dir))
    {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names[AsciiLower(name)].insert(name);
    }
    return names;
}

size_t CountNames(const FolderNameCache::NamesByKey& names)
{
    size_t count = 0;
    for (const auto& [key, variants] : names)
        count += variants.size();
    return count;
}

std::string VariantIn(const FolderNameCache::NamesByKey& names, const std::string& name)
{
    const auto found = names.find(AsciiLower(name));
    return found == names.end() ? name : *found->second.begin();
}

// File systems that only this machine writes to, so that the kernel's
// notices tell of every change.
bool IsLocalFileSystem(int fd)
{
    struct statfs info;
    if (fstatfs(fd, &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type))
    {
    case EXT4_SUPER_MAGIC:
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC:
    case OVERLAYFS_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

} // namespace

FolderNameCache& FolderNameCache::Instance()
{
    // Never destroyed: other threads may still map paths while the process ends.
    static FolderNameCache* const cache = new FolderNameCache(kMostKeptNames);
    return *cache;
}

FolderNameCache::FolderNameCache(size_t mostKeptNames) : mostKeptNames_(mostKeptNames) {}

FolderNameCache::~FolderNameCache()
{
    // The kernel drops the watches with the descriptor.
    if (notices_ >= 0)
        close(notices_);
}

size_t FolderNameCache::KeptNames()
{
    std::lock_guard<std::mutex> guard(mutex_);
    ApplyNotices();
    return keptNames_;
}

std::string FolderNameCache::FindCaseVariant(const std::string& folder, const std::string& name)
{
    const char* path = folder.empty() ? "." : folder.c_str();
    std::lock_guard<std::mutex> guard(mutex_);
    ApplyNotices();
    struct stat info;
    if (!folders_.empty() && stat(path, &info) == 0)
    {
        const auto kept = folders_.find({info.st_dev, info.st_ino});
        if (kept != folders_.end())
        {
            kept->second.lastUse = ++uses_;
            return VariantIn(kept->second.names, name);
        }
    }
    return ReadFolder(path, name);
}

std::string FolderNameCache::ReadFolder(const char* path, const std::string& name)
{
    const int fd = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return name;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(fdopendir(fd), closedir);
    if (!dir)
    {
        close(fd);
        return name;
    }
    const NamesByKey names = ReadNames(dir.get());
    if (names.size() >= kKeptFromNames)
        Keep(dir.get());
    return VariantIn(names, name);
}

// Watches the folder first and then reads it once more, so that every
// change after that read comes as a notice.
void FolderNameCache::Keep(DIR* dir)
{
    FolderId id;
    const int watch = Watch(dirfd(dir), id);
    if (watch < 0)
        return;
    rewinddir(dir);
    NamesByKey names = ReadNames(dir);
    const size_t count = CountNames(names);
    if (count > mostKeptNames_)
    {
        inotify_rm_watch(notices_, watch);
        return;
    }
    MakeRoom(count);
    folders_[id] = Folder{std::move(names), count, watch, ++uses_};
    folderOfWatch_[watch] = id;
    keptNames_ += count;
}

// The new watch on the open folder fd, and the folder's id; -1 when it
// cannot be watched or is watched already.
int FolderNameCache::Watch(int fd, FolderId& id)
{
    struct stat info;
    if (!NoticesAvailable() || !IsLocalFileSystem(fd) || fstat(fd, &info) != 0)
        return -1;
    // Through the open folder itself, so the watch is on the folder read
    // even when its path has just been given to another one.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const int watch = inotify_add_watch(notices_, self.c_str(), kNameChanges);
    if (watch < 0 || folderOfWatch_.contains(watch))
        return -1;
    id = {info.st_dev, info.st_ino};
    return watch;
}

bool FolderNameCache::NoticesAvailable()
{
    if (!noticesTried_)
    {
        noticesTried_ = true;
        notices_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    }
    return notices_ >= 0;
}

void FolderNameCache::ApplyNotices()
{
    if (notices_ < 0)
        return;
    alignas(inotify_event) char buffer[8192];
    for (;;)
    {
        const ssize_t got = read(notices_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno != EAGAIN)
            ForgetAll();
        if (got <= 0)
            return;
        for (ssize_t at = 0; at < got;)
        {
            const auto* notice = reinterpret_cast<const inotify_event*>(buffer + at);
            ApplyNotice(*notice);
            at += static_cast<ssize_t>(sizeof(inotify_event) + notice->len);
        }
    }
}

void FolderNameCache::ApplyNotice(const inotify_event& notice)
{
    if ((notice.mask & IN_Q_OVERFLOW) != 0)
    {
        ForgetAll();
        return;
    }
    const auto watched = folderOfWatch_.find(notice.wd);
    if (watched == folderOfWatch_.end())
        return;
    const auto folder = folders_.find(watched->second);
    if ((notice.mask & IN_IGNORED) != 0)
    {
        Forget(folder);
        return;
    }
    const std::string name(notice.name, strnlen(notice.name, notice.len));
    if ((notice.mask & (IN_CREATE | IN_MOVED_TO)) != 0)
        AddName(folder->second, name);
    else
        RemoveName(folder->second, name);
}

// A folder grown past the bound may itself be forgotten here.
void FolderNameCache::AddName(Folder& folder, const std::string& name)
{
    if (!folder.names[AsciiLower(name)].insert(name).second)
        return;
    ++folder.count;
    ++keptNames_;
    while (keptNames_ > mostKeptNames_)
        ForgetLeastRecentlyUsed();
}

void FolderNameCache::RemoveName(Folder& folder, const std::string& name)
{
    const auto variants = folder.names.find(AsciiLower(name));
    if (variants == folder.names.end() || variants->second.erase(name) == 0)
        return;
    --folder.count;
    --keptNames_;
    if (variants->second.empty())
        folder.names.erase(variants);
}

// Room for one more folder of the given number of names.
void FolderNameCache::MakeRoom(size_t names)
{
    while (!folders_.empty() && (folders_.size() >= kKeptFolders || keptNames_ + names > mostKeptNames_))
        ForgetLeastRecentlyUsed();
}

void FolderNameCache::ForgetLeastRecentlyUsed()
{
    Forget(std::min_element(folders_.begin(), folders_.end(),
                            [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; }));
}

void FolderNameCache::Forget(Folders::iterator folder)
{
    keptNames_ -= folder->second.count;
    inotify_rm_watch(notices_, folder->second.watch);
    folderOfWatch_.erase(folder->second.watch);
    folders_.erase(folder);
}

void FolderNameCache::ForgetAll()
{
    while (!folders_.empty())
        Forget(folders_.begin());
}
