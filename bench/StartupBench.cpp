// Times VarcV4's start-up offscreen, from the start of its process to the
// main window shown and the event loop idle (nothing left to handle), on the
// sample installation and on the largest one (a controller with 3072
// sources and 3072 destinations and 500 KOR-32 panels), with the process's
// peak resident memory at that moment. A second measure opens, saves and
// closes the largest document through the main window's File > Open (its
// file dialog answered) and File > Save, and the window's closing.
//
// Each start is a process of its own: this program started again with
// "--start <document>" or "--open-save-close <document>", running the
// program's own parts as main() does (the panel editors, the dialogs, the
// application and its shell) and reporting on its standard output. The
// reference is the same process started with "--bare": a Qt application
// that shows an empty main window, so that the figure shows what the
// editor adds to loading the libraries and starting Qt. A start that does
// not reach an idle window, or an open or save that does not leave the
// document in the main window, ends the program with an error.
//
// A third measure leaves the overview alone, or opens a KOR-32 panel from
// it, as a double click on its icon does, and reports the processor time
// the editor (all its threads) takes over five seconds with nothing done,
// in per cent of one core, and how often its busiest thread woke; every
// thread's wakes go to the standard error. VARC_IDLE_WATCH_SECONDS in the
// environment watches for that many seconds instead (the wake count of
// scripts/idle-wakes.sh).
//
// The editor starts its NFS server for the transfer folder as it does for
// a user, so the program runs in a private network namespace (as root, like
// the NFS tests) where the server's fixed ports are free and nothing leaves
// the machine. Each start also reports when the folder was served; a start
// whose server does not serve it ends the program with an error.
#include "CMainFrame.h"
#include "CQvlDataStore.h"
#include "CQtDialogService.h"
#include "CSampleInstallation.h"
#include "CSingleDocTemplate.h"
#include "CVarcDoc.h"
#include "CVarcAppData.h"
#include "CVarcProgram.h"
#include "CStandardButtons.h"
#include "CWorkingView.h"
#include "Format.h"
#include "LargestInstallation.h"
#include "PrivateNetworkNamespace.h"
#include "ThreadSleepCounts.h"

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kLongestStartMs = 60000;
constexpr int kPanelOpenMs = 10000;
constexpr int kIdleSettlingMs = 1000;
constexpr int kIdleWatchedSeconds = 5;
// The main window as large as a user's screen has it.
constexpr QSize kWindowSize(1280, 1000);

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "StartupBench: %s\n", what.c_str());
    std::exit(1);
}

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int IdleWatchedMs()
{
    const char* seconds = std::getenv("VARC_IDLE_WATCH_SECONDS");
    const int asked = seconds == nullptr ? 0 : std::atoi(seconds);
    return 1000 * (asked > 0 ? asked : kIdleWatchedSeconds);
}

// ---- the child: the editor's own start in this process -------------------

long PeakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6));
    return -1;
}

void Report(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Calls done once, the first time the event loop has nothing left to do.
void WhenIdle(const std::function<void()>& done)
{
    auto* dispatcher = QAbstractEventDispatcher::instance();
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock,
                                   [connection, done]
                                   {
                                       QObject::disconnect(*connection);
                                       QTimer::singleShot(0, done);
                                   });
}

QAction* MenuItem(QMainWindow& window, int id)
{
    for (QAction* action : window.findChildren<QAction*>())
        if (action->data().toInt() == id)
            return action;
    Fail(Format("the main window has no menu item %d", id));
}

// File > Open with the document chosen in the file dialog, as a user does.
void OpenThroughFileDialog(QMainWindow& window, const std::string& document)
{
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout,
                     [&document]
                     {
                         if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                         {
                             dialog->selectFile(QString::fromStdString(document));
                             static_cast<QDialog*>(dialog)->accept();
                         }
                     });
    chooser.start(1);
    MenuItem(window, CSingleDocTemplate::kFileOpen)->trigger();
}

void CheckOpened(const std::string& document)
{
    CVarcDoc* opened = CVarcDoc::TheDocument();
    if (opened == nullptr || fs::path(opened->GetPathName()) != fs::path(document) ||
        opened->dataStore.GetDeviceCount() < bench_model::kPanels)
        Fail("the main window does not show " + document);
}

void OpenSaveClose(CVarcProgram& program, const std::string& document)
{
    QMainWindow& window = *program.Shell().MainWindow();
    auto start = Clock::now();
    OpenThroughFileDialog(window, document);
    QApplication::processEvents();
    Report(Format("open %.3f", MillisecondsSince(start)));
    CheckOpened(document);
    const auto written = fs::last_write_time(document);
    start = Clock::now();
    MenuItem(window, CSingleDocTemplate::kFileSave)->trigger();
    Report(Format("save %.3f", MillisecondsSince(start)));
    if (fs::last_write_time(document) == written || CVarcDoc::TheDocument()->IsModified())
        Fail("File > Save did not write " + document);
    start = Clock::now();
    program.Shell().CloseForExit();
    QApplication::processEvents();
    Report(Format("close %.3f", MillisecondsSince(start)));
}

// Runs the event loop for the time, or until the condition holds when one
// is given; whether it holds.
bool RunEventLoop(int milliseconds, const std::function<bool()>& done = {})
{
    QEventLoop loop;
    QTimer check;
    if (done)
    {
        QObject::connect(&check, &QTimer::timeout,
                         [&]
                         {
                             if (done())
                                 loop.quit();
                         });
        check.start(10);
    }
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return done && done();
}

double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time)
    {
        return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A double click on the panel's icon in the overview, as the user opens it,
// once the overview shows the icon.
void OpenPanelFromOverview(CVarcProgram& program, const std::string& panel)
{
    auto* frame = dynamic_cast<CMainFrame*>(program.Shell().MainWindow());
    if (frame == nullptr || CVarcDoc::TheDocument() == nullptr)
        Fail("no main window");
    frame->resize(kWindowSize);
    CWorkingView& view = frame->WorkingView();
    view.update();
    DeviceRect icon;
    const auto iconShown = [&icon, &panel]
    {
        return CVarcDoc::TheDocument()->dataStore.GetDeviceRect(panel, icon) && icon.right > icon.left;
    };
    if (!RunEventLoop(kPanelOpenMs, iconShown))
        Fail("the overview does not show " + panel);
    const QPoint point((icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease})
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, view.mapToGlobal(point), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
    if (!RunEventLoop(kPanelOpenMs, [&view] { return view.StandardButton(CStandardButtons::kOk).isVisible(); }))
        Fail("the panel " + panel + " did not open");
}

// The wakes per second of the thread that woke most often since the
// earlier counts; every thread's count on the standard error, with the
// view it rested on.
double BusiestThreadWakesPerSecond(const ThreadSleepCounts& before, double seconds, const std::string& view)
{
    double busiest = 0;
    for (const auto& [thread, wakes] : ThreadSleepCounts::Now().WakesSince(before))
    {
        std::fprintf(stderr, "StartupBench: %s: thread %s woke %ld times in %.1f s\n", view.c_str(), thread.c_str(),
                     wakes, seconds);
        busiest = std::max(busiest, static_cast<double>(wakes) / seconds);
    }
    return busiest;
}

// The processor time over the watched seconds, in per cent of one core, on
// the overview (no panel named) or on the panel's tab, and the busiest
// thread's wakes per second. The watch begins a second after the window's
// refresh tick has come to rest: start-up's redraws of the overview are
// start-up's work, not the rest's.
void ReportIdle(CVarcProgram& program, const std::string& document, const std::string& panel)
{
    if (!panel.empty())
        OpenPanelFromOverview(program, panel);
    auto* frame = dynamic_cast<CMainFrame*>(program.Shell().MainWindow());
    if (frame == nullptr || !RunEventLoop(kPanelOpenMs, [frame] { return frame->IsRefreshTickAtRest(); }))
        Fail("the main window's refresh tick does not come to rest");
    RunEventLoop(kIdleSettlingMs);
    // The counts are read before the processor time: reading them is not
    // the editor's work.
    const ThreadSleepCounts sleeps = ThreadSleepCounts::Now();
    const double before = ProcessorSeconds();
    const auto start = Clock::now();
    RunEventLoop(IdleWatchedMs());
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    Report(Format("cpu %.3f", 100 * (ProcessorSeconds() - before) / wall));
    const std::string view = (panel.empty() ? "overview" : panel + " tab") + " of " +
                             fs::path(document).stem().string() + Format(", process %d", getpid());
    Report(Format("wakes %.2f", BusiestThreadWakesPerSecond(sleeps, wall, view)));
}

int RunEditor(const std::string& mode, const std::string& document, const std::string& panel)
{
    int argc = 1;
    char name[] = "VarcV4";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName("Quorvale");
    QCoreApplication::setApplicationName(CVarcApp::kTitle);
    CQtDialogService dialogs;
    CVarcProgram::InstallDialogRunners(dialogs);
    QStringList arguments{name};
    if (mode != "--open-save-close")
        arguments << QString::fromStdString(document);
    CVarcProgram program(arguments);
    if (!program.Start())
        Fail("the editor did not start");
    WhenIdle(
        [&]
        {
            Report(Format("idle %ld", PeakResidentKiB()));
            if (!program.App().WaitForNfsStartUp(std::chrono::seconds(60)))
                Fail("start-up's file-server check has not ended within 60 s");
            if (!TheAppData().nfsServerReady)
                Fail("the editor's NFS server does not serve the transfer folder");
            Report("served");
            if (mode == "--open-save-close")
                OpenSaveClose(program, document);
            else
            {
                if (mode == "--idle-on-panel" || mode == "--idle-on-overview")
                    ReportIdle(program, document, panel);
                program.Shell().CloseForExit();
            }
        });
    return application.exec();
}

int RunBare()
{
    int argc = 1;
    char name[] = "VarcV4";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QMainWindow window;
    window.show();
    WhenIdle(
        [&]
        {
            Report(Format("idle %ld", PeakResidentKiB()));
            QApplication::quit();
        });
    return application.exec();
}

// ---- the installations ----------------------------------------------------

std::string MakeLargestInstallation(const fs::path& folder)
{
    const std::string path = bench_model::SaveLargestInstallation(folder);
    if (path.empty())
        Fail("cannot make the largest installation in " + folder.string());
    return path;
}

std::string MakeSampleInstallation(const fs::path& folder)
{
    std::ifstream file(fs::path(VARC_SOURCE_DIR) / "data" / "sample" / "controller.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (text.empty() || !CSampleInstallation::Make(folder.string(), text))
        Fail("cannot make the sample installation");
    return (folder / CSampleInstallation::kDocumentName).string();
}

// A folder of its own for the system root and the settings, made once.
struct Installations
{
    Installations()
    {
        std::string pattern = (fs::temp_directory_path() / "varc-startup-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            Fail("no temporary folder");
        root = pattern;
        setenv("VARC_ROOT", (root / "root").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("VARC_NFS_SERVER", "start", 1);
        setenv("VARC_MESSAGES_TO_STDERR", "1", 1);
        sample = MakeSampleInstallation(root / "sample");
        largest = MakeLargestInstallation(root / "largest");
    }
    ~Installations()
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    Installations(const Installations&) = delete;
    Installations& operator=(const Installations&) = delete;

    fs::path root;
    std::string sample;
    std::string largest;
};

Installations& TheInstallations()
{
    static Installations installations;
    return installations;
}

// ---- the parent: one child per measure ------------------------------------

struct ChildRun
{
    double idleMs = -1;
    double servedMs = -1;
    std::map<std::string, double> figures;
};

// Reads the child's report lines until it ends; the times of the "idle" and
// "served" lines count from the spawn.
ChildRun RunChild(const std::vector<std::string>& words)
{
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        Fail("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    std::vector<char*> argv;
    std::vector<std::string> copies = words;
    for (std::string& word : copies)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const auto start = Clock::now();
    pid_t child = -1;
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    if (posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        Fail("cannot start a child");
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    ChildRun run;
    std::string pending;
    char chunk[512];
    for (;;)
    {
        pollfd ready{out[0], POLLIN, 0};
        if (poll(&ready, 1, kLongestStartMs) != 1)
            Fail("the child did not report in time");
        const ssize_t got = read(out[0], chunk, sizeof chunk);
        if (got <= 0)
            break;
        pending.append(chunk, static_cast<size_t>(got));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
        {
            std::istringstream line(pending.substr(0, end));
            std::string what;
            double value = 0;
            line >> what >> value;
            if (what == "idle")
                run.idleMs = MillisecondsSince(start);
            if (what == "served")
                run.servedMs = MillisecondsSince(start);
            run.figures[what] = value;
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || run.idleMs < 0)
        Fail("the child " + words[1] + " did not reach an idle window");
    return run;
}

void Start(benchmark::State& state, const std::string& mode, const std::string& document)
{
    double bare = 0;
    double served = 0;
    double peakKiB = 0;
    for (auto _ : state)
    {
        bare += RunChild({"StartupBench", "--bare", "-"}).idleMs;
        const ChildRun run = RunChild({"StartupBench", mode, document});
        state.SetIterationTime(run.idleMs / 1000);
        served += run.servedMs;
        peakKiB = std::max(peakKiB, run.figures.at("idle"));
    }
    state.counters["peak_rss_MiB"] = peakKiB / 1024;
    state.counters["bare_qt_ms"] = bare / static_cast<double>(state.iterations());
    state.counters["nfs_served_ms"] = served / static_cast<double>(state.iterations());
}

void BM_StartOnTheSample(benchmark::State& state)
{
    Start(state, "--start", TheInstallations().sample);
}

void BM_StartOnTheLargest(benchmark::State& state)
{
    Start(state, "--start", TheInstallations().largest);
}

// On the overview when no panel is named.
void Idle(benchmark::State& state, const std::string& document, const std::string& panel = "")
{
    double cpu = 0;
    double wakes = 0;
    for (auto _ : state)
    {
        const ChildRun run =
            RunChild(panel.empty() ? std::vector<std::string>{"StartupBench", "--idle-on-overview", document}
                                   : std::vector<std::string>{"StartupBench", "--idle-on-panel", document, panel});
        cpu += run.figures.at("cpu");
        wakes = std::max(wakes, run.figures.at("wakes"));
        state.SetIterationTime(run.figures.at("cpu") / 100 * IdleWatchedMs() / 1000);
    }
    state.counters["idle_cpu_percent"] = cpu / static_cast<double>(state.iterations());
    state.counters["busiest_thread_wakes_per_s"] = wakes;
}

void BM_IdleOverviewOnTheSample(benchmark::State& state)
{
    Idle(state, TheInstallations().sample);
}

void BM_IdleOverviewOnTheLargest(benchmark::State& state)
{
    Idle(state, TheInstallations().largest);
}

void BM_IdleKor32TabOnTheSample(benchmark::State& state)
{
    Idle(state, TheInstallations().sample, CSampleInstallation::kKorPanel);
}

void BM_IdleKor32TabOnTheLargest(benchmark::State& state)
{
    Idle(state, TheInstallations().largest, bench_model::PanelName(0));
}

void BM_OpenSaveCloseTheLargest(benchmark::State& state)
{
    std::map<std::string, double> sums;
    for (auto _ : state)
    {
        const ChildRun run = RunChild({"StartupBench", "--open-save-close", TheInstallations().largest});
        for (const char* step : {"open", "save", "close"})
            sums[step] += run.figures.at(step);
        state.SetIterationTime(run.figures.at("save") / 1000);
    }
    for (const auto& [step, sum] : sums)
        state.counters[step + "_ms"] = sum / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(BM_StartOnTheSample)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartOnTheLargest)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSaveCloseTheLargest)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
// Its time is the processor time over the watched seconds.
BENCHMARK(BM_IdleOverviewOnTheSample)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleOverviewOnTheLargest)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleKor32TabOnTheSample)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleKor32TabOnTheLargest)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    const std::string mode = argc >= 3 ? argv[1] : "";
    if (mode == "--bare")
        return RunBare();
    if (mode == "--start" || mode == "--open-save-close" || mode == "--idle-on-overview" ||
        (mode == "--idle-on-panel" && argc == 4))
        return RunEditor(mode, argv[2], argc == 4 ? argv[3] : "");
    const PrivateNetworkNamespace network;
    if (!network.Entered())
        Fail(network.Failure());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
