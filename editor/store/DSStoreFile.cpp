/*
 * Maps database names to folders under root_ and shares one DSDatabase object among all who open
 * the same name. SetRoot comes first, since every path starts with root_; OpenDatabase then gives
 * a pointer that the entry and batch calls take and that CloseDatabase gives back. databases_ owns
 * the objects, keyed by KeyOf, and the entry calls check the pointer and entry number before
 * handing the work to DSDatabase.
 */
#include "DSStoreFile.h"

#include "FolderPath.h"
#include "PathMapping.h"

#include <cstdio>

namespace
{

const char* const kFileExtensions[] = {".dir", ".ndx", ".dat"};

} // namespace

bool DSStoreFile::SetRoot(const char* folder)
{
    // A null or empty folder becomes a lone backslash. The trailing separator must be there
    // because FolderOf and StemOf append names directly.
    root_ = folder != nullptr ? folder : "";
    if (root_.empty() || (root_.back() != '\\' && root_.back() != '/'))
        root_ += '\\';
    return true;
}

void DSStoreFile::CloseAll()
{
    // Open counts are ignored here, so pointers from OpenDatabase must not be used afterwards.
    for (auto& [key, db] : databases_)
        db->Close();
    databases_.clear();
    root_.clear();
}

std::string DSStoreFile::KeyOf(const std::string& name)
{
    return DSDatabase::UpperAscii(name);
}

bool DSStoreFile::DatabaseExists(const std::string& name) const
{
    // Only the folder is looked for, not the files in it.
    return !name.empty() && FolderPath::Exists(FolderOf(name));
}

bool DSStoreFile::IsDatabaseOpen(const std::string& name) const
{
    return databases_.count(KeyOf(name)) > 0;
}

bool DSStoreFile::CreateDatabase(const std::string& name)
{
    if (name.empty() || DatabaseExists(name))
        return false;
    FolderPath::MakePath(FolderOf(name));
    // This temporary object never enters databases_, so the new database is not open on return.
    DSDatabase fresh(name, KeyOf(name));
    bool created = fresh.Open(StemOf(name));
    fresh.Close();
    // Without this, the folder left by a failed attempt would make DatabaseExists refuse the next
    // one.
    if (!created)
        DeleteDatabase(name);
    return created;
}

bool DSStoreFile::DeleteDatabase(const std::string& name)
{
    // A database that does not exist counts as deleted; one that is open is refused below.
    if (name.empty() || !DatabaseExists(name))
        return true;
    if (IsDatabaseOpen(name))
        return false;
    for (const char* extension : kFileExtensions)
        std::remove(ResolvePath(StemOf(name) + extension).c_str());
    FolderPath::RemoveFolder(FolderOf(name), true);
    return true;
}

DSDatabase* DSStoreFile::OpenDatabase(const std::string& name)
{
    if (name.empty() || !DatabaseExists(name))
        return nullptr;
    std::string key = KeyOf(name);
    auto open = databases_.find(key);
    if (open != databases_.end())
    {
        // Two opens share one object with count 2; the first CloseDatabase leaves 1, the second
        // closes and destroys it.
        ++open->second->OpenCount();
        return open->second.get();
    }
    auto db = std::make_unique<DSDatabase>(name, key);
    if (!db->Open(StemOf(name)))
        return nullptr;
    db->OpenCount() = 1;
    return databases_.emplace(key, std::move(db)).first->second.get();
}

void DSStoreFile::CloseDatabase(DSDatabase* db)
{
    if (db == nullptr || --db->OpenCount() > 0)
        return;
    db->Close();
    // The key is copied out because the erase destroys the object it came from.
    std::string key = db->Key();
    databases_.erase(key);
}

bool DSStoreFile::ListEntries(DSDatabase* db, std::vector<int32_t>& entries) const
{
    entries.clear();
    return db != nullptr && db->ListEntries(entries);
}

int32_t DSStoreFile::CreateEntry(DSDatabase* db, const std::string& name)
{
    return db != nullptr ? db->CreateEntry(name) : -1;
}

bool DSStoreFile::DeleteEntry(DSDatabase* db, int32_t entry)
{
    // -1 counts as already deleted, even with a null database; other negative numbers fail in
    // Usable.
    if (entry == -1)
        return true;
    return Usable(db, entry) && db->DeleteEntry(uint32_t(entry));
}

bool DSStoreFile::GetEntryName(DSDatabase* db, int32_t entry, std::string& name) const
{
    return Usable(db, entry) && db->GetEntryName(uint32_t(entry), name);
}

bool DSStoreFile::GetEntrySize(DSDatabase* db, int32_t entry, uint32_t& size) const
{
    return Usable(db, entry) && db->GetEntrySize(uint32_t(entry), size);
}

int32_t DSStoreFile::FindEntry(DSDatabase* db, const std::string& name) const
{
    return db != nullptr ? db->FindEntry(name) : -1;
}

bool DSStoreFile::ReadEntry(DSDatabase* db, int32_t entry, uint8_t* buffer, uint32_t count, uint32_t offset,
                            uint32_t& read) const
{
    // Set before the check so that a refused call reports zero bytes read.
    read = 0;
    return Usable(db, entry) && db->ReadEntry(uint32_t(entry), buffer, count, offset, read);
}

bool DSStoreFile::WriteEntry(DSDatabase* db, int32_t entry, const uint8_t* data, uint32_t count, uint32_t offset,
                             uint32_t& written) const
{
    written = 0;
    return Usable(db, entry) && db->WriteEntry(uint32_t(entry), data, count, offset, written);
}

bool DSStoreFile::TruncateEntry(DSDatabase* db, int32_t entry, uint32_t length) const
{
    return Usable(db, entry) && db->TruncateEntry(uint32_t(entry), length);
}

bool DSStoreFile::ReplaceEntry(DSDatabase* db, int32_t entry, const uint8_t* data, uint32_t count) const
{
    return Usable(db, entry) && db->ReplaceEntry(uint32_t(entry), data, count);
}

void DSStoreFile::BeginBatch(DSDatabase* db) const
{
    if (db != nullptr)
        db->BeginBatch();
}

bool DSStoreFile::EndBatch(DSDatabase* db) const
{
    return db != nullptr && db->EndBatch();
}
