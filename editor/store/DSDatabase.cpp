/*
 * Keeps named entries as chains of fixed-size blocks, spread over a directory, an index and a
 * block file. Each public change opens a batch, lets its InFiles counterpart alter the three file
 * objects, and ends the batch; the outermost end writes the files through WriteBatch. Replacing an
 * entry normally builds a new chain and switches the directory record to it, while partial writes
 * and truncation work in place. Reads find their starting block through the index, then follow the
 * links stored in the blocks. The name map mirrors the directory and is rebuilt from it when a
 * write fails.
 */
#include "DSDatabase.h"

#include "ByteOrder.h"
#include "DSEntryChain.h"
#include "DSFileRepair.h"
#include "Format.h"
#include "PathMapping.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace
{

// The most blocks one read of a chain takes at a time.
constexpr uint32_t kMaxRunBlocks = 256;

} // namespace

bool DSDatabase::Open(const std::string& stem)
{
    repairs_ = DSRepairReport{};
    batchDepth_ = 0;
    foldsAtClose_ = false;
    // Repair runs before LoadNames so that the name map is built from the repaired directory. The
    // fold setting is reset above, so WriteFoldsAtClose has an effect only when called after Open.
    if (directory_.Open(stem + ".dir") && index_.Open(stem + ".ndx") && blocks_.Open(stem + ".dat") && Repair(stem) &&
        LoadNames())
        return true;
    directory_.Close();
    index_.Close();
    blocks_.Close();
    names_.clear();
    return false;
}

bool DSDatabase::Repair(const std::string& stem)
{
    DSFileRepair repair(directory_, index_, blocks_, repairs_);
    if (!repair.Run())
        return false;
    // The copy has to be taken before the cut and the batch below change the files. A copy that
    // fails leaves keptAside empty, and the repair continues.
    if (repairs_.Lost())
        repairs_.keptAside = KeepFilesAsFound(stem);
    return repair.CutPartialRecords() && WriteBatch();
}

// "<database folder>_damaged_<date>_<time>", numbered on when that exists;
// the path text in the form of the stem. Empty when nothing could be kept.
std::string DSDatabase::KeepFilesAsFound(const std::string& stem)
{
    namespace fs = std::filesystem;
    const std::string folder = stem.substr(0, stem.find_last_of("\\/"));
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "_damaged_%Y%m%d_%H%M%S", &local);
    std::string aside = folder + stamp;
    for (int n = 2; fs::exists(ResolvePath(aside)); ++n)
        aside = folder + stamp + Format("_%d", n);
    const fs::path target = ResolvePath(aside);
    std::error_code error;
    bool kept = fs::create_directories(target, error);
    for (const fs::directory_entry& file : fs::directory_iterator(ResolvePath(folder), error))
        if (file.is_regular_file(error))
            kept = fs::copy_file(file.path(), target / file.path().filename(), error) && kept;
    return kept ? aside : std::string();
}

void DSDatabase::Close()
{
    if (directory_.IsOpen())
    {
        foldsAtClose_ = false;
        WriteBatch();
    }
    batchDepth_ = 0;
    directory_.Close();
    index_.Close();
    blocks_.Close();
    names_.clear();
}

bool DSDatabase::EndBatch()
{
    // With two open batches the first end lowers the depth to 1 and returns true with nothing
    // written; the second reaches 0 and writes. True from an inner end therefore does not mean
    // that the changes are in the files.
    if (batchDepth_ > 0 && --batchDepth_ > 0)
        return true;
    return WriteBatch();
}

bool DSDatabase::WriteBatch()
{
    // The chain stops at the first phase that fails, so index records and blocks are not freed in
    // the files unless the directory changes that let go of them were written. This also runs in
    // the middle of an open batch, so a group can reach the files in several parts.
    bool written = blocks_.WriteUsed() && index_.WriteUsed() && directory_.WriteInChangeOrder() &&
                   index_.WriteFreed() && blocks_.WriteFreed() &&
                   (foldsAtClose_ || (directory_.WriteFold() && index_.WriteFold()));
    if (!written)
    {
        DiscardBatch();
        return false;
    }
    directory_.Settle();
    index_.Settle();
    blocks_.Settle();
    return true;
}

// Memory takes what the files hold now, as after any failed write.
void DSDatabase::DiscardBatch()
{
    directory_.Discard();
    index_.Discard();
    blocks_.Discard();
    LoadNames();
}

// Until the batch is written the files still hold the slots it freed in use,
// so a slot about to be taken again must wait for that.
bool DSDatabase::SettleReserved(const std::vector<uint32_t>& indexSlots, uint32_t directorySlot)
{
    // Blocks in use are written before the directory, so reusing a freed slot within the same
    // batch would overwrite content that the directory record in the file still leads to.
    bool reserved =
        directory_.IsReserved(directorySlot) ||
        std::any_of(indexSlots.begin(), indexSlots.end(), [this](uint32_t k) { return index_.IsReserved(k); });
    return !reserved || WriteBatch();
}

std::string DSDatabase::UpperAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

std::string DSDatabase::NameKey(const std::string& name)
{
    return UpperAscii(name.substr(0, std::min(name.find('\0'), kDSNameSize)));
}

bool DSDatabase::LoadNames()
{
    names_.clear();
    std::vector<int32_t> used;
    if (!ListEntries(used))
        return false;
    for (int32_t d : used)
    {
        std::string name;
        if (!GetEntryName(uint32_t(d), name))
            return false;
        names_[NameKey(name)].insert(uint32_t(d));
    }
    return true;
}

bool DSDatabase::ListEntries(std::vector<int32_t>& entries) const
{
    entries.clear();
    for (uint32_t d = 0; d < directory_.Count(); ++d)
    {
        DSDirEntry entry;
        if (!directory_.ReadDir(d, entry))
            return false;
        if (entry.first != kDSFree)
            entries.push_back(int32_t(d));
    }
    return true;
}

int32_t DSDatabase::FindEntry(const std::string& name) const
{
    auto found = names_.find(NameKey(name));
    return found == names_.end() || found->second.empty() ? -1 : int32_t(*found->second.begin());
}

int32_t DSDatabase::CreateEntryInFiles(const std::string& name)
{
    if (NameKey(name).empty() || FindEntry(name) >= 0 || !SettleReserved({index_.FirstFree()}, directory_.FirstFree()))
        return -1;
    uint32_t d = directory_.FirstFree();
    uint32_t k = index_.FirstFree();
    DSDirEntry entry;
    std::memcpy(entry.name, name.c_str(), std::min(std::strlen(name.c_str()), kDSNameSize));
    entry.size = 0;
    entry.first = k;
    DSBlock block;
    // Even an empty entry owns one block, which is first and last at once and holds only the name.
    // ReplaceEntryInFiles can later fill this block.
    block.flags = kDSFlagFirst | kDSFlagLast;
    block.next = kDSEnd;
    std::memcpy(block.payload, entry.name, kDSNameSize);
    if (directory_.WriteDir(d, entry) && index_.WriteIndex(k, DSIndexEntry{kDSEnd, 0}) && blocks_.WriteNew(k, block))
    {
        names_[NameKey(name)].insert(d);
        return int32_t(d);
    }
    directory_.Free(d);
    index_.Free(k);
    blocks_.Free(k);
    return -1;
}

bool DSDatabase::DeleteEntryInFiles(uint32_t d)
{
    DSDirEntry entry;
    if (!directory_.ReadDir(d, entry))
        return false;
    if (entry.first == kDSFree)
        return true;
    DSEntryChain chain(index_, blocks_, entry.first);
    bool freed = chain.FreeFrom(entry.first);
    auto named = names_.find(NameKey(std::string(entry.name, kDSNameSize)));
    if (named != names_.end() && named->second.erase(d) > 0 && named->second.empty())
        names_.erase(named);
    // Free comes first in the condition, so the directory slot is given up even when part of the
    // chain could not be freed.
    return directory_.Free(d) && freed;
}

int32_t DSDatabase::CreateEntry(const std::string& name)
{
    BeginBatch();
    int32_t d = CreateEntryInFiles(name);
    // EndBatch must stand first here and in the other wrappers: if a failed operation were tested
    // before it, the depth would stay raised and later batches would not be written when they end.
    return EndBatch() && d >= 0 ? d : -1;
}

bool DSDatabase::DeleteEntry(uint32_t d)
{
    BeginBatch();
    bool deleted = DeleteEntryInFiles(d);
    return EndBatch() && deleted;
}

bool DSDatabase::WriteEntry(uint32_t d, const uint8_t* data, uint32_t count, uint32_t offset, uint32_t& written)
{
    BeginBatch();
    bool done = WriteEntryInFiles(d, data, count, offset, written);
    return EndBatch() && done;
}

bool DSDatabase::TruncateEntry(uint32_t d, uint32_t length)
{
    BeginBatch();
    bool done = TruncateEntryInFiles(d, length);
    return EndBatch() && done;
}

bool DSDatabase::ReplaceEntry(uint32_t d, const uint8_t* data, uint32_t count)
{
    BeginBatch();
    bool done = ReplaceEntryInFiles(d, data, count);
    return EndBatch() && done;
}

bool DSDatabase::ReadUsedEntry(uint32_t d, DSDirEntry& entry) const
{
    return directory_.ReadDir(d, entry) && entry.first != kDSFree;
}

bool DSDatabase::GetEntryName(uint32_t d, std::string& name) const
{
    DSDirEntry entry;
    if (!directory_.ReadDir(d, entry))
        return false;
    name.assign(entry.name, strnlen(entry.name, kDSNameSize));
    return true;
}

bool DSDatabase::GetEntrySize(uint32_t d, uint32_t& size) const
{
    DSDirEntry entry;
    if (!directory_.ReadDir(d, entry))
        return false;
    size = entry.size;
    return true;
}

bool DSDatabase::ReadEntry(uint32_t d, uint8_t* buffer, uint32_t count, uint32_t offset, uint32_t& read)
{
    read = 0;
    DSDirEntry entry;
    uint32_t block = 0;
    uint32_t position = 0;
    if (!ReadUsedEntry(d, entry))
        return false;
    DSEntryChain chain(index_, blocks_, entry.first);
    if (!chain.LocateUsed(offset, block, position))
        return false;
    // Reaching the end of the chain early is a success with read below count, so callers have to
    // look at both. A count of 0 succeeds once the offset is found.
    return count == 0 || CopyOut(block, position, entry.first, buffer, count, read);
}

// The blocks from `block` on that follow each other in the file as in the
// chain and hold the next `bytes` data bytes, as the index counts them.
uint32_t DSDatabase::RunLength(uint32_t block, uint64_t bytes) const
{
    uint32_t length = 1;
    uint64_t covered = 0;
    for (DSIndexEntry link; length < kMaxRunBlocks && index_.ReadIndex(block, link); ++length, ++block)
    {
        // Used counts are summed until they cover the request. For adjacent blocks 5, 6 and 7
        // holding 981, 1013 and 1013 bytes, a request of 1500 gives 981 after block 5 and 1994
        // after block 6, so the length is 2. A link that ends the chain or jumps elsewhere also
        // stops the run.
        covered += link.used;
        if (covered >= bytes || link.next != block + 1 || link.next >= blocks_.Count())
            break;
    }
    return length;
}

// Copies from the blocks, following their own next fields, reading each run
// of adjacent blocks in one go.
bool DSDatabase::CopyOut(uint32_t block, uint32_t position, uint32_t first, uint8_t* buffer, uint32_t count,
                         uint32_t& read)
{
    uint32_t runFirst = 0;
    uint32_t runLength = 0;
    // A chain cannot have more blocks than the index has records, so this limit ends the walk on a
    // chain that loops back on itself.
    for (uint32_t steps = 0; steps <= index_.Count(); ++steps)
    {
        if (block < runFirst || block >= runFirst + runLength)
        {
            runFirst = block;
            runLength = RunLength(block, uint64_t(position) + (count - read));
            run_.resize(size_t(runLength) * kDSBlockSize);
            if (!blocks_.ReadRaw(runFirst, runLength, run_.data()))
                return false;
        }
        const uint8_t* raw = run_.data() + size_t(block - runFirst) * kDSBlockSize;
        uint32_t next = ByteOrder::GetBE32(raw + 7);
        // Limited to the capacity so that a used field that is too large cannot carry the copy
        // past the block. Starting at position 100 of a full first block, a count of 2000 takes
        // 881, 1013 and 106 bytes.
        uint32_t used = std::min<uint32_t>(ByteOrder::GetBE16(raw + 5), DSEntryChain::CapacityOf(block, first));
        uint32_t n = used > position ? std::min(used - position, count - read) : 0;
        if (n > 0)
            std::memcpy(buffer + read, raw + kDSBlockHeaderSize + DSEntryChain::DataStart(block, first) + position, n);
        read += n;
        if (read == count || next == kDSEnd)
            return true;
        if (next == kDSFree)
            return false;
        block = next;
        position = 0;
    }
    return false;
}

bool DSDatabase::WriteEntryInFiles(uint32_t d, const uint8_t* data, uint32_t count, uint32_t offset, uint32_t& written)
{
    written = 0;
    DSDirEntry entry;
    uint32_t block = 0;
    uint32_t position = 0;
    // The sum is checked in 64 bits so that offset + count below cannot wrap. Pending changes are
    // written first: a batch writes blocks ahead of directory changes, so this in-place change
    // would otherwise overtake earlier ones.
    if (uint64_t(offset) + count > UINT32_MAX || !ReadUsedEntry(d, entry) || !WriteBatch())
        return false;
    DSEntryChain chain(index_, blocks_, entry.first);
    if (!chain.LocateCapacity(offset, false, block, position) ||
        (count > 0 && !CopyIn(block, position, entry.first, data, count)))
        return false;
    written = count;
    // Overwriting inside the entry leaves the directory record alone: with a size of 500, 100
    // bytes at 100 change nothing there, while 100 bytes at 450 raise the size to 550.
    if (offset + count <= entry.size)
        return true;
    entry.size = offset + count;
    return directory_.WriteDir(d, entry);
}

bool DSDatabase::CopyIn(uint32_t block, uint32_t position, uint32_t first, const uint8_t* data, uint32_t count)
{
    DSEntryChain chain(index_, blocks_, first);
    for (uint32_t done = 0; done < count;)
    {
        DSBlock stored;
        if (!blocks_.Read(block, stored))
            return false;
        uint32_t capacity = chain.CapacityOf(block);
        uint32_t n = std::min(capacity - position, count - done);
        std::memcpy(stored.payload + DSEntryChain::DataStart(block, first) + position, data + done, n);
        // An overwrite must not shrink the count: with 900 bytes used, 50 bytes at 100 keep it at
        // 900, and 50 at 880 raise it to 930.
        stored.used = uint16_t(std::max<uint32_t>(stored.used, position + n));
        if (!blocks_.Write(block, stored) || !index_.WriteIndex(block, DSIndexEntry{stored.next, stored.used}))
            return false;
        done += n;
        position = 0;
        if (done < count && !chain.Continue(block, stored.next, block))
            return false;
    }
    return true;
}

bool DSDatabase::TruncateEntryInFiles(uint32_t d, uint32_t length)
{
    DSDirEntry entry;
    uint32_t block = 0;
    uint32_t position = 0;
    DSIndexEntry link;
    DSBlock last;
    if (!ReadUsedEntry(d, entry) || !WriteBatch())
        return false;
    DSEntryChain chain(index_, blocks_, entry.first);
    // link keeps the old next block. The index record and the block are both set to the end of the
    // chain below, after which the tail to be freed could not be found.
    if (!chain.LocateCapacity(length, true, block, position) || !index_.ReadIndex(block, link) ||
        !blocks_.Read(block, last))
        return false;
    uint32_t start = DSEntryChain::DataStart(block, entry.first);
    last.flags |= kDSFlagLast;
    std::memset(last.payload + start + position, 0, chain.CapacityOf(block) - position);
    last.used = uint16_t(position);
    last.next = kDSEnd;
    if (!blocks_.Write(block, last) || !index_.WriteIndex(block, DSIndexEntry{kDSEnd, uint16_t(position)}))
        return false;
    if (link.next != kDSEnd && !chain.FreeFrom(link.next))
        return false;
    entry.size = length;
    return directory_.WriteDir(d, entry);
}

bool DSDatabase::ReplaceEntryInFiles(uint32_t d, const uint8_t* data, uint32_t count)
{
    DSDirEntry entry;
    DSIndexEntry head;
    std::vector<uint32_t> slots;
    if (!ReadUsedEntry(d, entry) || !index_.ReadIndex(entry.first, head))
        return false;
    // Filling in place needs an entry that is both empty and one block long; its own block then
    // serves as the first slot, so one slot less is taken.
    bool fillInPlace = entry.size == 0 && head.next == kDSEnd;
    uint32_t blocks = DSEntryChain::BlocksFor(count);
    if (!TakeSlots(blocks - (fillInPlace ? 1 : 0), slots))
        return false;
    if (fillInPlace)
        slots.insert(slots.begin(), entry.first);
    if (!WriteChain(slots, entry.name, data, count, fillInPlace))
        return false;
    uint32_t old = entry.first;
    entry.first = slots.front();
    entry.size = count;
    // The old chain is freed only once the directory record names the new one; WriteBatch keeps
    // the same order in the files.
    return directory_.WriteDir(d, entry) && (fillInPlace || DSEntryChain(index_, blocks_, old).FreeFrom(old));
}

bool DSDatabase::TakeSlots(uint32_t count, std::vector<uint32_t>& slots)
{
    slots = index_.FreeSlots(count);
    return SettleReserved(slots, kDSFree);
}

// Writes `data` as the chain of blocks `slots`, the first holding the entry
// name; the first block is one in use when `firstInUse`, the others are new.
bool DSDatabase::WriteChain(const std::vector<uint32_t>& slots, const char* name, const uint8_t* data, uint32_t count,
                            bool firstInUse)
{
    uint32_t done = 0;
    for (size_t j = 0; j < slots.size(); ++j)
    {
        // 3000 bytes over slots 4, 5 and 9 give used counts of 981, 1013 and 1006, flags 1, 0 and
        // 2, and next fields 5, 9 and kDSEnd. A single slot gets both flags, and with a count of 0
        // its block holds only the name.
        bool last = j + 1 == slots.size();
        uint32_t start = DSEntryChain::DataStart(slots[j], slots[0]);
        uint32_t n = std::min<uint32_t>(uint32_t(kDSBlockPayload) - start, count - done);
        DSBlock block;
        block.flags = uint8_t((j == 0 ? kDSFlagFirst : 0) | (last ? kDSFlagLast : 0));
        block.used = uint16_t(n);
        block.next = last ? kDSEnd : slots[j + 1];
        if (j == 0)
            std::memcpy(block.payload, name, kDSNameSize);
        if (n > 0)
            std::memcpy(block.payload + start, data + done, n);
        bool stored = j == 0 && firstInUse ? blocks_.Write(slots[j], block) : blocks_.WriteNew(slots[j], block);
        // The index repeats the next and used fields of each block, and RunLength plans its reads
        // from them, so both places must get the same values.
        if (!stored || !index_.WriteIndex(slots[j], DSIndexEntry{block.next, block.used}))
            return false;
        done += n;
    }
    return true;
}
