#pragma once

#include "DSDatabase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The record store: a root folder of named databases, each a folder of three
// files, each holding named entries of any length. A null database or the
// entry number -1 makes every entry operation fail, except DeleteEntry.
class DSStoreFile
{
public:
    DSStoreFile() = default;
    ~DSStoreFile() { CloseAll(); }
    DSStoreFile(const DSStoreFile&) = delete;
    DSStoreFile& operator=(const DSStoreFile&) = delete;

    bool SetRoot(const char* folder);
    const std::string& Root() const { return root_; }
    void CloseAll();

    bool DatabaseExists(const std::string& name) const;
    bool IsDatabaseOpen(const std::string& name) const;
    bool CreateDatabase(const std::string& name);
    bool DeleteDatabase(const std::string& name);
    DSDatabase* OpenDatabase(const std::string& name);
    void CloseDatabase(DSDatabase* db);

    bool ListEntries(DSDatabase* db, std::vector<int32_t>& entries) const;
    int32_t CreateEntry(DSDatabase* db, const std::string& name);
    bool DeleteEntry(DSDatabase* db, int32_t entry);
    bool GetEntryName(DSDatabase* db, int32_t entry, std::string& name) const;
    bool GetEntrySize(DSDatabase* db, int32_t entry, uint32_t& size) const;
    int32_t FindEntry(DSDatabase* db, const std::string& name) const;
    bool ReadEntry(DSDatabase* db, int32_t entry, uint8_t* buffer, uint32_t count, uint32_t offset,
                   uint32_t& read) const;
    bool WriteEntry(DSDatabase* db, int32_t entry, const uint8_t* data, uint32_t count, uint32_t offset,
                    uint32_t& written) const;
    bool TruncateEntry(DSDatabase* db, int32_t entry, uint32_t length) const;
    // Gives the entry exactly `count` new bytes so that a kill leaves it
    // either as it was or as it was to become (DSDatabase::ReplaceEntry).
    bool ReplaceEntry(DSDatabase* db, int32_t entry, const uint8_t* data, uint32_t count) const;
    // The calls between these two reach the files as one batch of writes.
    void BeginBatch(DSDatabase* db) const;
    bool EndBatch(DSDatabase* db) const;

private:
    std::string FolderOf(const std::string& name) const { return root_ + name; }
    std::string StemOf(const std::string& name) const { return root_ + name + "\\" + name; }
    static std::string KeyOf(const std::string& name);
    static bool Usable(const DSDatabase* db, int32_t entry) { return db != nullptr && entry >= 0; }

    std::string root_;
    std::map<std::string, std::unique_ptr<DSDatabase>> databases_;
};
