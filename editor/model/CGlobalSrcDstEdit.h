#pragma once

#include <list>
#include <set>
#include <string>
#include <vector>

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

    // A name of a panel that a removal emptied: the panel lost that device.
    struct Removal
    {
        std::string panel;
        std::string name;
    };
    // While one panel's names pass through the journal, each name that a
    // removal empties is noted once with the panel, so that the user can be
    // told which panels lost which devices.
    void NoteRemovalsOf(const std::string& panel);
    const std::vector<Removal>& NotedRemovals() const { return removals_; }
    void ClearNotedRemovals();

private:
    std::string ApplyEdits(const std::string& name, int removedKind, int renamedKind) const;
    void NoteRemoval(const std::string& name) const;

    std::list<edit_message> entries_;
    std::string notedPanel_;
    // Noted by the look-ups, which leave the journal itself as it is.
    mutable std::vector<Removal> removals_;
    mutable std::set<std::string> namesNotedOfPanel_;
};
