#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// Finds and ends programs of this user and of this system root (the same
// VARC_ROOT, or none on both sides) by their executable's exact base name
// (the name without the original platform's ".exe").
class CProcessEnumerator
{
public:
    // This user's processes whose executable is named so, in process-id order.
    static std::vector<pid_t> FindByName(const std::string& name);
    static bool IsRunning(const std::string& name) { return !FindByName(name).empty(); }
    // Asks the first such process to close (SIGTERM); false when none runs.
    static bool TerminateFirst(const std::string& name);
    // The name with a trailing ".exe" (any case) removed.
    static std::string WithoutExe(const std::string& name);
};
