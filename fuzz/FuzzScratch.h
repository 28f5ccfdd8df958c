#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The harness's own folder in memory (under /dev/shm when the machine has
// it, else in the temporary folder), made on first use and removed when the
// process ends: parsers that read named files get them from there, so an
// input costs no disk write. A harness that aborts (a sanitizer report, a
// crash, a timeout) ends without removing it, so the folder's name carries
// the process id, and the next harness to make its folder removes those of
// processes that are gone.
class FuzzScratch
{
public:
    // The process's scratch folder, ending in "/".
    static const std::string& Folder();
    // Removes the scratch folders in parent whose process no longer runs;
    // those of running processes, and any other entry, stay.
    static void RemoveFoldersOfEndedProcesses(const std::string& parent);
    // Writes the bytes as the named file of the folder; its path.
    static std::string WriteFile(const std::string& name, const uint8_t* data, size_t size);
    // The whole file as text, which keeps its room from call to call: no
    // stream buffer is made per read.
    static void ReadFile(const std::string& path, std::string& text);
};
