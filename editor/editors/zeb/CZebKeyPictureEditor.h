#pragma once

#include "CKorEditor.h"

#include <QRect>

#include <map>
#include <string>
#include <utility>
#include <vector>

class CConfParse;
class CVarcAppData;
class CFxnAccess;
class TextFileWriter;

// What the key-picture panel editors share beyond the panel base: the model
// text an editor of several models was opened with, the default
// destination, the device lines that key lines refer to by position, the
// readers of the family's device and key sections, and the face's standard
// buttons. Editors on worker threads touch no widget: they have no working
// view, and template editors never become the current editor.
class CZebKeyPictureEditor : public CKorEditor
{
public:
    // Opens a stored panel without registering the editor (template
    // panels).
    static constexpr int kOpenUnregistered = 1;

    CZebKeyPictureEditor();
    ~CZebKeyPictureEditor() override;

    std::string ModelText() const override { return modelText; }
    int EditorId() const override { return EditorIdOf(modelText); }
    using CKorEditor::OpenDevice;
    using CKorEditor::RefreshEditSession;
    using CKorEditor::RefreshStoredDevice;
    using CKorEditor::StoreNewDevice;
    // Opens the device as a panel of the model; 1 when its text was read.
    int OpenDevice(const std::string& name, const std::string& model, int mode, int setCurrent,
                   int reloadModel) override;
    void OpenDevice(const std::string& name, int mode, bool setCurrent, bool reloadModel) override;
    // The document's whole-device work, for a panel of the model given.
    int StoreNewDevice(const std::string& name, const std::string& model) override;
    void RefreshEditSession(const std::string& name, CGlobalSrcDstEdit& journal, const std::string& model) override;
    void RefreshStoredDevice(const std::string& name, CGlobalSrcDstEdit& journal, CJR4Editor& systemModel,
                             const std::string& model) override;
    int LoadFromDataStore(int mode) override;
    int ParseConfigSections(CConfParse& parse) override;

    // The panel text as the store keeps it, and the parse of a text: for
    // tests, tools and the benchmark.
    std::string TextOf(const std::string& name);
    int ParseText(const std::string& text);

    // The function definitions the face and the keypad readers use: the
    // application's unless a test or tool sets its own.
    void SetFunctionDefinitions(const CFxnAccess* functions) { functions_ = functions; }
    const CFxnAccess& Functions() const;

    std::string modelText;
    // A key record outside the key list: assignment 1 is the default
    // destination (-1 none), assignment 2 the destination last put into a
    // lower half; its highlight flag is the inherit flag.
    CButtonDef defaultDestination;
    // The device lines of the last text written or read, by 8-character
    // name; a key line refers to them by position (sources from 1,
    // destinations from 0).
    std::vector<std::string> sourceNames;
    std::vector<std::string> destinationNames;
    int sourceLineCount = 0;
    int destinationLineCount = 0;

protected:
    // The editor identifier of the model.
    virtual int EditorIdOf(const std::string& model) const = 0;
    // Steps before a parse (the base resets the file header).
    virtual void BeforeParse() {}
    // After the stored text was read (or not): model-specific steps.
    virtual void AfterLoad(bool) {}
    // A device section of the family: each line's first field names a
    // device (the rename journal applies); "STAT" ends the section. The
    // destination section's first named line gives the default
    // destination.
    void ReadNameSection(CConfParse& parse, bool destinations);
    // A device name read from a text after the rename journal (when one is
    // set); a renamed source marks the panel's description for update.
    std::string EditedName(const std::string& name, bool destinations) const;
    // A device line (from 0 in its section) as the text has it and after
    // the rename journal: a line the journal emptied is kept until the keys
    // are read, and the user is told which keys pointed at it, or the line
    // itself where none did. The default destination is the destination
    // line that names a device first.
    void KeepRemovedLine(bool destinations, int line, const std::string& read, const std::string& edited,
                         bool defaultDestination = false);
    // The key at the place pointed at that line; nothing when the line
    // lost no device.
    void NoteKeyOnLine(bool destinations, int line, const std::string& place);
    // Where the panel shows a device line (from 0) that no key points at:
    // "source list line 4".
    virtual std::string LinePlace(bool destinations, int line) const;
    // Whether a name read names a device of the installation ("NOTHING"
    // and empty names none).
    static bool NamesDevice(const std::string& name, const CSrcDestDeviceList& devices);
    // The key of the first used device that a name of a device section or
    // grid names (trailing blanks left out of both); -1 when none does.
    static int KeyOfName(const std::string& name, const CSrcDestDeviceList& devices);
    // The header and comment lines of a device section, and its
    // custom-status list.
    static void WriteDeviceSectionHead(TextFileWriter& text, bool destinations);
    void WriteCustomStatusList(TextFileWriter& text, bool destinations) const;
    // The key line "%03d,%4d,%4d,%4d" of a key for the device lines just
    // written; otherFourth is the fourth value of a key of another group.
    std::string KeyFunctionLine(const CButtonList& keys, int index, int otherFourth) const;
    // Reads key lines onto the keys with their key numbers.
    void ReadKeyFunctionLines(CConfParse& parse, bool shiftOldNumbering);
    // Gives the key the group and function number of its key line.
    virtual void StoreKeyFunction(int index, int group, int number);
    // The data-store device id of the name, as the FLASH_VERSION node id.
    std::string StoredNodeId(const std::string& name) const;
    // The flash version section with the stored device id as node id and
    // the system name made of the name and the model the store holds.
    void WriteFlashVersionOfStoredDevice(TextFileWriter& text, const std::string& name);
    // Runs the template chooser for the panel; on OK the chosen name (empty
    // for none) becomes the template name. True after OK.
    bool ChooseTemplatePanel();
    // Lays the standard buttons out over the client rectangle and shows
    // the device type, name and description; the rectangle they take.
    ButtonRect PlaceStandardButtons(const QRect& client, const std::string& title);
    bool HitsDestinationBox(int x, int y) const;
    void ShowDestinationBoxText(const std::string& name, bool inherited);
    static ButtonRect ToRect(const QRect& rect);
    // The first key from first to before end whose rectangle holds the
    // point; -1 none.
    int KeyIn(int x, int y, int first, int end) const;
    bool InUpperHalf(int index, int y) const;
    // Text 1 (sources) or 2 of a keypad key: the device's group, as its
    // group label (fromLabel) or its group name text; text 3 the key's
    // function name.
    void PutKeypadGroup(int index, bool destinations, int key, bool fromLabel);
    // Why the device, put on the keypad key as PutKeypadGroup puts it,
    // would not be on it once the panel text is read again, also because
    // the text holds no group of that key (a text ending in a line feed);
    // empty when it would, or when the key is no keypad key.
    std::string KeypadGroupRefusal(int index, bool destinations, int key, bool fromLabel);
    // Whether a drop's refused device leaves the key to the next device: a
    // device whose group the key would lose does; on a key that holds no
    // group the drop moves on, as it always has.
    bool LeavesKeyToNextDevice(int index, const std::string& refusal) const
    {
        return !refusal.empty() && TextHoldsKeypadGroupsOf(index);
    }
    // A device chosen in a tree for the keypad key: the key takes its
    // group, or the user is told why it cannot (false).
    bool PickKeypadGroup(int index, bool destinations, int key, bool fromLabel);
    // The refusals of one drop or pick in one message, when there are any.
    void ShowRefusals(const std::string& refusals);
    // Whether a destination group's 8-character label loses its trailing
    // blanks before the keypad keys' text 2 is compared with it.
    virtual bool TrimsDestinationGroupLabel() const { return false; }
    // Whether the panel text holds the group names of the keypad key: where
    // it does not, the key takes none, as the panel will show none. The
    // keypad sections name the keys from the second on.
    virtual bool TextHoldsKeypadGroupsOf(int index) const { return index >= 1; }
    // Of the destinations given, the one the destination list's walk by
    // keys meets first, as the device sections are written; -1 none.
    int FirstInListOrder(const std::vector<int>& destinationKeys) const;
    // A function dropped on a key: its group and number, no devices; a
    // keypad function shows its name as text 3. The key is repainted.
    void PutFunction(int index, int group, int number, const std::string& keypadName);
    // A record without a key number (a label, a display window, a record
    // past the model's keys) gets no key line, so it takes no function;
    // nor does a key a keypad unit that another key already has where the
    // text names keypad keys by their units. Such a key keeps what it had.
    bool RefusesFunction(int index, int group, int number) const;
    // Whether the panel text names keypad keys by their units, so that no
    // two keypad keys may share one.
    virtual bool NamesKeypadKeysByUnit() const { return false; }
    bool IsKeypadUnitTaken(int index, int group, int number) const;
    // The function number a key takes when a function of the source or
    // destination group is dropped on it or chosen for it: the number
    // chosen, unless the panel text gives such keys a number of their own.
    virtual int SingleDeviceKeyFunction(int, int chosen) const { return chosen; }
    // Dragged function-tree item number item put on the key: the device
    // branches name their own group, any other item takes the group of the
    // next dragged parent (parent counts the parents used); a device group
    // numbers the function by the key.
    void PutDraggedFunction(const CVarcAppData& drag, int item, int index, std::size_t& parent);
    // A function chosen in the tree for the key: the tree's current group
    // and the function's number (an unknown name gives the key's index).
    void AssignFunctionTo(int index, const std::string& name);
    // Whether the destination may be the default destination of keys 0 to
    // keyCount - 1; emptyKeysCount: a destination key without a destination
    // counts as one holding another.
    bool IsDestinationOnKeys(int destinationKey, int keyCount, bool emptyKeysCount = true) const;
    // The two inherit lists: the default destination's flag and one line
    // per record.
    void WriteInheritLists(TextFileWriter& text, int records) const;
    void ReadInheritList(CConfParse& parse, bool destination, int records);

private:
    // A removed line's device, as the text named it, and the keys on it.
    struct RemovedLine
    {
        std::string name;
        std::vector<std::string> places;
    };
    void NoteRemovedLines();
    void ApplyKeyFunctionLine(int keyNumber, int group, int third, int fourth);
    int SourcePosition(int sourceKey, int absent) const;
    int DestinationPosition(int destinationKey, int absent) const;
    int DeviceAtLine(bool destinations, int line) const;
    // The text a keypad key shows for the device's group.
    std::string KeypadGroupText(bool destinations, int key, bool fromLabel);

    const CFxnAccess* functions_ = nullptr;
    bool loaded_ = false;
    // By destinations flag and line, as the text lists them.
    std::map<std::pair<bool, int>, RemovedLine> removedLines_;
};
