#pragma once

#include "ZebqjBench.h"

#include <string>

namespace zebqj_bench
{

// A scratch folder for zebqjConfig and zebqj, and the zebqj started in it:
// zebqj is ended and the folder removed when the run goes, also when a
// benchmark fails part way.
class ZebqjRun
{
public:
    explicit ZebqjRun(const std::string& prefix) : folder_(MakeFolder(prefix)) {}
    ~ZebqjRun()
    {
        if (pid_ > 0)
        {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        fs::remove_all(folder_);
    }
    ZebqjRun(const ZebqjRun&) = delete;
    ZebqjRun& operator=(const ZebqjRun&) = delete;

    const fs::path& Folder() const { return folder_; }
    pid_t Pid() const { return pid_; }
    void Start() { pid_ = Launch(folder_, {(ProgramFolder() / "zebqj").string()}, false); }
    // Runs zebqjConfig with the words given and waits for it.
    void Configure(const std::vector<std::string>& words) const
    {
        std::vector<std::string> command = {ConfigProgram().string()};
        command.insert(command.end(), words.begin(), words.end());
        Launch(folder_, command, true);
    }
    static fs::path ConfigProgram() { return ProgramFolder() / "zebqjConfig"; }

private:
    static fs::path MakeFolder(const std::string& prefix)
    {
        std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no scratch folder for zebqj");
        return pattern;
    }

    fs::path folder_;
    pid_t pid_ = -1;
};

} // namespace zebqj_bench
