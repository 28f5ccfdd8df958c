// A record-store database opened from damaged files (DSStoreFile), then
// read entry by entry and written to: a new entry grown across blocks and
// cut back, an old one deleted. The input is the three files:
//
//   bytes 0-1  length of the directory file (.dir), little-endian
//   bytes 2-3  length of the index file (.ndx), little-endian
//   then the directory file, the index file and the block file (.dat), the
//   block file taking what is left; lengths past the input are cut short.

#include "DSStoreFile.h"
#include "FuzzScratch.h"
#include "FuzzTarget.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace
{

constexpr size_t kLengthBytes = 4;
constexpr size_t kMostEntriesRead = 32;
constexpr uint32_t kMostBytesRead = 16384;
constexpr uint32_t kGrownSize = 2100;
constexpr uint32_t kCutSize = 700;

struct Piece
{
    const uint8_t* data;
    size_t size;
};

// The next piece of the input, at most `wanted` bytes.
Piece Take(const uint8_t*& data, size_t& size, size_t wanted)
{
    const Piece piece{data, std::min(wanted, size)};
    data += piece.size;
    size -= piece.size;
    return piece;
}

// The input's three files in a store folder of its own. The store keeps
// damaged files as it found them in a new folder beside the database; the
// store folder goes with all of those when the input is done, so that no
// input meets what an earlier one left and nothing piles up run after run.
struct StoreFolder
{
    StoreFolder(const uint8_t* data, size_t size)
    {
        std::filesystem::create_directories(root + "db");
        const size_t dirSize = size >= kLengthBytes ? data[0] | (data[1] << 8) : 0;
        const size_t ndxSize = size >= kLengthBytes ? data[2] | (data[3] << 8) : 0;
        Take(data, size, kLengthBytes);
        const Piece dir = Take(data, size, dirSize);
        const Piece ndx = Take(data, size, ndxSize);
        FuzzScratch::WriteFile("store/db/db.dir", dir.data, dir.size);
        FuzzScratch::WriteFile("store/db/db.ndx", ndx.data, ndx.size);
        FuzzScratch::WriteFile("store/db/db.dat", data, size);
    }
    ~StoreFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

    const std::string root = FuzzScratch::Folder() + "store/";
};

void ReadEveryEntry(DSStoreFile& store, DSDatabase* db, std::vector<int32_t>& entries)
{
    static std::vector<uint8_t> buffer(kMostBytesRead);
    store.ListEntries(db, entries);
    for (size_t i = 0; i < entries.size() && i < kMostEntriesRead; ++i)
    {
        std::string name;
        uint32_t size = 0;
        uint32_t read = 0;
        store.GetEntryName(db, entries[i], name);
        store.GetEntrySize(db, entries[i], size);
        store.ReadEntry(db, entries[i], buffer.data(), std::min(size, kMostBytesRead), 0, read);
        store.FindEntry(db, name);
    }
}

std::vector<uint8_t> Pattern()
{
    std::vector<uint8_t> bytes(kGrownSize);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7);
    return bytes;
}

void WriteSome(DSStoreFile& store, DSDatabase* db, const std::vector<int32_t>& entries)
{
    static const std::vector<uint8_t> pattern = Pattern();
    static std::vector<uint8_t> bytes(kGrownSize);
    bytes = pattern;
    uint32_t done = 0;
    const int32_t fresh = store.CreateEntry(db, "FUZZ");
    store.WriteEntry(db, fresh, bytes.data(), kGrownSize, 0, done);
    store.TruncateEntry(db, fresh, kCutSize);
    store.ReadEntry(db, fresh, bytes.data(), kGrownSize, 0, done);
    if (!entries.empty())
    {
        store.WriteEntry(db, entries.front(), bytes.data(), kCutSize, kCutSize, done);
        store.DeleteEntry(db, entries.back());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Made first, so that it goes after the store has closed its files.
    const StoreFolder folder(data, size);
    DSStoreFile store;
    store.SetRoot(folder.root.c_str());
    DSDatabase* db = store.OpenDatabase("db");
    if (db == nullptr)
        return 0;
    std::vector<int32_t> entries;
    ReadEveryEntry(store, db, entries);
    WriteSome(store, db, entries);
    std::vector<int32_t> after;
    ReadEveryEntry(store, db, after);
    store.CloseDatabase(db);
    return 0;
}
