#pragma once

#include "DSBlockFile.h"
#include "DSEntryFile.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// One database of the record store: a directory of named entries, the block
// index and the blocks, all three held open while the database is open.
// Every operation reads and writes the files directly; only the names are
// also kept in memory, so that a look-up by name reads nothing.
class DSDatabase
{
public:
    DSDatabase(std::string name, std::string key) : name_(std::move(name)), key_(std::move(key)) {}

    // Opens (creating when missing) the three files named `stem` + ".dir",
    // ".ndx" and ".dat".
    bool Open(const std::string& stem);
    void Close();

    int& OpenCount() { return openCount_; }
    const std::string& Name() const { return name_; }
    const std::string& Key() const { return key_; }

    bool ListEntries(std::vector<int32_t>& entries) const;
    int32_t CreateEntry(const std::string& name);
    bool DeleteEntry(uint32_t d);
    bool GetEntryName(uint32_t d, std::string& name) const;
    bool GetEntrySize(uint32_t d, uint32_t& size) const;
    // The lowest entry whose name equals `name` without regard to case over
    // at most 32 characters; -1 when none.
    int32_t FindEntry(const std::string& name) const;
    bool ReadEntry(uint32_t d, uint8_t* buffer, uint32_t count, uint32_t offset, uint32_t& read);
    bool WriteEntry(uint32_t d, const uint8_t* data, uint32_t count, uint32_t offset, uint32_t& written);
    bool TruncateEntry(uint32_t d, uint32_t length);

    // The form in which two entry names compare: at most 32 characters, up
    // to the first zero byte, ASCII letters in upper case.
    static std::string NameKey(const std::string& name);
    static std::string UpperAscii(std::string text);

private:
    int32_t CreateEntryInFiles(const std::string& name);
    bool DeleteEntryInFiles(uint32_t d);
    bool WriteEntryInFiles(uint32_t d, const uint8_t* data, uint32_t count, uint32_t offset, uint32_t& written);
    bool TruncateEntryInFiles(uint32_t d, uint32_t length);
    // Writes what an operation changed; false when the operation or a write failed.
    bool Flushed(bool result);
    bool ReadUsedEntry(uint32_t d, DSDirEntry& entry) const;
    bool LoadNames();
    bool CopyOut(uint32_t block, uint32_t position, uint32_t first, uint8_t* buffer, uint32_t count,
                 uint32_t& read) const;
    bool CopyIn(uint32_t block, uint32_t position, uint32_t first, const uint8_t* data, uint32_t count);

    int openCount_ = 0;
    std::string name_;
    std::string key_;
    DSEntryFile directory_{DSEntryFile::Kind::Directory};
    DSEntryFile index_{DSEntryFile::Kind::Index};
    DSBlockFile blocks_;
    std::map<std::string, std::set<uint32_t>> names_;
};
