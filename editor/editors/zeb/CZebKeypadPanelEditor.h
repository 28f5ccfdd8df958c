#pragma once

#include "CZebKeyPictureEditor.h"

#include <string>
#include <unordered_set>
#include <vector>

class CConfParse;
class CVarcAppData;
class TextFileWriter;

// The key-picture panels with keypad keys (ZEB-1, ZEB-2, ZEB-MX, ZEB-SX,
// ZEB-XY) share one text: the device sections list the devices of the
// keypad groups and of the keys, the key lines refer to them by position,
// and two keypad sections name the group each keypad key selects. The
// panels differ in which keys get a key line and in a few details that
// the hooks below give.
class CZebKeypadPanelEditor : public CZebKeyPictureEditor
{
public:
    static constexpr int kSourceGroup = 1;
    static constexpr int kDestinationGroup = 2;
    static constexpr int kKeypadGroup = 6;
    static constexpr int kDestinationPairGroup = 13;
    static constexpr int kSourcePairGroup = 17;
    // The selection word: the key's list index, and the upper-half bit.
    static constexpr int kUpperBit = 0x8000;
    static constexpr int kIndexBits = 0x7FFF;

    CZebKeypadPanelEditor();
    ~CZebKeypadPanelEditor() override;

    // The panel text; the name becomes the editor's device name.
    void WriteConfigText(TextFileWriter& file, const std::string& name) override;
    // An empty path writes the family's default text file.
    int WriteConfigFile(const std::string& path, const std::string& name) override;
    // The keys of the panel, from list index 0.
    virtual int KeyCount() const = 0;
    // The texts 1 (sources) or 2 (destinations) of the keypad keys.
    std::unordered_set<std::string> KeypadKeyGroups(int line) const;

    void ClearDefaultDestination() override;
    void ShowDefaultDestination();
    // Gives a panel without default destination the default destination
    // its text's reader will give it, where the text cannot say there is
    // none.
    virtual void SettleDefaultDestination() {}
    // The first destination, in the list's walk by keys, whose group a
    // keypad key's text 2 names: the first line the destination section
    // writes when no default destination leads it; -1 none.
    int FirstKeypadGroupDestination() const;
    // The default-destination rule: a destination may be the default
    // destination when a key carries it, when its group is a keypad key's
    // destination group, or while no key carries any destination.
    bool IsDestinationOnPanel(int destinationKey) const;
    // Both sides, for the devices of the groups the keypad sections named.
    void RebuildExcludeListsFromText() override;

    // The groups the last keypad sections read named.
    std::vector<std::string> keypadSourceGroups;
    std::vector<std::string> keypadDestinationGroups;

protected:
    void BeforeParse() override;
    bool KnowsSection(const std::string& header) const override;
    void ReadSection(const std::string& header, CConfParse& parse) override;
    // Lines written between the misc section and the level map.
    virtual void WriteAfterMiscSection(TextFileWriter&) const {}
    // Whether the key at the index gets a key line. A key without one
    // takes no device or function: nothing would read it back.
    virtual bool WritesKeyLine(int index) const = 0;
    bool NamesKeypadKeysByUnit() const override { return true; }
    // A function chosen in the tree goes to the key after the last touched
    // one.
    void AssignFunctionAfterCurrentKey(const std::string& name);
    // The first key whose destinations are listed.
    virtual int FirstDestinationKey() const { return 0; }
    // Whether the destination section closes with the blank line, given
    // what it wrote: by default when no default destination was written.
    virtual bool NeedsDestinationPlaceholder(bool defaultWritten, bool) const { return !defaultWritten; }
    virtual void ReadKeyFunctionSection(CConfParse& parse) { ReadKeyFunctionLines(parse, false); }
    void ReadDestinationSection(CConfParse& text);
    // Whether a keypad key picked in a tree takes the device's group label
    // (else the group's name text).
    virtual bool PicksKeypadGroupLabel() const { return false; }

    // The first key a drop or a right click reaches.
    virtual int FirstTargetKey() const { return 1; }
    // A device of a drop on the key; false when the key takes none, which
    // ends the drop.
    virtual bool PutDevice(int index, int first, bool upper, bool destinations, int key) = 0;
    // Steps before the devices of a drop are put, and after each.
    virtual void BeforeDeviceDrop(int) {}
    virtual void AfterDevicePut(int, bool, int) {}

    // Assignment steps the panels share.
    // A drop on the face: on an exclude list, the default-destination box
    // or the keys.
    void DropOnPanel(const CVarcAppData& drag, int x, int y);
    void DropOnDefaultDestination(const CVarcAppData& drag);
    // Tree items dropped on the key under the point and the keys after it.
    void DropOnKeys(const CVarcAppData& drag, int x, int y);
    // Consecutive keys take the dragged devices; a name that no device has
    // takes no key.
    void DropDevices(const CVarcAppData& drag, int first, bool upper, int items);
    // Functions dragged from the tree, one per key from the first.
    void DropFunctions(const CVarcAppData& drag, int first, int items);
    // A device chosen in a tree fills the next key of the kind last
    // touched; after the upper halves of the pair keys the lower halves
    // follow.
    void AssignChosenDevice(bool destinations, int key);
    // A device named in a tree: into the exclude list that takes picks of
    // its kind, else onto the next key.
    void PickDevice(bool destinations, const std::string& name);
    void ClearKeyPartAt(int x, int y);

private:
    void WriteSourceSection(TextFileWriter& text);
    void WritePrimaryOutputSection(TextFileWriter& text);
    void WriteKeyFunctionSection(TextFileWriter& text) const;
};
