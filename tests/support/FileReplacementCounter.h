#pragma once

#include <atomic>
#include <filesystem>
#include <string>

// Counts how often a file is put in place by a rename onto its path, the
// last step of every durable write of it. The program that links this
// defines rename in front of the C library's, so no hook is compiled into
// the editor; a program with the editor's shared libraries exports that
// definition to them (-Wl,--export-dynamic-symbol=rename). One counter
// counts at a time.
class FileReplacementCounter
{
public:
    explicit FileReplacementCounter(const std::filesystem::path& file);
    ~FileReplacementCounter();
    FileReplacementCounter(const FileReplacementCounter&) = delete;
    FileReplacementCounter& operator=(const FileReplacementCounter&) = delete;

    // The replacements since the counter was made or last reset.
    int Count() const { return count_.load(); }
    void Reset() { count_ = 0; }

    // Called by the rename in front of the C library's.
    static void Renamed(const char* to);

private:
    std::string file_;
    std::atomic<int> count_{0};
};
