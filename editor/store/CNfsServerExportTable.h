#pragma once

#include <string>
#include <vector>

// What the NFS servers of this PC say they export, from their own tables:
// the kernel server's export table and the configurations of the running
// userspace servers. The editor asks them when it cannot look through an
// export itself: an export limited to the controller's address is not
// offered to this PC, and one that asks for a privileged port refuses the
// mount of an editor run by a normal user.
class CNfsServerExportTable
{
public:
    // One folder that a server exports, the path under which clients
    // mount it, and the clients it lets in. The port option is known from
    // the kernel's table only.
    struct Entry
    {
        std::string folder;
        std::string mountPath;
        std::vector<std::string> clients;
        bool secure = false;
    };

    enum class Holder
    {
        Unknown,
        ThisFolder,
        AnotherFolder
    };

    // Which folder the tables export under a mount path; the entry that
    // says so when one does.
    struct Answer
    {
        Holder holder = Holder::Unknown;
        Entry entry;
    };

    static constexpr const char* kKernelTable = "/var/lib/nfs/etab";

    // The kernel's table: a line per folder and client, the folder (its
    // blanks and other special characters as "\" and three octal digits),
    // a tab, then the client with its options in brackets. A folder is
    // mounted by its own path. What cannot be read is left out.
    static std::vector<Entry> ReadKernelTable(const std::string& path);
    // The kernel's table, where the kernel's own server answers, and those
    // of the userspace servers of this PC's network.
    static std::vector<Entry> OfThisPc();
    // The folder (a folder on this PC) exported under the mount path: the
    // folder itself, reached by whatever path, wins over another.
    static Answer Find(const std::vector<Entry>& entries, const std::string& folder, const std::string& mountPath);
};
