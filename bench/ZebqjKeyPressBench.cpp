// Key press to menu change through the real zebqj: a loopback client
// presses the key that loads another panel menu (or BACK to return), and the
// time runs until the frame that completes the redraw of the new menu. zebqj
// may send key frames at any time, so the end is found by content, not by
// silence: one untimed press into each menu first shows which keys its
// redraw draws, the last of them and what they then show; a timed press ends
// at the first frame after which that last key has been drawn again and
// every key drawn shows the menu's face. Every wait is bounded and a redraw
// that does not complete fails the run with what the keys showed.
//
// Presses come 120 ms after the last redraw and its release, as zebqj rests
// 100 ms after each pass that draws. The configuration is the panel-engine test configuration of three
// menus.
// Before each press a plain loopback TCP echo of a key frame's size is timed
// as the reference of the same run. The panel's controller link is up (the
// tests' stand-in controller answers it): without a controller zebqj
// retries the link every 3 s, and each failed attempt closes its socket with
// a 30 ms pause inside the main loop.

#include "BusTestClient.h"
#include "ControllerStandIn.h"
#include "KeyFaceBoard.h"
#include "ZebqjBench.h"
#include "ZebqjRun.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace zebqj_bench;

constexpr int kPresses = 500;
constexpr int kLoadMenuKey = 0;
constexpr int kBackKey = 9;
constexpr int kPanelKeys = 38;
// Long enough for any redraw, untimed: how long a learning press listens.
constexpr auto kLearnWindow = std::chrono::milliseconds(300);
constexpr auto kRedrawLimit = std::chrono::seconds(2);
// zebqj's menu manager rests 100 ms after each pass that draws, the one a
// release starts included, before it looks at the keys again; a press
// within that rest waits for its end. Presses come this long after the last
// redraw (and its release), so that each times an idle panel.
constexpr auto kAfterRedraw = std::chrono::milliseconds(120);

fs::path ConfigText()
{
    return fs::path(VARC_FIXTURES_DIR) / "firmware" / "panel-engine.conf";
}

std::string KeyRecord(int key, int state)
{
    return {9, 1, 50, 0, char(key), 0, char(state), char(key), 0};
}

// What a redraw into one menu draws: its keys, the last of them, and the
// face they are left with.
struct MenuFace
{
    std::set<int> keys;
    int lastKey = -1;
    KeyFaceBoard face;
};

bool SameFace(const KeyFaceBoard& live, const MenuFace& menu)
{
    for (const int key : menu.keys)
    {
        for (const int layer : {KeyFaceBoard::kFace, KeyFaceBoard::kFlash})
        {
            if (live.Lines(key, layer) != menu.face.Lines(key, layer))
                return false;
        }
    }
    return true;
}

std::string Describe(const KeyFaceBoard& board, const std::set<int>& keys)
{
    std::string text;
    for (const int key : keys)
        text += " [" + std::to_string(key) + "] " + board.Top(key);
    return text;
}

// The live face of the panel, kept from every frame zebqj sends.
class PanelWatcher
{
public:
    explicit PanelWatcher(BenchBusClient& client) : client_(client) {}

    // Reads frames until every key of the panel has been drawn, then the
    // rest of the start's frames for the learning window.
    void WaitForStartFace()
    {
        std::set<int> drawn;
        ReadFor(
            kRedrawLimit, [&](int key) { drawn.insert(key); }, [&] { return int(drawn.size()) == kPanelKeys; });
        if (int(drawn.size()) != kPanelKeys)
            throw std::runtime_error("zebqj drew " + std::to_string(drawn.size()) + " of " +
                                     std::to_string(kPanelKeys) + " keys at start");
        ReadFor(
            kLearnWindow, [](int) {}, [] { return false; });
    }

    // An untimed press into a menu, listening for the whole window.
    MenuFace Learn(int key)
    {
        MenuFace menu;
        client_.Send(KeyRecord(key, 1));
        ReadFor(
            kLearnWindow,
            [&](int drawnKey)
            {
                menu.keys.insert(drawnKey);
                menu.lastKey = drawnKey;
            },
            [] { return false; });
        client_.Send(KeyRecord(key, 0));
        if (menu.keys.empty())
            throw std::runtime_error("key " + std::to_string(key) + " redrew no key");
        menu.face = board_;
        return menu;
    }

    // A timed press: the arrival time of the frame that completes the menu.
    Clock::time_point Press(int key, const MenuFace& menu)
    {
        bool lastKeyDrawn = false;
        Clock::time_point completed{};
        client_.Send(KeyRecord(key, 1));
        ReadFor(
            kRedrawLimit, [&](int drawnKey) { lastKeyDrawn = lastKeyDrawn || drawnKey == menu.lastKey; },
            [&]
            {
                if (lastKeyDrawn && SameFace(board_, menu))
                    completed = client_.ReceivedAt();
                return completed != Clock::time_point{};
            });
        client_.Send(KeyRecord(key, 0));
        if (completed == Clock::time_point{})
            throw std::runtime_error("key " + std::to_string(key) + " did not complete the menu within " +
                                     std::to_string(kRedrawLimit.count()) + " s; the keys show" +
                                     Describe(board_, menu.keys) + " instead of" + Describe(menu.face, menu.keys));
        return completed;
    }

private:
    // Applies frames until done() holds after one, or the time is up;
    // drawn() hears the key of every text record.
    template <class Drawn, class Done>
    void ReadFor(Clock::duration limit, Drawn drawn, Done done)
    {
        const auto deadline = Clock::now() + limit;
        std::string body;
        while (client_.NextBody(body, deadline))
        {
            for (const std::string& record : BusTestClient::SplitRecords(body))
            {
                board_.Apply(record);
                if (const int key = KeyFaceBoard::KeyOf(record); key >= 0)
                    drawn(key);
            }
            if (done())
                return;
        }
    }

    BenchBusClient& client_;
    KeyFaceBoard board_;
};

struct PressTimes
{
    std::vector<double> micros;
    std::vector<double> echoMicros;
};

void TimePresses(benchmark::State& state, PressTimes& times)
{
    // Waits for a test run that uses the bus port instead of colliding.
    const BusPortLock portLock;
    ZebqjRun zebqj("zebqj-keybench");
    zebqj.Configure({"ipsc", "127.0.0.1"});
    zebqj.Configure({"program", ConfigText().string()});
    ControllerStandIn controller;
    SetControllerPort(zebqj.Folder(), ZebqjRun::ConfigProgram(), controller.Port());
    zebqj.Start();
    WaitForConsole(zebqj.Folder() / "console.txt", "Router is UP\n");

    LoopbackEcho echo;
    BenchBusClient client(zebqj.Folder() / "console.txt", 48963);
    PanelWatcher panel(client);
    client.Send({11, 5, 0, 1, 1, 3, '1', '.', '0', '7', 'A'});
    panel.WaitForStartFace();
    const MenuFace loaded = panel.Learn(kLoadMenuKey);
    const MenuFace back = panel.Learn(kBackKey);
    int press = 0;
    Clock::time_point redrawn = Clock::now();
    for (auto _ : state)
    {
        const bool load = press++ % 2 == 0;
        times.echoMicros.push_back(echo.RoundTripMicros(kHeader + KeyRecord(kLoadMenuKey, 1).size()));
        std::this_thread::sleep_until(redrawn + kAfterRedraw);
        const auto start = Clock::now();
        redrawn = panel.Press(load ? kLoadMenuKey : kBackKey, load ? loaded : back);
        const std::chrono::duration<double> elapsed = redrawn - start;
        state.SetIterationTime(elapsed.count());
        times.micros.push_back(elapsed.count() * 1e6);
    }
}

// Set when a run failed, so that the program ends with a failure.
bool failed = false;

void BM_KeyPressMenuChange(benchmark::State& state)
{
    PressTimes times;
    try
    {
        TimePresses(state, times);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "ZebqjKeyPressBench: %s\n", error.what());
        state.SkipWithError(error.what());
        failed = true;
        return;
    }
    state.counters["p50_us"] = Percentile(times.micros, 0.5);
    state.counters["p90_us"] = Percentile(times.micros, 0.9);
    state.counters["p99_us"] = Percentile(times.micros, 0.99);
    state.counters["echo_p50_us"] = Percentile(times.echoMicros, 0.5);
    state.counters["echo_p90_us"] = Percentile(times.echoMicros, 0.9);
}

BENCHMARK(BM_KeyPressMenuChange)->Iterations(kPresses)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return failed ? 1 : 0;
}
