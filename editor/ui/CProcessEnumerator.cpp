/*
 * Searches /proc for running programs by executable name and can ask them to close with SIGTERM.
 * The other methods build on FindByName, which narrows the entries by name, owner and VARC_ROOT
 * and sorts what is left, so "first" means the lowest process id. A stop token can cut the search
 * short, in which case the result holds only the matches so far.
 */
#include "CProcessEnumerator.h"

#include "Format.h"
#include "MessageBox.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <strings.h>

namespace
{

bool IsOwnProcess(const std::filesystem::path& entry)
{
    struct stat info
    {
    };
    // The owner of a process's /proc directory tells whose process it is; one that has ended fails
    // the stat and is passed over.
    return stat(entry.c_str(), &info) == 0 && info.st_uid == getuid();
}

// The process's VARC_ROOT, or nullopt when it has none.
std::optional<std::string> SystemRootOf(const std::filesystem::path& entry)
{
    // Entries in environ are separated by NUL characters, hence the delimiter. It shows the
    // environment the process was started with, not changes it made later with setenv.
    std::ifstream file(entry / "environ", std::ios::binary);
    const std::string prefix = "VARC_ROOT=";
    for (std::string variable; std::getline(file, variable, '\0');)
        if (variable.rfind(prefix, 0) == 0)
            return variable.substr(prefix.size());
    return std::nullopt;
}

// Processes of another system root belong to another installation (or
// another test) and are never ours to end.
bool HasOurSystemRoot(const std::filesystem::path& entry)
{
    const char* ours = std::getenv("VARC_ROOT");
    const std::optional<std::string> theirs = SystemRootOf(entry);
    // An empty VARC_ROOT is not the same as none: it matches only a process whose value is empty
    // too.
    return ours == nullptr ? !theirs.has_value() : theirs == std::string(ours);
}

bool IsDigits(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string CProcessEnumerator::WithoutExe(const std::string& name)
{
    const size_t length = name.size();
    // The length check comes first so that the pointer never goes before the start of a short
    // name.
    return length >= 4 && strcasecmp(name.c_str() + length - 4, ".exe") == 0 ? name.substr(0, length - 4) : name;
}

std::vector<pid_t> CProcessEnumerator::FindByName(const std::string& name, std::stop_token abandoned)
{
    std::vector<pid_t> found;
    // Only the wanted name loses its ".exe"; the executable's own name is compared as it stands.
    const std::string wanted = WithoutExe(name);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error))
    {
        if (abandoned.stop_requested())
            break;
        // The program's name first: it rules out nearly every process
        // without reading its environment.
        const std::string id = entry.path().filename().string();
        if (!IsDigits(id))
            continue;
        const std::filesystem::path program = std::filesystem::read_symlink(entry.path() / "exe", error);
        // read_symlink clears the error on success, so this tests that call alone. A process that
        // has ended, or whose link may not be read, is skipped.
        if (!error && strcasecmp(program.filename().c_str(), wanted.c_str()) == 0 && IsOwnProcess(entry.path()) &&
            HasOurSystemRoot(entry.path()))
            found.push_back(static_cast<pid_t>(std::stol(id)));
    }
    std::sort(found.begin(), found.end());
    return found;
}

bool CProcessEnumerator::TerminateFirst(const std::string& name)
{
    const std::vector<pid_t> found = FindByName(name);
    // True means the signal was sent, not that the process has ended.
    return !found.empty() && kill(found.front(), SIGTERM) == 0;
}

bool CProcessEnumerator::FindProcess(const std::string& name, std::stop_token abandoned)
{
    if (!IsRunning(name, abandoned))
        return false;
    // The offer concerns the text editor, not the process asked about, and its outcome does not
    // change the result.
    OfferToEndProcess(kTextEditor, abandoned);
    return true;
}

void CProcessEnumerator::OfferToEndProcess(const std::string& name, std::stop_token abandoned)
{
    const std::vector<pid_t> found = FindByName(name, abandoned);
    if (found.empty())
        return;
    const int answer = ShowMessageBox("The VarcEd application is still open from a previous datastore session.\n"
                                      "Close Application?\n\nCAUTION: if YES, work will not be saved.",
                                      MB_YESNO | MB_ICONQUESTION);
    // SIGTERM goes to the process found before the question was shown. errno is passed on at once,
    // while it still holds the reason kill failed.
    if (answer == IDYES && kill(found.front(), SIGTERM) != 0)
        ShowMessageBox(Format("No handle of the VarcED process %d is available (error %d).", found.front(), errno),
                       MB_OK);
}
