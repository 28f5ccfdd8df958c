// Writes 2,000 objects of 8 KB through the data-store manager, closes the
// store, reopens it and reads every object back; the same bytes written and
// read as 2,000 plain files give the reference in the same iteration, and
// "ratio" is the store's time over the reference's. A second benchmark
// opens the same store again and again: the open checks every block's
// checksum, folded where the processor can (argument 0) or with zlib's
// tables (argument 1), which shows what the folding saves.
#include "Crc32.h"
#include "DSMgr.h"
#include "HostAllocator.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

constexpr int kObjects = 2000;
constexpr size_t kObjectSize = 8 * 1024;
const std::string kOwner = "Varc";

// The objects' bytes, made once so that neither measurement counts making them.
const std::string& ObjectBytes(int n)
{
    static const std::vector<std::string> objects = []
    {
        std::vector<std::string> all(kObjects, std::string(kObjectSize, ' '));
        for (int k = 0; k < kObjects; ++k)
            for (size_t i = 0; i < kObjectSize; ++i)
                all[size_t(k)][i] = char('A' + (i * 7 + size_t(k)) % 26);
        return all;
    }();
    return objects[size_t(n)];
}

std::string ObjectName(int n)
{
    return "PANEL" + std::to_string(n);
}

class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "varc-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path_ = pattern;
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

int OpenStore(DSMgr& mgr, const std::string& root)
{
    mgr.SetRoot(root);
    int id = mgr.OpenConnection("bench");
    if (id < 0 || !mgr.OpenDatabase(id, "varcdatastore"))
        std::abort();
    return id;
}

void WriteThroughStore(const std::string& root)
{
    DSMgr mgr;
    int id = OpenStore(mgr, root);
    for (int n = 0; n < kObjects; ++n)
    {
        DSObjectRef ref{DSHandle{}, 2, "kor32", ObjectName(n)};
        const std::string& bytes = ObjectBytes(n);
        if (!mgr.AddObject(id, 1, kOwner, ref) ||
            !mgr.DSUpdateObj(id, 1, kOwner, ref.handle, reinterpret_cast<const uint8_t*>(bytes.data()),
                             int32_t(bytes.size()), ref.name))
            std::abort();
    }
}

size_t ReadThroughStore(const std::string& root)
{
    DSMgr mgr;
    int id = OpenStore(mgr, root);
    size_t total = 0;
    for (int n = 0; n < kObjects; ++n)
    {
        DSObjectRef ref;
        uint8_t* buffer = nullptr;
        uint32_t length = 0;
        if (!mgr.FindObject(id, ObjectName(n), ref) || !mgr.ReadObjectData(id, ref.handle, buffer, length))
            std::abort();
        total += length;
        HostFree(buffer);
    }
    return total;
}

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct PhaseTimes
{
    double write = 0;
    double read = 0;
};

PhaseTimes ThroughStore(const std::string& root)
{
    PhaseTimes times;
    Clock::time_point start = Clock::now();
    WriteThroughStore(root);
    times.write = MillisecondsSince(start);
    start = Clock::now();
    size_t total = ReadThroughStore(root);
    times.read = MillisecondsSince(start);
    if (total != kObjects * kObjectSize)
        std::abort();
    return times;
}

// The reference: the same bytes as one plain file per object, not synced
// either.
PhaseTimes ThroughPlainFiles(const std::filesystem::path& folder)
{
    PhaseTimes times;
    Clock::time_point start = Clock::now();
    for (int n = 0; n < kObjects; ++n)
    {
        std::ofstream out(folder / ObjectName(n), std::ios::binary);
        const std::string& bytes = ObjectBytes(n);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    times.write = MillisecondsSince(start);
    start = Clock::now();
    size_t total = 0;
    for (int n = 0; n < kObjects; ++n)
    {
        std::ifstream in(folder / ObjectName(n), std::ios::binary);
        std::string bytes(kObjectSize, '\0');
        in.read(bytes.data(), std::streamsize(bytes.size()));
        total += size_t(in.gcount());
    }
    times.read = MillisecondsSince(start);
    if (total != kObjects * kObjectSize)
        std::abort();
    return times;
}

// Each iteration measures the plain files and the store one after the other,
// taking turns at going first, so that the ratio holds on a loaded machine.
// Milliseconds per iteration.
void BM_DataStoreWriteReopenRead(benchmark::State& state)
{
    PhaseTimes store;
    PhaseTimes plain;
    bool plainFirst = true;
    for (auto _ : state)
    {
        ScratchFolder plainFolder;
        ScratchFolder storeFolder;
        PhaseTimes reference;
        PhaseTimes measured;
        if (plainFirst)
            reference = ThroughPlainFiles(plainFolder.Path());
        measured = ThroughStore(storeFolder.Path().string());
        if (!plainFirst)
            reference = ThroughPlainFiles(plainFolder.Path());
        plainFirst = !plainFirst;
        plain.write += reference.write;
        plain.read += reference.read;
        store.write += measured.write;
        store.read += measured.read;
    }
    using benchmark::Counter;
    state.counters["write_ms"] = Counter(store.write, Counter::kAvgIterations);
    state.counters["read_ms"] = Counter(store.read, Counter::kAvgIterations);
    state.counters["plain_write_ms"] = Counter(plain.write, Counter::kAvgIterations);
    state.counters["plain_read_ms"] = Counter(plain.read, Counter::kAvgIterations);
    state.counters["ratio"] = (store.write + store.read) / (plain.write + plain.read);
    state.SetBytesProcessed(int64_t(state.iterations()) * 2 * kObjects * int64_t(kObjectSize));
}

void BM_DataStoreReopen(benchmark::State& state)
{
    ScratchFolder storeFolder;
    WriteThroughStore(storeFolder.Path().string());
    Crc32::KeepTables(state.range(0) == 1);
    for (auto _ : state)
    {
        DSMgr mgr;
        OpenStore(mgr, storeFolder.Path().string());
    }
    Crc32::KeepTables(false);
}

} // namespace

BENCHMARK(BM_DataStoreWriteReopenRead)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_DataStoreReopen)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1)->Iterations(40);

BENCHMARK_MAIN();
