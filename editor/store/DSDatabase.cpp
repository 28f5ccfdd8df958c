#include "DSDatabase.h"

#include "DSEntryChain.h"

#include <algorithm>
#include <cstring>

bool DSDatabase::Open(const std::string& stem)
{
    if (directory_.Open(stem + ".dir") && index_.Open(stem + ".ndx") && blocks_.Open(stem + ".dat") && LoadNames())
        return true;
    Close();
    return false;
}

void DSDatabase::Close()
{
    directory_.Close();
    index_.Close();
    blocks_.Close();
    names_.clear();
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
    if (NameKey(name).empty() || FindEntry(name) >= 0)
        return -1;
    uint32_t d = directory_.FirstFree();
    uint32_t k = index_.FirstFree();
    DSDirEntry entry;
    std::memcpy(entry.name, name.c_str(), std::min(std::strlen(name.c_str()), kDSNameSize));
    entry.size = 0;
    entry.first = k;
    DSBlock block;
    block.flags = kDSFlagFirst | kDSFlagLast;
    block.next = kDSEnd;
    std::memcpy(block.payload, entry.name, kDSNameSize);
    if (directory_.WriteDir(d, entry) && index_.WriteIndex(k, DSIndexEntry{kDSEnd, 0}) && blocks_.Write(k, block))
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
    return directory_.Free(d) && freed;
}

bool DSDatabase::Flushed(bool result)
{
    bool directoryFlushed = directory_.Flush();
    bool indexFlushed = index_.Flush();
    bool blocksFlushed = blocks_.Flush();
    if (!directoryFlushed)
        LoadNames();
    return result && directoryFlushed && indexFlushed && blocksFlushed;
}

int32_t DSDatabase::CreateEntry(const std::string& name)
{
    int32_t d = CreateEntryInFiles(name);
    return Flushed(d >= 0) ? d : -1;
}

bool DSDatabase::DeleteEntry(uint32_t d)
{
    return Flushed(DeleteEntryInFiles(d));
}

bool DSDatabase::WriteEntry(uint32_t d, const uint8_t* data, uint32_t count, uint32_t offset, uint32_t& written)
{
    return Flushed(WriteEntryInFiles(d, data, count, offset, written));
}

bool DSDatabase::TruncateEntry(uint32_t d, uint32_t length)
{
    return Flushed(TruncateEntryInFiles(d, length));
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
    return count == 0 || CopyOut(block, position, entry.first, buffer, count, read);
}

bool DSDatabase::CopyOut(uint32_t block, uint32_t position, uint32_t first, uint8_t* buffer, uint32_t count,
                         uint32_t& read) const
{
    for (uint32_t steps = 0; steps <= index_.Count(); ++steps)
    {
        DSBlock data;
        if (!blocks_.Read(block, data))
            return false;
        uint32_t used = std::min<uint32_t>(data.used, DSEntryChain::CapacityOf(block, first));
        uint32_t n = used > position ? std::min(used - position, count - read) : 0;
        std::memcpy(buffer + read, data.payload + DSEntryChain::DataStart(block, first) + position, n);
        read += n;
        if (read == count || data.next == kDSEnd)
            return true;
        if (data.next == kDSFree)
            return false;
        block = data.next;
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
    if (uint64_t(offset) + count > UINT32_MAX || !ReadUsedEntry(d, entry))
        return false;
    DSEntryChain chain(index_, blocks_, entry.first);
    if (!chain.LocateCapacity(offset, false, block, position) ||
        (count > 0 && !CopyIn(block, position, entry.first, data, count)))
        return false;
    written = count;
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
    if (!ReadUsedEntry(d, entry))
        return false;
    DSEntryChain chain(index_, blocks_, entry.first);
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
