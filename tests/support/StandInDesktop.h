#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A desktop whose programs are the test's stand-ins: PATH names only the
// folder given (or the folder before the others, where the program under
// test needs the system's own programs too), and VISUAL, EDITOR and
// TERMINAL are unset. A stand-in writes
// the arguments it was given, one a line, for the test to read, and ends
// with the status it was made with. The environment is put back at the end.
class StandInDesktop
{
public:
    enum class OtherPrograms
    {
        hidden,
        foundAfter,
    };

    explicit StandInDesktop(std::filesystem::path folder, OtherPrograms others = OtherPrograms::hidden);
    ~StandInDesktop();
    StandInDesktop(const StandInDesktop&) = delete;
    StandInDesktop& operator=(const StandInDesktop&) = delete;

    // Puts a program of that name into the folder.
    void Install(const std::string& name, int exitStatus = 0);
    void Set(const char* variable, const std::string& value);
    // The arguments the program was last started with (program name not
    // included); none while it has not run to its end.
    std::optional<std::vector<std::string>> ArgumentsOf(const std::string& name) const;

private:
    std::filesystem::path folder_;
    std::map<std::string, std::optional<std::string>> saved_;
};
