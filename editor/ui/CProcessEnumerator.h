#pragma once

#include <sys/types.h>

#include <stop_token>
#include <string>
#include <vector>

// Finds and ends programs of this user and of this system root (the same
// VARC_ROOT, or none on both sides) by their executable's base name, without
// regard to case (the name without a Windows ".exe").
class CProcessEnumerator
{
public:
    // This user's processes whose executable is named so, in process-id
    // order; those found until the search was abandoned.
    static std::vector<pid_t> FindByName(const std::string& name, std::stop_token abandoned = {});
    static constexpr const char* kTextEditor = "VarcED.exe";

    static bool IsRunning(const std::string& name, std::stop_token abandoned = {})
    {
        return !FindByName(name, abandoned).empty();
    }
    // Asks the first such process to close (SIGTERM); false when none runs.
    static bool TerminateFirst(const std::string& name);
    // Whether such a process runs; when one does, a text editor left open
    // from earlier work on the data store is offered to be ended.
    static bool FindProcess(const std::string& name, std::stop_token abandoned = {});
    // Asks whether to end the first such process and ends it on Yes.
    static void OfferToEndProcess(const std::string& name, std::stop_token abandoned = {});
    // The name with a trailing ".exe" (any case) removed.
    static std::string WithoutExe(const std::string& name);
};
