#pragma once

// What the benchmarks that run the real zebqj share: starting zebqj and
// zebqjConfig in a folder of their own, a bare front-panel bus client over
// loopback, a loopback echo as the reference, and the statistics they
// report.

#include "BusPortLock.h"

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
#include <functional>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace zebqj_bench
{

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr size_t kHeader = 54;

inline fs::path ProgramFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

inline pid_t Launch(const fs::path& folder, std::vector<std::string> words, bool wait)
{
    pid_t pid = fork();
    if (pid == 0)
    {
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
    if (wait)
    {
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("zebqjConfig failed: " + words[1]);
    }
    return pid;
}

inline bool ConsoleShows(const fs::path& console, const std::string& text)
{
    std::ifstream in(console);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return content.find(text) != std::string::npos;
}

// Points zebqj's controller link at a loopback port through the top
// settings that zebqjConfig saves and programs.
inline void SetControllerPort(const fs::path& folder, const fs::path& configProgram, uint16_t port)
{
    Launch(folder, {configProgram.string(), "flashtopsave", "top.txt"}, true);
    std::ifstream in(folder / "top.txt");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string edited = std::regex_replace(text, std::regex("ControllerPort:(\\s*)@-?[0-9]+"),
                                                  "ControllerPort:$1@" + std::to_string(port));
    if (edited == text)
        throw std::runtime_error("no controller port in the top settings");
    std::ofstream(folder / "top.txt", std::ios::trunc) << edited;
    Launch(folder, {configProgram.string(), "flashtopprogram", "top.txt"}, true);
}

inline void WaitForConsole(const fs::path& console, const std::string& text)
{
    for (int attempt = 0; attempt < 1000 && !ConsoleShows(console, text); attempt++)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!ConsoleShows(console, text))
        throw std::runtime_error("zebqj never printed " + text);
}

// A bare bus client: frames out, bytes in, records found by content.
class BenchBusClient
{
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
    // body ends with `last`, showing each body to `seen` on the way.
    void ReadThrough(const std::string& last, const std::function<void(const std::string&)>& seen)
    {
        ReadUntil(
            [&](const std::string& body)
            {
                seen(body);
                return body.size() >= last.size() && body.compare(body.size() - last.size(), last.size(), last) == 0;
            });
    }

    // Consumes received bytes up to and including the first frame whose
    // body the test accepts.
    void ReadUntil(const std::function<bool(const std::string&)>& accept)
    {
        std::string body;
        for (;;)
        {
            while (TakeBody(body))
            {
                if (accept(body))
                    return;
            }
            if (!Receive(5000))
                throw std::runtime_error("no answer from zebqj");
        }
    }

    // The next frame body; false when none has come by the deadline.
    bool NextBody(std::string& body, Clock::time_point deadline)
    {
        while (!TakeBody(body))
        {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0 || !Receive(int(left)))
                return false;
        }
        return true;
    }

    // When the bytes of the last body taken had arrived.
    Clock::time_point ReceivedAt() const { return receivedAt_; }

    // Drops whatever has already arrived.
    void Discard()
    {
        while (Receive(0))
        {
        }
        buffer_.clear();
    }

private:
    // Takes the first whole frame's body out of what has arrived.
    bool TakeBody(std::string& body)
    {
        if (buffer_.size() < kHeader)
            return false;
        const size_t length = (uint8_t(buffer_[0]) << 8) | uint8_t(buffer_[1]);
        if (buffer_.size() < kHeader + length)
            return false;
        body = buffer_.substr(kHeader, length);
        buffer_.erase(0, kHeader + length);
        return true;
    }

    // False when nothing arrives within the time.
    bool Receive(int timeoutMs)
    {
        pollfd pfd{fd_, POLLIN, 0};
        if (poll(&pfd, 1, timeoutMs) <= 0)
            return false;
        char chunk[65536];
        ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
        if (n <= 0)
            throw std::runtime_error("zebqj closed the bus");
        receivedAt_ = Clock::now();
        buffer_.append(chunk, size_t(n));
        return true;
    }

    int fd_ = -1;
    std::string buffer_;
    Clock::time_point receivedAt_;
};

// The reference of the key benchmarks: a plain TCP echo over loopback, a
// thread that sends back what it receives, timed from send to the last byte
// back.
class LoopbackEcho
{
public:
    LoopbackEcho()
    {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 1) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no loopback echo socket");
        client_ = socket(AF_INET, SOCK_STREAM, 0);
        if (connect(client_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("no loopback echo connection");
        server_ = accept(listener, nullptr, nullptr);
        close(listener);
        echo_ = std::thread([this] { Echo(); });
    }
    ~LoopbackEcho()
    {
        shutdown(client_, SHUT_RDWR);
        echo_.join();
        close(server_);
        close(client_);
    }
    LoopbackEcho(const LoopbackEcho&) = delete;
    LoopbackEcho& operator=(const LoopbackEcho&) = delete;

    // One round trip of a message of the given size, in microseconds.
    double RoundTripMicros(size_t size)
    {
        const std::string message(size, 'e');
        const auto start = Clock::now();
        if (send(client_, message.data(), message.size(), MSG_NOSIGNAL) != ssize_t(message.size()))
            throw std::runtime_error("echo send failed");
        char back[2048];
        for (size_t received = 0; received < size;)
        {
            const ssize_t n = recv(client_, back, sizeof back, 0);
            if (n <= 0)
                throw std::runtime_error("echo closed");
            received += size_t(n);
        }
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }

private:
    void Echo() const
    {
        char chunk[2048];
        for (ssize_t n; (n = recv(server_, chunk, sizeof chunk, 0)) > 0;)
        {
            if (send(server_, chunk, size_t(n), MSG_NOSIGNAL) != n)
                return;
        }
    }

    int client_ = -1;
    int server_ = -1;
    std::thread echo_;
};

inline long PeakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
    {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

inline double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    size_t index = size_t(fraction * double(values.size() - 1) + 0.5);
    return values[index];
}

} // namespace zebqj_bench
