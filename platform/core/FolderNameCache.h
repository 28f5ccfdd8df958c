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
class FolderNameCache
{
public:
    // Names by their ASCII lower-case form, each set in byte order.
    using NamesByKey = std::unordered_map<std::string, std::set<std::string>>;

    // The one cache of the process; safe to use from any thread.
    static FolderNameCache& Instance();

    // The first name (in byte order) in folder ("" is the working folder)
    // that equals name but for ASCII case; name itself when there is none
    // or the folder cannot be read.
    std::string FindCaseVariant(const std::string& folder, const std::string& name);

private:
    using FolderId = std::pair<dev_t, ino_t>;
    struct Folder
    {
        NamesByKey names;
        int watch = -1;
        uint64_t lastUse = 0;
    };
    using Folders = std::map<FolderId, Folder>;

    FolderNameCache() = default;
    void ApplyNotices();
    void ApplyNotice(const inotify_event& notice);
    std::string ReadFolder(const char* path, const std::string& name);
    void Keep(DIR* dir);
    bool NoticesAvailable();
    void Forget(Folders::iterator folder);
    void ForgetAll();
    void MakeRoom();

    std::mutex mutex_;
    int notices_ = -1;
    bool noticesTried_ = false;
    Folders folders_;
    std::unordered_map<int, FolderId> folderOfWatch_;
    uint64_t uses_ = 0;
};
