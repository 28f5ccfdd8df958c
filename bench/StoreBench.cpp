// Writes 2,000 objects of 8 KB through the data-store manager, closes the
// store, reopens it and reads every object back; the same bytes written and
// read as 2,000 plain files give the reference in the same run.
#include "DSMgr.h"
#include "HostAllocator.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{

constexpr int kObjects = 2000;
constexpr size_t kObjectSize = 8 * 1024;
const std::string kOwner = "Varc";

std::string ObjectBytes(int n)
{
    std::string bytes(kObjectSize, ' ');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char('A' + (i * 7 + size_t(n)) % 26);
    return bytes;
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
        std::string bytes = ObjectBytes(n);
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

// Reports the write and the read phase apart, as milliseconds per run.
void BM_DataStoreWriteReopenRead(benchmark::State& state)
{
    double writing = 0;
    double reading = 0;
    for (auto _ : state)
    {
        ScratchFolder folder;
        std::string root = folder.Path().string();
        Clock::time_point start = Clock::now();
        WriteThroughStore(root);
        writing += MillisecondsSince(start);
        start = Clock::now();
        size_t total = ReadThroughStore(root);
        reading += MillisecondsSince(start);
        if (total != kObjects * kObjectSize)
            std::abort();
    }
    state.counters["write_ms"] = benchmark::Counter(writing, benchmark::Counter::kAvgIterations);
    state.counters["read_ms"] = benchmark::Counter(reading, benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(int64_t(state.iterations()) * 2 * kObjects * int64_t(kObjectSize));
}

void BM_PlainFilesWriteRead(benchmark::State& state)
{
    double writing = 0;
    double reading = 0;
    for (auto _ : state)
    {
        ScratchFolder folder;
        Clock::time_point start = Clock::now();
        for (int n = 0; n < kObjects; ++n)
        {
            std::ofstream out(folder.Path() / ObjectName(n), std::ios::binary);
            std::string bytes = ObjectBytes(n);
            out.write(bytes.data(), std::streamsize(bytes.size()));
        }
        writing += MillisecondsSince(start);
        start = Clock::now();
        size_t total = 0;
        for (int n = 0; n < kObjects; ++n)
        {
            std::ifstream in(folder.Path() / ObjectName(n), std::ios::binary);
            std::string bytes(kObjectSize, '\0');
            in.read(bytes.data(), std::streamsize(bytes.size()));
            total += size_t(in.gcount());
        }
        reading += MillisecondsSince(start);
        if (total != kObjects * kObjectSize)
            std::abort();
    }
    state.counters["write_ms"] = benchmark::Counter(writing, benchmark::Counter::kAvgIterations);
    state.counters["read_ms"] = benchmark::Counter(reading, benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(int64_t(state.iterations()) * 2 * kObjects * int64_t(kObjectSize));
}

} // namespace

BENCHMARK(BM_DataStoreWriteReopenRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainFilesWriteRead)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
