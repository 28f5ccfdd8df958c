#pragma once

#include "DSBlockFile.h"
#include "DSEntryFile.h"
#include "DSRepairReport.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// One database of the record store: a directory of named entries, the block
// index and the blocks, all three held open while the database is open.
//
// The files change in batches: every operation is one, and BeginBatch /
// EndBatch group several into one. A batch reaches the files in an order a
// kill cannot turn into a loss: new blocks, then new index records (each
// file's records that nothing on disk reaches first), then the directory
// changes in the order they were made, then the freed index records and
// blocks, then the folds (or those at close, see WriteFoldsAtClose). A kill at any point leaves at worst blocks or
// index records nothing reaches, which opening frees (DSFileRepair).
// No write is synced: a killed process leaves its writes in the page cache.
class DSDatabase
{
public:
    DSDatabase(std::string name, std::string key) : name_(std::move(name)), key_(std::move(key)) {}

    // Opens (creating when missing) the three files named `stem` + ".dir",
    // ".ndx" and ".dat", and repairs what an interrupted run left. When the
    // repair would lose committed bytes, the files of the database's folder
    // are first copied, as found, into a dated folder beside it.
    bool Open(const std::string& stem);
    void Close();

    int& OpenCount() { return openCount_; }
    const std::string& Name() const { return name_; }
    const std::string& Key() const { return key_; }
    // What opening repaired.
    const DSRepairReport& Repairs() const { return repairs_; }

    // Leaves the folds of the directory and the index to Close instead of
    // writing them with every batch: nothing reads them while the files are
    // held, and opening after a kill brings them up to date.
    void WriteFoldsAtClose() { foldsAtClose_ = true; }

    void BeginBatch() { ++batchDepth_; }
    // Writes the batch when the outermost one ends; false when a write
    // failed, which leaves memory as the files are.
    bool EndBatch();

    bool ListEntries(std::vector<int32_t>& entries) const;
    int32_t CreateEntry(const std::string& name);
    bool DeleteEntry(uint32_t d);
    bool GetEntryName(uint32_t d, std::string& name) const;
    bool GetEntrySize(uint32_t d, uint32_t& size) const;
    // The lowest entry whose name equals `name` without regard to case over
    // at most 32 characters; -1 when none.
    int32_t FindEntry(const std::string& name) const;
    bool ReadEntry(uint32_t d, uint8_t* buffer, uint32_t count, uint32_t offset, uint32_t& read);
    // Writes in place: a kill during the write can leave the entry's bytes
    // part old and part new.
    bool WriteEntry(uint32_t d, const uint8_t* data, uint32_t count, uint32_t offset, uint32_t& written);
    bool TruncateEntry(uint32_t d, uint32_t length);
    // Gives the entry exactly `count` bytes of new content, as WriteEntry at
    // offset 0 and TruncateEntry together would, but a kill leaves it either
    // as it was or as it was to become: the content goes to a new chain and
    // the directory record switches to it in one write; then the old chain
    // is freed. An empty entry is filled in place, since nobody reads past
    // its size of 0 until the size is written.
    bool ReplaceEntry(uint32_t d, const uint8_t* data, uint32_t count);

    // The form in which two entry names compare: at most 32 characters, up
    // to the first zero byte, ASCII letters in upper case.
    static std::string NameKey(const std::string& name);
    static std::string UpperAscii(std::string text);
    // Copies the files of the database's folder, as they are, into a dated
    // folder beside it; that folder's path text, or empty when nothing
    // could be kept.
    static std::string KeepFilesAsFound(const std::string& stem);

private:
    bool Repair(const std::string& stem);
    int32_t CreateEntryInFiles(const std::string& name);
    bool DeleteEntryInFiles(uint32_t d);
    bool WriteEntryInFiles(uint32_t d, const uint8_t* data, uint32_t count, uint32_t offset, uint32_t& written);
    bool TruncateEntryInFiles(uint32_t d, uint32_t length);
    bool ReplaceEntryInFiles(uint32_t d, const uint8_t* data, uint32_t count);
    bool WriteBatch();
    void DiscardBatch();
    // Writes the batch so far when a slot about to be taken is one it freed.
    bool SettleReserved(const std::vector<uint32_t>& indexSlots, uint32_t directorySlot);
    bool TakeSlots(uint32_t count, std::vector<uint32_t>& slots);
    bool WriteChain(const std::vector<uint32_t>& slots, const char* name, const uint8_t* data, uint32_t count,
                    bool firstInUse);
    bool ReadUsedEntry(uint32_t d, DSDirEntry& entry) const;
    bool LoadNames();
    bool CopyOut(uint32_t block, uint32_t position, uint32_t first, uint8_t* buffer, uint32_t count, uint32_t& read);
    uint32_t RunLength(uint32_t block, uint64_t bytes) const;
    bool CopyIn(uint32_t block, uint32_t position, uint32_t first, const uint8_t* data, uint32_t count);

    int openCount_ = 0;
    std::string name_;
    std::string key_;
    DSEntryFile directory_{DSEntryFile::Kind::Directory};
    DSEntryFile index_{DSEntryFile::Kind::Index};
    DSBlockFile blocks_;
    std::map<std::string, std::set<uint32_t>> names_;
    DSRepairReport repairs_;
    int batchDepth_ = 0;
    bool foldsAtClose_ = false;
    std::vector<uint8_t> run_;
};
