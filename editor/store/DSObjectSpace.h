#pragma once

#include "DSObjectHeader.h"
#include "DSStoreFile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The objects of one open database: each object named N is the entries
// N + "m" (header), N + "r" (committed data) and, while owned, N + "o"
// (working copy). Owners and types compare without regard to case.
//
// Every operation that changes objects is one batch of record-store writes
// (DSDatabase), and within it an entry is complete before a header names it
// and a header stops naming an entry before it is deleted.
class DSObjectSpace
{
public:
    DSObjectSpace(DSStoreFile& store, DSDatabase* database) : store_(store), db_(database) {}

    bool ReadHeader(int32_t headerEntry, DSObjectHeader& header) const;
    bool WriteHeader(const DSObjectHeader& header);
    // The whole entry in `bytes`; an empty entry gives no bytes.
    bool ReadWhole(int32_t entry, std::vector<uint8_t>& bytes) const;
    // The whole entry read straight into the room `place` gives for its
    // size, so that a large entry is not copied on its way to its reader;
    // false when place gives none or the entry cannot be read.
    bool ReadWhole(int32_t entry, const std::function<uint8_t*(uint32_t size)>& place) const;
    // Gives the entry exactly these bytes; a kill leaves it either as it was
    // or as it was to become.
    bool Replace(int32_t entry, const uint8_t* bytes, uint32_t length);

    bool ListObjects(const std::string* type, std::vector<DSHandle>& handles) const;
    bool FindObject(const std::string& name, DSObjectRef& ref) const;
    bool AddObject(int mode, const std::string& owner, DSObjectRef& ref);
    bool DeleteObject(int mode, const std::string& owner, const DSHandle& handle);
    bool AddLink(int mode, const std::string& owner, const DSHandle& from, const DSHandle& to);
    bool RemoveLink(int mode, const std::string& owner, const DSHandle& from, const DSHandle& to);
    int AcquireOwnership(const DSHandle& handle, const std::string& owner);
    bool ReleaseOwnership(const DSHandle& handle, const std::string& owner, bool commit);

    // True for a name that ends in "m" (any case) after at least one character.
    static bool IsHeaderEntryName(const std::string& entryName);

private:
    // Runs an operation as one batch of writes; false when it or a write failed.
    bool InBatch(const std::function<bool()>& operation);
    bool AddObjectInFiles(int mode, const std::string& owner, DSObjectRef& ref);
    bool DeleteObjectInFiles(int mode, const std::string& owner, const DSHandle& handle);
    int AcquireInFiles(const DSHandle& handle, const std::string& owner);
    bool ReleaseInFiles(const DSHandle& handle, const std::string& owner, bool commit);
    bool CreateObjectEntries(const std::string& name, DSObjectHeader& header, int mode);
    void DeleteEntries(const DSObjectHeader& header);
    void Unlink(const DSObjectHeader& gone);
    bool CommitWorkingCopy(const DSObjectHeader& header);
    bool ReconcileLinks(const DSObjectHeader& header);
    bool ChangeLink(int mode, const std::string& owner, const DSHandle& from, const DSHandle& to, bool add);
    bool LinkCommitted(DSObjectHeader& from, DSObjectHeader& to, bool add);

    DSStoreFile& store_;
    DSDatabase* db_;
};
