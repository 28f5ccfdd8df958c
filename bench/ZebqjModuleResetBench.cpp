// Round trip of a front-panel module reset through the real zebqj: from the
// reset frame a loopback client sends until the intensity record that ends
// zebqj's answer (clear, revision request, button map, intensity) arrives.
// Every body of the button map is followed by a fixed pause of 5 ms. The
// reference of the same run, timed before each reset, is as many bare 5 ms
// sleeps in this process as the last answer had map bodies (five), beside a
// plain loopback TCP echo. The panel's controller link is up (the tests'
// stand-in controller answers it), so that zebqj's 3 s link retry with its
// pause inside the main loop does not land in the samples.
// Set ZEBQJ_BENCH_CONFIG to a QJ configuration text to run zebqj on the
// flash files zebqjConfig programs from it; the program's peak resident
// memory is reported either way.

#include "ControllerStandIn.h"
#include "ZebqjBench.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace zebqj_bench;

constexpr int kRoundTrips = 1000;
constexpr double kPauseAfterMapBodyUs = 5000;
constexpr int kButtonMapType = 7;
constexpr int kMapBodies = 5;

// Microseconds that count bare 5 ms sleeps take in this process.
double SleepsMicros(int count)
{
    const auto start = Clock::now();
    for (int sleep = 0; sleep < count; ++sleep)
        std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>(kPauseAfterMapBodyUs)));
    return std::chrono::duration<double>(Clock::now() - start).count() * 1e6;
}

bool IsButtonMapBody(const std::string& body)
{
    return body.size() > 1 && body[1] == kButtonMapType;
}

void BM_ModuleResetRoundTrip(benchmark::State& state)
{
    // Waits for a test run that uses the bus port instead of colliding.
    const BusPortLock portLock;
    const fs::path bin = ProgramFolder();
    char pattern[] = "/tmp/zebqj-bench-XXXXXX";
    const fs::path folder = mkdtemp(pattern);
    Launch(folder, {(bin / "zebqjConfig").string(), "ipsc", "127.0.0.1"}, true);
    if (const char* config = std::getenv("ZEBQJ_BENCH_CONFIG"))
        Launch(folder, {(bin / "zebqjConfig").string(), "program", fs::absolute(config).string()}, true);
    ControllerStandIn controller;
    SetControllerPort(folder, bin / "zebqjConfig", controller.Port());
    const pid_t zebqj = Launch(folder, {(bin / "zebqj").string()}, false);
    WaitForConsole(folder / "console.txt", "Router is UP\n");

    const std::string reset = {11, 5, 0, 1, 1, 3, '1', '.', '0', '7', 'A'};
    const std::string intensity = {11, 5, 0, 15, 1, 127, 127, 0, 0, 0, 0};
    std::vector<double> micros;
    std::vector<double> beyondPauses;
    double pausesUs = 0;
    std::vector<double> echoMicros;
    std::vector<double> sleepMicros;
    std::vector<double> beyondSleeps;
    int mapBodies = kMapBodies;
    LoopbackEcho echo;
    {
        BenchBusClient client(folder / "console.txt", 48963);
        for (auto _ : state)
        {
            client.Discard();
            echoMicros.push_back(echo.RoundTripMicros(kHeader + reset.size()));
            sleepMicros.push_back(SleepsMicros(mapBodies));
            mapBodies = 0;
            const auto start = Clock::now();
            client.Send(reset);
            client.ReadThrough(intensity, [&](const std::string& body) { mapBodies += IsButtonMapBody(body) ? 1 : 0; });
            const std::chrono::duration<double> elapsed = Clock::now() - start;
            state.SetIterationTime(elapsed.count());
            micros.push_back(elapsed.count() * 1e6);
            pausesUs = mapBodies * kPauseAfterMapBodyUs;
            beyondPauses.push_back(micros.back() - pausesUs);
            beyondSleeps.push_back(micros.back() - sleepMicros.back());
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
    state.counters["sleeps_median_us"] = Percentile(sleepMicros, 0.5);
    state.counters["median_beyond_sleeps_us"] = Percentile(beyondSleeps, 0.5);
    state.counters["echo_median_us"] = Percentile(echoMicros, 0.5);
    state.counters["zebqj_peak_rss_KiB"] = double(peakKiB);
}

BENCHMARK(BM_ModuleResetRoundTrip)->Iterations(kRoundTrips)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
