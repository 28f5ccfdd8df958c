// Stands in for zebqjConfig, zebqj and the panel emulators in simulation
// launch tests. Copies of it carry the real programs' names. Each run
// appends one line to the file named by VARC_SIM_RECORD:
// "<name>|<working folder>|<arg>|<arg>...". A copy named zebqjConfig ends at
// once, with exit code 3 when its first argument equals VARC_SIM_FAIL_STEP;
// the others run until SIGTERM and then append "<name>|ended".
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace
{

void Record(const std::string& line)
{
    const char* file = std::getenv("VARC_SIM_RECORD");
    if (file == nullptr)
        return;
    std::ofstream out(file, std::ios::app);
    out << line << '\n';
}

std::string BaseName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

} // namespace

int main(int argc, char** argv)
{
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigprocmask(SIG_BLOCK, &stop, nullptr);
    const std::string name = BaseName(argv[0]);
    char folder[4096] = {};
    std::string line = name + "|" + (getcwd(folder, sizeof folder) != nullptr ? folder : "?");
    for (int index = 1; index < argc; ++index)
        line += std::string("|") + argv[index];
    Record(line);
    if (name == "zebqjConfig")
    {
        const char* failStep = std::getenv("VARC_SIM_FAIL_STEP");
        return failStep != nullptr && argc > 1 && std::strcmp(argv[1], failStep) == 0 ? 3 : 0;
    }
    int received = 0;
    sigwait(&stop, &received);
    Record(name + "|ended");
    return 0;
}
