// Round trip of a front-panel module reset through the real zebqj: from the
// reset frame a loopback client sends until the intensity record that ends
// zebqj's answer (clear, revision request, button map, intensity) arrives.
// Set ZEBQJ_BENCH_CONFIG to a QJ configuration text to run zebqj on the
// flash files zebqjConfig programs from it; the program's peak resident
// memory is reported either way.

#include "ZebqjBench.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using namespace zebqj_bench;

constexpr int kRoundTrips = 1000;

void BM_ModuleResetRoundTrip(benchmark::State& state)
{
    const BusPortHold portHold;
    const fs::path bin = ProgramFolder();
    char pattern[] = "/tmp/zebqj-bench-XXXXXX";
    const fs::path folder = mkdtemp(pattern);
    Launch(folder, {(bin / "zebqjConfig").string(), "ipsc", "127.0.0.1"}, true);
    if (const char* config = std::getenv("ZEBQJ_BENCH_CONFIG"))
        Launch(folder, {(bin / "zebqjConfig").string(), "program", fs::absolute(config).string()}, true);
    const pid_t zebqj = Launch(folder, {(bin / "zebqj").string()}, false);

    const std::string reset = {11, 5, 0, 1, 1, 3, '1', '.', '0', '7', 'A'};
    const std::string intensity = {11, 5, 0, 15, 1, 127, 127, 0, 0, 0, 0};
    std::vector<double> micros;
    {
        BenchBusClient client(folder / "console.txt", 48963);
        for (auto _ : state)
        {
            client.Discard();
            const auto start = Clock::now();
            client.Send(reset);
            client.ReadThrough(intensity);
            const std::chrono::duration<double> elapsed = Clock::now() - start;
            state.SetIterationTime(elapsed.count());
            micros.push_back(elapsed.count() * 1e6);
        }
    }
    const long peakKiB = PeakResidentKiB(zebqj);
    kill(zebqj, SIGTERM);
    waitpid(zebqj, nullptr, 0);
    fs::remove_all(folder);

    state.counters["median_us"] = Percentile(micros, 0.5);
    state.counters["p99_us"] = Percentile(micros, 0.99);
    state.counters["zebqj_peak_rss_KiB"] = double(peakKiB);
}

BENCHMARK(BM_ModuleResetRoundTrip)->Iterations(kRoundTrips)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
