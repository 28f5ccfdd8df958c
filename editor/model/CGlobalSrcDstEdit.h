#pragma once

#include <list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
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
    // The name is one read from a panel text, which drops the blanks that
    // pad an 8-character name: it meets an entry of the name with them too
    // (CSrcDestDeviceList::IsSameTextName). The place is where the panel
    // holds the name, in the words its editor shows ("key 3", "Entry 2"); a
    // removal is noted with it.
    std::string ApplySourceEdits(const std::string& name, const std::string& place = std::string()) const;
    std::string ApplyDestinationEdits(const std::string& name, const std::string& place = std::string()) const;

    // Whether a panel text may hold a name that an entry renamed or removed:
    // it holds an entry's old name, less the blanks that may pad it. The
    // names a panel passes through the journal are fields of its text, so a
    // text that holds none of them comes out of the journal as it went in.
    bool MayChangeNamesIn(std::string_view text) const;

    void AddEntry(const edit_message& entry) { entries_.push_back(entry); }
    void RemoveAll() { entries_.clear(); }
    std::list<edit_message>& Entries() { return entries_; }
    const std::list<edit_message>& Entries() const { return entries_; }

    // A name of a panel that a removal emptied: the panel lost that device
    // at that place (empty when the panel only listed it).
    struct Removal
    {
        std::string panel;
        std::string name;
        std::string place;
    };
    // While one panel's names pass through the journal, each name that a
    // removal empties is noted once per place with the panel, so that the
    // user can be told which panels lost which devices where.
    void NoteRemovalsOf(const std::string& panel);
    // For a panel that holds devices by their key numbers, not by names.
    void NoteRemoval(const std::string& name, const std::string& place) const;
    const std::vector<Removal>& NotedRemovals() const { return removals_; }
    void ClearNotedRemovals();

private:
    std::string ApplyEdits(const std::string& name, const std::string& place, int removedKind, int renamedKind) const;

    std::list<edit_message> entries_;
    std::string notedPanel_;
    // Noted by the look-ups, which leave the journal itself as it is.
    mutable std::vector<Removal> removals_;
    mutable std::set<std::pair<std::string, std::string>> notedOfPanel_;
};
