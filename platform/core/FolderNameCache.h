#pragma once

#include <dirent.h>
#include <sys/types.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

struct inotify_event;

// Finds the names of a folder that differ from a given name only in ASCII
// case. A small folder is read at every question. A large one (a transfer
// folder with a file per panel) is read once; the kernel's change notices
// for it then keep its names right, whoever creates, removes or renames
// them, so an answer is always the one a fresh read would give. Folders on
// file systems where other machines may write unnoticed, and every folder
// when the kernel gives no notices, are read at every question.
// The names kept, in all folders together, never pass a bound: the folders
// asked about least recently are read at every question again instead, so
// a folder that keeps growing costs reads, never more memory.
class FolderNameCache
{
public:
    // Names by their ASCII lower-case form, each set in byte order.
    using NamesByKey = std::unordered_map<std::string, std::set<std::string>>;

    // The one cache of the process; safe to use from any thread.
    static FolderNameCache& Instance();

    // A cache of its own that keeps at most mostKeptNames names.
    explicit FolderNameCache(size_t mostKeptNames);
    ~FolderNameCache();
    FolderNameCache(const FolderNameCache&) = delete;
    FolderNameCache& operator=(const FolderNameCache&) = delete;

    // The first name (in byte order) in folder ("" is the working folder)
    // that equals name but for ASCII case; name itself when there is none
    // or the folder cannot be read.
    std::string FindCaseVariant(const std::string& folder, const std::string& name);

    // The names kept now, in all folders together.
    size_t KeptNames();

private:
    using FolderId = std::pair<dev_t, ino_t>;
    struct Folder
    {
        NamesByKey names;
        size_t count = 0;
        int watch = -1;
        uint64_t lastUse = 0;
    };
    using Folders = std::map<FolderId, Folder>;

    void ApplyNotices();
    void ApplyNotice(const inotify_event& notice);
    void AddName(Folder& folder, const std::string& name);
    void RemoveName(Folder& folder, const std::string& name);
    std::string ReadFolder(const char* path, const std::string& name);
    void Keep(DIR* dir);
    int Watch(int fd, FolderId& id);
    bool NoticesAvailable();
    void Forget(Folders::iterator folder);
    void ForgetAll();
    void MakeRoom(size_t names);
    void ForgetLeastRecentlyUsed();

    const size_t mostKeptNames_;
    std::mutex mutex_;
    int notices_ = -1;
    bool noticesTried_ = false;
    Folders folders_;
    std::unordered_map<int, FolderId> folderOfWatch_;
    size_t keptNames_ = 0;
    uint64_t uses_ = 0;
};
