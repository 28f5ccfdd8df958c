// Writes and re-reads the controller text of a maximal model: 16 routers,
// 16 levels, 3072 sources and 3072 destinations in 64 groups of each kind.
// The reference is the tokenizer pass over the same bytes, measured in the
// same run: BM_WriteReadToTokenize times write, read, tokenize and a memchr
// pass over the same bytes side by side (processor time of the thread) and
// reports write + read as a multiple of the tokenize time and of the memchr
// time, with the write and the read apart. A read that does not give back
// every device ends the program with an error.
#include "CBufferMgr.h"
#include "CJR4Editor.h"
#include "Format.h"
#include "MaximalControllerModel.h"
#include "TokenizeText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace
{
using bench_model::BuildMaximalModel;

void WriteModel(CJR4Editor& model, CBufferMgr& buffer)
{
    buffer.BeginTransfer(CBufferMgr::write);
    model.WriteConfig(buffer);
    buffer.EndTransfer(0);
}

void CheckReread(const CJR4Editor& reread);

void BM_WriteMaximalText(benchmark::State& state)
{
    CJR4Editor model;
    BuildMaximalModel(model);
    CBufferMgr buffer;
    for (auto _ : state)
    {
        WriteModel(model, buffer);
    }
    state.counters["bytes"] = buffer.GetByteCount();
}

void BM_ReadMaximalText(benchmark::State& state)
{
    CJR4Editor model;
    BuildMaximalModel(model);
    CBufferMgr buffer;
    WriteModel(model, buffer);
    CJR4Editor reread;
    for (auto _ : state)
    {
        reread.ParseConfig(buffer);
    }
    CheckReread(reread);
    state.counters["sources"] = reread.Sources().GetUsedCount();
    state.counters["destinations"] = reread.Destinations().GetUsedCount();
}

void BM_TokenizeMaximalText(benchmark::State& state)
{
    CJR4Editor model;
    BuildMaximalModel(model);
    CBufferMgr buffer;
    WriteModel(model, buffer);
    long fields = 0;
    for (auto _ : state)
    {
        fields = bench_text::TokenizeText(buffer);
    }
    state.counters["fields"] = static_cast<double>(fields);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double ThreadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The processor time of this thread: on a loaded machine the wall clock
// also counts the time other programs had the core.
template <class Step>
double MillisecondsOf(Step step)
{
    const double start = ThreadCpuMilliseconds();
    step();
    return ThreadCpuMilliseconds() - start;
}

// One pass of memchr over the text's bytes, counting its lines: the
// lowest cost of looking at every byte once.
long CountLines(const std::string& bytes)
{
    long lines = 0;
    for (const char* at = bytes.data();
         (at = static_cast<const char*>(
              std::memchr(at, '\n', static_cast<size_t>(bytes.data() + bytes.size() - at)))) != nullptr;
         ++at)
        ++lines;
    return lines;
}

std::string BytesOf(CBufferMgr& buffer)
{
    buffer.BeginTransfer(CBufferMgr::read);
    std::string bytes(buffer.GetContiguousCopy(), static_cast<size_t>(buffer.GetByteCount()));
    buffer.EndTransfer(0);
    return bytes;
}

// The re-read model must hold every device of the written one.
void CheckReread(const CJR4Editor& reread)
{
    if (reread.Sources().GetUsedCount() == bench_model::kDevices &&
        reread.Destinations().GetUsedCount() == bench_model::kDevices)
        return;
    std::fprintf(stderr, "JR4TextBench: the text read back holds %d sources and %d destinations, not %d each\n",
                 reread.Sources().GetUsedCount(), reread.Destinations().GetUsedCount(), bench_model::kDevices);
    std::exit(1);
}

void BM_WriteReadToTokenize(benchmark::State& state)
{
    CJR4Editor model;
    BuildMaximalModel(model);
    CBufferMgr buffer;
    CJR4Editor reread;
    std::vector<double> writes;
    std::vector<double> reads;
    std::vector<double> writeRead;
    std::vector<double> tokenize;
    std::vector<double> scan;
    for (auto _ : state)
    {
        const double write = MillisecondsOf([&] { WriteModel(model, buffer); });
        const double read = MillisecondsOf([&] { reread.ParseConfig(buffer); });
        tokenize.push_back(MillisecondsOf([&] { bench_text::TokenizeText(buffer); }));
        const std::string bytes = BytesOf(buffer);
        scan.push_back(MillisecondsOf([&] { benchmark::DoNotOptimize(CountLines(bytes)); }));
        writes.push_back(write);
        reads.push_back(read);
        writeRead.push_back(write + read);
        state.SetIterationTime((write + read) / 1000.0);
    }
    CheckReread(reread);
    state.counters["write_ms"] = Median(writes);
    state.counters["read_ms"] = Median(reads);
    state.counters["write_read_ms"] = Median(writeRead);
    state.counters["tokenize_ms"] = Median(tokenize);
    state.counters["memchr_ms"] = Median(scan);
    state.counters["ratio"] = Median(writeRead) / Median(tokenize);
    state.counters["ratio_to_memchr"] = Median(writeRead) / Median(scan);
}
} // namespace

BENCHMARK(BM_WriteMaximalText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMaximalText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TokenizeMaximalText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteReadToTokenize)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
