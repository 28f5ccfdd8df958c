#pragma once

#include <list>
#include <string>

// One change to a source or destination (device journal) or to a level
// (level journal).
struct edit_message
{
    int kind = 0;
    int number = 0;
    std::string oldName;
    std::string newName;
    int valueA = 0;
    int valueB = 0;
    std::string text;
};

// Journal of source and destination renames and removals, in the order
// they were made. Stored panels pass the device names they use through it
// to follow the changes.
class CGlobalSrcDstEdit
{
public:
    enum Kind
    {
        kSourceRemoved = 1,
        kSourceRenamed = 2,
        kDestinationRemoved = 4,
        kDestinationRenamed = 5,
    };

    virtual ~CGlobalSrcDstEdit() = default;

    // The name after every journalled change; empty when it was removed.
    std::string ApplySourceEdits(const std::string& name) const;
    std::string ApplyDestinationEdits(const std::string& name) const;

    void AddEntry(const edit_message& entry) { entries_.push_back(entry); }
    void RemoveAll() { entries_.clear(); }
    std::list<edit_message>& Entries() { return entries_; }
    const std::list<edit_message>& Entries() const { return entries_; }

private:
    std::string ApplyEdits(const std::string& name, int removedKind, int renamedKind) const;

    std::list<edit_message> entries_;
};
