/*
 * Runs the zebqjConfig program in the test's folder and returns its exit code and console text.
 * MaskTranscript then replaces addresses and timings, which differ between runs, so that
 * transcripts can be compared.
 */
#include "ConfigToolRun.h"

#include "SpawnWithOutput.h"
#include "TestFiles.h"
#include "VarcBuildPaths.h"

#include <sys/wait.h>

#include <regex>
#include <stdexcept>

ConfigToolResult ConfigToolRun::Run(const std::vector<std::string>& arguments,
                                    const std::function<void(pid_t)>& whileRunning) const
{
    const std::string program = std::string(varc_build::kBinDir) + "/zebqjConfig";
    const std::string outputFile = folder_ + "/.console.txt";
    std::vector<std::string> words{"zebqjConfig"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const pid_t pid = SpawnWithOutput(program, words, outputFile, folder_);
    if (pid < 0)
        throw std::runtime_error("cannot start " + program);
    // The child has not been waited for yet, so its pid cannot be reused during the callback.
    if (whileRunning)
        whileRunning(pid);
    int status = 0;
    waitpid(pid, &status, 0);

    ConfigToolResult result;
    // A child ended by a signal has no exit code and reports -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.output = ReadWholeFile(outputFile);
    return result;
}

void ConfigToolRun::UseLoopbackController() const
{
    if (Run({"ipsc", "127.0.0.1"}).exitCode != 0)
        throw std::runtime_error("ipsc 127.0.0.1 failed");
}

std::string MaskTranscript(const std::string& output)
{
    // Nine or more digits are required, so a 32-bit value such as 0xCAFEBEEF stays readable.
    std::string masked = std::regex_replace(output, std::regex("0x[0-9a-fA-F]{9,}"), "0x<ADDRESS>");
    masked = std::regex_replace(masked, std::regex("(was )[0-9]+( mSecs)"), "$1<N>$2");
    masked = std::regex_replace(masked, std::regex("(mSecs )[0-9]+( secs)"), "$1<N>$2");
    return masked;
}
