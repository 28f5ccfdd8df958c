/*
 * Runs two programs as forked children in one folder and observes them through exit statuses and
 * console files. A configuration run blocks until its child ends, while Start only records the
 * pid, which Stop or WaitForExit later reaps and clears. Output is read afresh from the console
 * file on each poll, so there is no pipe that could fill up and stall the child.
 */
#include "ZebqjProcess.h"

#include "TestFiles.h"
#include "VarcBuildPaths.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <stdexcept>
#include <thread>

ZebqjProcess::ZebqjProcess(std::filesystem::path folder) : folder_(std::move(folder)) {}

ZebqjProcess::~ZebqjProcess()
{
    if (pid_ > 0)
        Stop(SIGKILL, 5000);
}

std::string ZebqjProcess::BinPath(const std::string& program)
{
    return std::string(varc_build::kBinDir) + "/" + program;
}

pid_t ZebqjProcess::Spawn(const std::filesystem::path& folder, const std::string& program,
                          const std::vector<std::string>& args, const std::filesystem::path& console)
{
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    // argv points into the strings of words, so words must not change once this is filled.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0)
    {
        // Opened before chdir, so a relative console path still counts from the parent's working
        // folder. Appending keeps the text of earlier runs in the same folder.
        int out = open(console.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        // _exit leaves out the exit handlers and stream buffers copied from the parent, which exit
        // would run and flush a second time.
        if (chdir(folder.c_str()) != 0 || out < 0)
            _exit(127);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    if (pid < 0)
        throw std::runtime_error("cannot start " + program);
    return pid;
}

int ZebqjProcess::WaitExit(pid_t pid, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0)
    {
        // The child is still running and unreaped here, so the caller has to kill it and wait for
        // it.
        if (std::chrono::steady_clock::now() > deadline)
            return -1000;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // An exit status is 0 to 255 and a signal comes back negated (SIGKILL as -9), so neither can
    // be mistaken for the timeout's -1000.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

int ZebqjProcess::Configure(const std::vector<std::string>& args) const
{
    pid_t pid = Spawn(folder_, BinPath("zebqjConfig"), args, folder_ / "config-console.txt");
    int status = WaitExit(pid, 30000);
    if (status == -1000)
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    return status;
}

bool ZebqjProcess::ProgramForLoopback(const std::string& configurationFile,
                                      const std::vector<std::vector<std::string>>& settings) const
{
    if (Configure({"ipsc", "127.0.0.1"}) != 0 || Configure({"program", configurationFile}) != 0)
        return false;
    for (const auto& setting : settings)
    {
        if (Configure(setting) != 0)
            return false;
    }
    return true;
}

// zebqjConfig has no word for the port: the settings go out as text, get
// the port, and come back in.
bool ZebqjProcess::SetControllerPort(uint16_t port) const
{
    if (Configure({"flashtopsave", "top.txt"}) != 0)
        return false;
    const std::filesystem::path file = folder_ / "top.txt";
    const std::string text = ReadWholeFile(file.string());
    // $1 puts back the blanks after the colon: for port 50000, "ControllerPort: @3000" becomes
    // "ControllerPort: @50000".
    const std::string edited = std::regex_replace(text, std::regex("ControllerPort:(\\s*)@-?[0-9]+"),
                                                  "ControllerPort:$1@" + std::to_string(port));
    // Unchanged text means that nothing matched or that the port was already this one; both return
    // false.
    if (edited == text)
        return false;
    WriteWholeFile(file.string(), edited);
    return Configure({"flashtopprogram", "top.txt"}) == 0;
}

bool ZebqjProcess::StartServingBus(const std::vector<std::string>& args)
{
    Start(args);
    // The awaited text alone does not show that the bus got its port, so the console is also
    // searched for a bind error.
    return WaitForOutput("ROLL CALL SEND", 60000) && Output().find("bind returned errno") == std::string::npos;
}

void ZebqjProcess::Start(const std::vector<std::string>& args)
{
    pid_ = Spawn(folder_, BinPath("zebqj"), args, folder_ / "console.txt");
}

std::string ZebqjProcess::Output() const
{
    std::error_code ignored;
    // Until the child has created its console there is nothing to open, and ReadWholeFile would
    // throw; pollers get empty text instead.
    if (!std::filesystem::exists(folder_ / "console.txt", ignored))
        return {};
    return ReadWholeFile((folder_ / "console.txt").string());
}

bool ZebqjProcess::WaitForOutput(const std::string& text, int timeoutMs) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Output().find(text) == std::string::npos)
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

int ZebqjProcess::Stop(int signalNumber, int timeoutMs)
{
    // This check must come before kill: a pid of -1 would signal every process this user may
    // signal.
    if (pid_ <= 0)
        return -1;
    kill(pid_, signalNumber);
    return WaitForExit(timeoutMs);
}

int ZebqjProcess::WaitForExit(int timeoutMs)
{
    if (pid_ <= 0)
        return -1;
    int status = WaitExit(pid_, timeoutMs);
    if (status == -1000)
    {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        status = -1;
    }
    // The system may reuse a reaped pid, so it is forgotten here; a later Stop or the destructor
    // then signals nobody.
    pid_ = -1;
    return status;
}
