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
    static FolderNameCache* const cache = new FolderNameCache;
    return *cache;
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
    const int fd = dirfd(dir);
    struct stat info;
    if (!NoticesAvailable() || !IsLocalFileSystem(fd) || fstat(fd, &info) != 0)
        return;
    // Through the open folder itself, so the watch is on the folder read
    // even when its path has just been given to another one.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const int watch = inotify_add_watch(notices_, self.c_str(), kNameChanges);
    if (watch < 0 || folderOfWatch_.contains(watch))
        return;
    MakeRoom();
    rewinddir(dir);
    const FolderId id{info.st_dev, info.st_ino};
    folders_[id] = Folder{ReadNames(dir), watch, ++uses_};
    folderOfWatch_[watch] = id;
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
    NamesByKey& names = folder->second.names;
    const std::string key = AsciiLower(name);
    if ((notice.mask & (IN_CREATE | IN_MOVED_TO)) != 0)
    {
        names[key].insert(name);
        return;
    }
    const auto variants = names.find(key);
    if (variants == names.end())
        return;
    variants->second.erase(name);
    if (variants->second.empty())
        names.erase(variants);
}

void FolderNameCache::MakeRoom()
{
    if (folders_.size() < kKeptFolders)
        return;
    Forget(std::min_element(folders_.begin(), folders_.end(),
                            [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; }));
}

void FolderNameCache::Forget(Folders::iterator folder)
{
    inotify_rm_watch(notices_, folder->second.watch);
    folderOfWatch_.erase(folder->second.watch);
    folders_.erase(folder);
}

void FolderNameCache::ForgetAll()
{
    while (!folders_.empty())
        Forget(folders_.begin());
}
