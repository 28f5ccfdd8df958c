#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The harness's own folder in memory (under /dev/shm when the machine has
// it, else in the temporary folder), made on first use and removed when the
// process ends: parsers that read named files get them from there, so an
// input costs no disk write.
class FuzzScratch
{
public:
    // The process's scratch folder, ending in "/".
    static const std::string& Folder();
    // Writes the bytes as the named file of the folder; its path.
    static std::string WriteFile(const std::string& name, const uint8_t* data, size_t size);
    // The whole file as text, which keeps its room from call to call: no
    // stream buffer is made per read.
    static void ReadFile(const std::string& path, std::string& text);
};
