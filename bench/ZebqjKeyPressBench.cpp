// Key press to menu change through the real zebqj: a loopback client
// presses the key that loads another panel menu (or BACK to return), and the
// time runs until the last frame with a key record of the changed menu has
// come back (the redraw is over once nothing more arrives for a while). The
// configuration is the panel-engine test configuration of three menus; the
// client waits for each change to finish drawing before the next press, so
// the key queue never overflows. Before each press a plain loopback TCP echo
// of a key frame's size is timed as the reference of the same run. The
// panel's controller link is up (the tests' stand-in controller answers it):
// without a controller zebqj retries the link every 3 s, and each failed
// attempt closes its socket with a 30 ms pause inside the main loop.

#include "ControllerStandIn.h"
#include "ZebqjBench.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace zebqj_bench;

constexpr int kPresses = 1000;
constexpr int kLoadMenuKey = 0;
constexpr int kBackKey = 9;
constexpr int kQuietMs = 150;

fs::path ConfigText()
{
    return fs::path(VARC_FIXTURES_DIR) / "firmware" / "panel-engine.conf";
}

std::string KeyRecord(int key, int state)
{
    return {9, 1, 50, 0, char(key), 0, char(state), char(key), 0};
}

// A frame that carries a key's colour or text.
bool HasKeyRecord(const std::string& body)
{
    for (size_t at = 0; at + 1 < body.size() && body[at] != 0; at += uint8_t(body[at]))
    {
        const int type = uint8_t(body[at + 1]);
        if (type == 64 || type == 65 || type == 66 || type == 68)
            return true;
    }
    return false;
}

// Waits until nothing has arrived for a while.
void WaitQuiet(BenchBusClient& client)
{
    for (;;)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(kQuietMs));
        if (!client.DiscardAny())
            return;
    }
}

void BM_KeyPressMenuChange(benchmark::State& state)
{
    // Waits for a test run that uses the bus port instead of colliding.
    const BusPortLock portLock;
    const fs::path bin = ProgramFolder();
    char pattern[] = "/tmp/zebqj-keybench-XXXXXX";
    const fs::path folder = mkdtemp(pattern);
    Launch(folder, {(bin / "zebqjConfig").string(), "ipsc", "127.0.0.1"}, true);
    Launch(folder, {(bin / "zebqjConfig").string(), "program", ConfigText().string()}, true);
    ControllerStandIn controller;
    SetControllerPort(folder, bin / "zebqjConfig", controller.Port());
    const pid_t zebqj = Launch(folder, {(bin / "zebqj").string()}, false);
    WaitForConsole(folder / "console.txt", "Router is UP\n");

    std::vector<double> micros;
    std::vector<double> echoMicros;
    LoopbackEcho echo;
    {
        BenchBusClient client(folder / "console.txt", 48963);
        client.Send({11, 5, 0, 1, 1, 3, '1', '.', '0', '7', 'A'});
        WaitQuiet(client);
        int press = 0;
        for (auto _ : state)
        {
            const int key = press++ % 2 == 0 ? kLoadMenuKey : kBackKey;
            echoMicros.push_back(echo.RoundTripMicros(kHeader + KeyRecord(key, 1).size()));
            const auto start = Clock::now();
            client.Send(KeyRecord(key, 1));
            const std::chrono::duration<double> elapsed = client.LastFrameBeforeQuiet(kQuietMs, HasKeyRecord) - start;
            if (elapsed.count() <= 0)
            {
                state.SkipWithError("the key press drew no menu");
                break;
            }
            state.SetIterationTime(elapsed.count());
            micros.push_back(elapsed.count() * 1e6);
            client.Send(KeyRecord(key, 0));
            WaitQuiet(client);
        }
    }
    kill(zebqj, SIGTERM);
    waitpid(zebqj, nullptr, 0);
    fs::remove_all(folder);

    state.counters["median_us"] = Percentile(micros, 0.5);
    state.counters["p99_us"] = Percentile(micros, 0.99);
    state.counters["echo_median_us"] = Percentile(echoMicros, 0.5);
    state.counters["echo_p99_us"] = Percentile(echoMicros, 0.99);
}

BENCHMARK(BM_KeyPressMenuChange)->Iterations(kPresses)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
