// Round trip of a front-panel module reset through the real zebqj: from the
// reset frame a loopback client sends until the intensity record that ends
// zebqj's answer (clear, revision request, button map, intensity) arrives.
// Every body of the button map is followed by a fixed pause of 5 ms; the
// benchmark counts those bodies and reports the pauses and the median time
// beyond them, with a plain loopback TCP echo timed before each reset as the
// reference of the same run.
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
constexpr double kPauseAfterMapBodyUs = 5000;
constexpr int kButtonMapType = 7;

bool IsButtonMapBody(const std::string& body)
{
    return body.size() > 1 && body[1] == kButtonMapType;
}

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
    std::vector<double> beyondPauses;
    double pausesUs = 0;
    std::vector<double> echoMicros;
    LoopbackEcho echo;
    {
        BenchBusClient client(folder / "console.txt", 48963);
        for (auto _ : state)
        {
            client.Discard();
            echoMicros.push_back(echo.RoundTripMicros(kHeader + reset.size()));
            int mapBodies = 0;
            const auto start = Clock::now();
            client.Send(reset);
            client.ReadThrough(intensity, [&](const std::string& body) { mapBodies += IsButtonMapBody(body) ? 1 : 0; });
            const std::chrono::duration<double> elapsed = Clock::now() - start;
            state.SetIterationTime(elapsed.count());
            micros.push_back(elapsed.count() * 1e6);
            pausesUs = mapBodies * kPauseAfterMapBodyUs;
            beyondPauses.push_back(micros.back() - pausesUs);
        }
    }
    const long peakKiB = PeakResidentKiB(zebqj);
    kill(zebqj, SIGTERM);
    waitpid(zebqj, nullptr, 0);
    fs::remove_all(folder);

    state.counters["median_us"] = Percentile(micros, 0.5);
    state.counters["p99_us"] = Percentile(micros, 0.99);
    state.counters["pauses_us"] = pausesUs;
    state.counters["median_beyond_pauses_us"] = Percentile(beyondPauses, 0.5);
    state.counters["echo_median_us"] = Percentile(echoMicros, 0.5);
    state.counters["zebqj_peak_rss_KiB"] = double(peakKiB);
}

BENCHMARK(BM_ModuleResetRoundTrip)->Iterations(kRoundTrips)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
