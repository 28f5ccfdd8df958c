/*
 * Swaps the environment that programs are looked up through for one the test controls. The
 * constructor saves the variables before it changes them, Install writes shell scripts into the
 * folder, and each script leaves a file of its arguments that ArgumentsOf reads back.
 */
#include "StandInDesktop.h"

#include "TestFiles.h"

#include <cstdlib>
#include <fstream>

namespace
{

// Saved and unset by the constructor and put back by the destructor; another variable given to Set
// keeps its new value.
constexpr const char* kVariables[] = {"PATH", "VISUAL", "EDITOR", "TERMINAL"};

} // namespace

StandInDesktop::StandInDesktop(std::filesystem::path folder, OtherPrograms others) : folder_(std::move(folder))
{
    std::filesystem::create_directories(folder_);
    for (const char* variable : kVariables)
    {
        const char* value = std::getenv(variable);
        saved_[variable] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
        unsetenv(variable);
    }
    const std::optional<std::string>& path = saved_["PATH"];
    const bool after = others == OtherPrograms::foundAfter && path.has_value();
    // Folder /t before /usr/bin gives "/t:/usr/bin". Without an old PATH no colon is added, since
    // an empty entry would mean the current folder.
    setenv("PATH", (folder_.string() + (after ? ":" + *path : std::string())).c_str(), 1);
}

StandInDesktop::~StandInDesktop()
{
    for (const auto& [variable, value] : saved_)
        if (value)
            setenv(variable.c_str(), value->c_str(), 1);
        else
            unsetenv(variable.c_str());
}

void StandInDesktop::Install(const std::string& name, int exitStatus)
{
    // The script calls mv by its full path, because PATH may name nothing but this folder.
    const std::filesystem::path program = folder_ / name;
    // The record is moved into place whole, so that a reader never sees a
    // part of it.
    WriteWholeFile(program.string(),
                   "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.part\"\n/bin/mv \"$0.part\" \"$0.args\"\nexit " +
                       std::to_string(exitStatus) + "\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
}

void StandInDesktop::Set(const char* variable, const std::string& value)
{
    setenv(variable, value.c_str(), 1);
}

std::optional<std::vector<std::string>> StandInDesktop::ArgumentsOf(const std::string& name) const
{
    std::ifstream record(folder_ / (name + ".args"));
    if (!record.is_open())
        return std::nullopt;
    std::vector<std::string> arguments;
    for (std::string line; std::getline(record, line);)
        arguments.push_back(line);
    return arguments;
}
