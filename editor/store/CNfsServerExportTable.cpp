/*
 * Gathers exports into one list and looks a mount path up in it. OfThisPc reads the kernel's table
 * only when the kernel's server answers, then appends what the running userspace servers export.
 * Find searches such a list and compares the folders on disk. Kernel lines of one folder are
 * merged into one entry, while userspace exports are appended as they come.
 */
#include "CNfsServerExportTable.h"

#include "NfsServerProcesses.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

constexpr int kOctalDigits = 3;
constexpr int kOctalBase = 8;

// The last digit must lie inside the text: for "\040" at 0 it is at index 3, so the text needs at
// least 4 characters.
bool IsOctalEscape(const std::string& text, size_t at)
{
    if (text[at] != '\\' || at + kOctalDigits >= text.size())
        return false;
    return std::all_of(text.begin() + static_cast<long>(at) + 1,
                       text.begin() + static_cast<long>(at) + 1 + kOctalDigits,
                       [](char c) { return c >= '0' && c <= '7'; });
}

// "/my\040files" becomes "/my files": the digits give (0 * 8 + 4) * 8 + 0 = 32, a blank. A
// backslash without three octal digits after it stays.
std::string WithoutEscapes(const std::string& text)
{
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (!IsOctalEscape(text, i))
        {
            plain += text[i];
            continue;
        }
        int value = 0;
        for (int digit = 1; digit <= kOctalDigits; ++digit)
            value = value * kOctalBase + (text[i + static_cast<size_t>(digit)] - '0');
        plain += static_cast<char>(value);
        // Moves to the last digit; the loop's own step then leaves the escape.
        i += kOctalDigits;
    }
    return plain;
}

// The kernel asks for a port below 1024 unless told "insecure".
bool AsksForPrivilegedPort(const std::string& options)
{
    // The later of the two words wins, and options with neither ask for a privileged port.
    bool secure = true;
    std::istringstream words(options);
    for (std::string option; std::getline(words, option, ',');)
        if (option == "secure" || option == "insecure")
            secure = option == "secure";
    return secure;
}

void AddKernelLine(const std::string& line, std::vector<CNfsServerExportTable::Entry>& entries)
{
    // The folder's own blanks are escaped: the first one ends it.
    const size_t blank = line.find_first_of(" \t");
    const size_t open = line.find('(', blank);
    if (blank == std::string::npos || blank == 0 || open == std::string::npos)
        return;
    const std::string folder = WithoutEscapes(line.substr(0, blank));
    const std::string client = line.substr(blank + 1, open - blank - 1);
    const size_t close = line.find(')', open);
    const std::string options =
        line.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    auto same = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.folder == folder; });
    if (same == entries.end())
        same = entries.insert(entries.end(), {folder, folder, {}, false});
    same->clients.push_back(client);
    // One client that needs a privileged port marks the whole folder, whatever its other lines
    // say.
    same->secure = same->secure || AsksForPrivilegedPort(options);
}

} // namespace

std::vector<CNfsServerExportTable::Entry> CNfsServerExportTable::ReadKernelTable(const std::string& path)
{
    std::vector<Entry> entries;
    std::ifstream table(path);
    for (std::string line; std::getline(table, line);)
        AddKernelLine(line, entries);
    return entries;
}

std::vector<CNfsServerExportTable::Entry> CNfsServerExportTable::OfThisPc()
{
    std::vector<Entry> entries;
    if (NfsServerProcesses::KernelServerAnswers())
        entries = ReadKernelTable(kKernelTable);
    for (const CNfsServerConfig::Export& exported : NfsServerProcesses::RunningExports())
        entries.push_back({exported.hostPath, exported.exportPath, exported.Readers(), false});
    return entries;
}

CNfsServerExportTable::Answer CNfsServerExportTable::Find(const std::vector<Entry>& entries, const std::string& folder,
                                                          const std::string& mountPath)
{
    Answer answer;
    for (const Entry& entry : entries)
    {
        if (entry.mountPath != mountPath)
            continue;
        std::error_code unreadable;
        // With an error_code nothing is thrown: a folder that cannot be compared counts as a
        // different one.
        if (std::filesystem::equivalent(entry.folder, folder, unreadable))
            return {Holder::ThisFolder, entry};
        // The first other folder is only remembered, since a later entry may still be the folder
        // itself.
        if (answer.holder == Holder::Unknown)
            answer = {Holder::AnotherFolder, entry};
    }
    return answer;
}
