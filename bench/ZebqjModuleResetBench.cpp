// Round trip of a front-panel module reset through the real zebqj: from the
// reset frame a loopback client sends until the intensity record that ends
// zebqj's answer (clear, revision request, button map, intensity) arrives.
// Set ZEBQJ_BENCH_CONFIG to a QJ configuration text to run zebqj on the
// flash files zebqjConfig programs from it; the program's peak resident
// memory is reported either way.

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRoundTrips = 1000;
constexpr size_t kHeader = 54;

fs::path ProgramFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

pid_t Launch(const fs::path& folder, std::vector<std::string> words, bool wait)
{
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        FILE* console = freopen((folder / "console.txt").c_str(), "a", stdout);
        if (chdir(folder.c_str()) != 0 || console == nullptr)
            _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (wait) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("zebqjConfig failed: " + words[1]);
    }
    return pid;
}

bool ConsoleShows(const fs::path& console, const std::string& text)
{
    std::ifstream in(console);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return content.find(text) != std::string::npos;
}

// A bare bus client: frames out, bytes in, records found by content.
class BenchBusClient {
public:
    // zebqj listens before it prints its start banner.
    BenchBusClient(const fs::path& console, int port)
    {
        for (int attempt = 0; attempt < 500 && !ConsoleShows(console, "START MAIN PANEL CODE"); attempt++)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("zebqj does not accept clients");
    }
    ~BenchBusClient() { close(fd_); }

    void Send(const std::string& body) const
    {
        std::string frame(kHeader, '\0');
        frame[1] = char(body.size());
        frame[2] = char(0xCA);
        frame[3] = char(0xFE);
        frame[4] = char(0xBE);
        frame[5] = char(0xEF);
        frame += body;
        if (send(fd_, frame.data(), frame.size(), MSG_NOSIGNAL) != ssize_t(frame.size()))
            throw std::runtime_error("send failed");
    }

    // Consumes received bytes up to and including the first frame whose
    // body ends with `last`.
    void ReadThrough(const std::string& last)
    {
        for (;;) {
            while (buffer_.size() >= kHeader) {
                size_t length = (uint8_t(buffer_[0]) << 8) | uint8_t(buffer_[1]);
                if (buffer_.size() < kHeader + length)
                    break;
                std::string body = buffer_.substr(kHeader, length);
                buffer_.erase(0, kHeader + length);
                if (body.size() >= last.size() && body.compare(body.size() - last.size(), last.size(), last) == 0)
                    return;
            }
            Receive(5000);
        }
    }

    // Drops whatever has already arrived.
    void Discard()
    {
        while (Receive(0)) {
        }
        buffer_.clear();
    }

private:
    bool Receive(int timeoutMs)
    {
        pollfd pfd{fd_, POLLIN, 0};
        if (poll(&pfd, 1, timeoutMs) <= 0) {
            if (timeoutMs > 0)
                throw std::runtime_error("no answer from zebqj");
            return false;
        }
        char chunk[65536];
        ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
        if (n <= 0)
            throw std::runtime_error("zebqj closed the bus");
        buffer_.append(chunk, size_t(n));
        return true;
    }

    int fd_ = -1;
    std::string buffer_;
};

long PeakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    size_t index = size_t(fraction * double(values.size() - 1) + 0.5);
    return values[index];
}

void BM_ModuleResetRoundTrip(benchmark::State& state)
{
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
        for (auto _ : state) {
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

}  // namespace

BENCHMARK_MAIN();
