#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

// A kill test's folders and the probes' copies lie in memory where the
// system offers a memory file system: a kill leaves the page cache as it
// was, so the disk adds nothing such a test checks, and on a busy disk the
// many folders kept and opened wait on it. A suite points TMPDIR there for
// its run and back after it.
class MemoryTemporaryFolder
{
public:
    static void Use()
    {
        const char* before = std::getenv("TMPDIR");
        Before() = before != nullptr ? std::optional<std::string>(before) : std::nullopt;
        std::error_code error;
        if (std::filesystem::is_directory(kFolder, error))
            setenv("TMPDIR", kFolder, 1);
    }

    static void Leave()
    {
        if (Before())
            setenv("TMPDIR", Before()->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

private:
    static constexpr const char* kFolder = "/dev/shm";

    static std::optional<std::string>& Before()
    {
        static std::optional<std::string> before;
        return before;
    }
};
