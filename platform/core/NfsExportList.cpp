#include "NfsExportList.h"

#include <nfsc/libnfs.h>
#include <nfsc/libnfs-raw.h>
#include <nfsc/libnfs-raw-mount.h>

#include <poll.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{

struct ExportQuery
{
    bool done = false;
    std::optional<std::vector<std::string>> folders;
};

// The library's decoder packs the list at 4-byte alignment, so each record
// is copied out before it is read.
template <typename Record>
Record CopyOut(const void* packed)
{
    Record record;
    std::memcpy(&record, packed, sizeof record);
    return record;
}

// The list belongs to the library and is freed after the call: it is
// copied here.
void OnExports(rpc_context*, int status, void* data, void* queryData)
{
    auto* query = static_cast<ExportQuery*>(queryData);
    query->done = true;
    if (status != RPC_STATUS_SUCCESS)
        return;
    query->folders.emplace();
    for (exports next = CopyOut<exports>(data); next != nullptr;)
    {
        const auto node = CopyOut<exportnode>(next);
        query->folders->emplace_back(node.ex_dir != nullptr ? node.ex_dir : "");
        next = node.ex_next;
    }
}

// Serves the context's socket until the answer came, the connection failed
// or the time is up.
void ServeUntilDone(rpc_context* rpc, const ExportQuery& query, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!query.done)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return;
        pollfd socket{rpc_get_fd(rpc), static_cast<short>(rpc_which_events(rpc)), 0};
        if (poll(&socket, 1, static_cast<int>(left.count())) < 0 || rpc_service(rpc, socket.revents) < 0)
            return;
    }
}

} // namespace

std::optional<std::vector<std::string>> NfsExportList::Query(const std::string& address,
                                                             std::chrono::milliseconds timeout)
{
    // The context goes first: its end cancels a pending call, which the
    // query still hears.
    ExportQuery query;
    const std::unique_ptr<rpc_context, void (*)(rpc_context*)> rpc(rpc_init_context(), &rpc_destroy_context);
    if (rpc == nullptr || mount_getexports_async(rpc.get(), address.c_str(), &OnExports, &query) != 0)
        return std::nullopt;
    ServeUntilDone(rpc.get(), query, timeout);
    return query.folders;
}

std::optional<uint64_t> NfsExportList::FileNumber(const std::string& address, const std::string& exportPath,
                                                  const std::string& path, std::chrono::milliseconds timeout)
{
    constexpr int kNfsVersion = 3;
    constexpr int kWholeSecond = 1000;
    const std::unique_ptr<nfs_context, void (*)(nfs_context*)> nfs(nfs_init_context(), &nfs_destroy_context);
    if (nfs == nullptr)
        return std::nullopt;
    const auto seconds = std::max<std::chrono::milliseconds::rep>(1, timeout.count() / kWholeSecond);
    nfs_set_timeout(nfs.get(), static_cast<int>(seconds * kWholeSecond));
    nfs_set_version(nfs.get(), kNfsVersion);
    nfs_stat_64 attributes{};
    if (nfs_mount(nfs.get(), address.c_str(), exportPath.c_str()) != 0 ||
        nfs_stat64(nfs.get(), path.c_str(), &attributes) != 0)
        return std::nullopt;
    return attributes.nfs_ino;
}
