#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A file of its own in the temporary folder for one store or load of a
// panel text, so that editors on several threads never share one. When the
// object goes its thread keeps the file for the next store or load rather
// than making and removing one every time: a run over many panels removes
// its thread's kept files once, at its end, and a thread's kept files go at
// the latest when the thread ends.
class CPanelTempFile
{
public:
    CPanelTempFile();
    ~CPanelTempFile();
    static void RemoveKeptFiles();
    // Removes every such file that a killed run left in the temporary
    // folder; only while no other run of the installation can use them.
    static void RemoveLeftOvers();
    CPanelTempFile(const CPanelTempFile&) = delete;
    CPanelTempFile& operator=(const CPanelTempFile&) = delete;

    // Empty when no file could be made.
    const std::string& Path() const { return path_; }
    bool WriteBytes(const std::vector<uint8_t>& data) const;
    bool ReadBytes(std::vector<uint8_t>& data) const;

private:
    std::string path_;
};
