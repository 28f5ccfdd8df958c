#pragma once

#include "CBufferMgr.h"
#include "CButtonList.h"
#include "CStandardButtons.h"

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

class CConfParse;
class CGlobalSrcDstEdit;
class CJR4Editor;
class CSrcDestDeviceList;
class IEditorHost;
class QPainter;
class TextFileWriter;

// The base editor of every device editor. It never owns a window: an editor
// shown in the working view reaches its widgets through the host the view
// attaches; heap editors made for one store, export or programming step
// have no host and work on data only.
class CVarcEditor
{
public:
    // Selectors of a store read: the device's own entry, or its edit copy
    // when there is one (consumed by the read).
    static constexpr int kReadStoredEntry = 0xBEEF;
    static constexpr int kReadEditCopy = 0xFEED;
    static constexpr int kLevelCount = 16;
    // Rows of each exclude list (the grids' rows below their header).
    static constexpr int kExcludeRows = 320;

    // Where the next name picked in a source or destination tree goes.
    enum PickTarget
    {
        kPickSourceExclude = 0,
        kPickKeys = 1,
        kPickDestinationExclude = 2
    };

    CVarcEditor();
    virtual ~CVarcEditor();
    CVarcEditor(const CVarcEditor&) = delete;
    CVarcEditor& operator=(const CVarcEditor&) = delete;

    // The data-store type (and plug-in name) of a device model; empty for an
    // unknown model. Exact, case-sensitive comparison.
    static std::string ModelToPluginName(const std::string& model);
    // Turns a device name into the key of its edit-session copy, in place.
    static void MakeStoreKey(std::string& name);
    // True for an edit-session key: at least one character, the last "$".
    static bool IsStoreKey(const std::string& name);

    // Operations the working view hands to the current editor.
    virtual void AssignSource(const std::string&) {}
    virtual void AssignDestination(const std::string&) {}
    virtual void ValidateFourCharNames(int) {}
    virtual void EditCustomStatus(int) {}
    virtual void EditGroupNames(int) {}
    virtual void EditDevice() {}
    virtual void DeleteGroup(int, const std::string&) {}
    virtual void DeleteDevice(int, const std::string&) {}
    virtual void AddDevice(int, const std::string&) {}
    virtual void AddGroup(int, const std::string&) {}
    virtual void Store(int, const std::string&) {}
    virtual void Replicate(int, const std::string&) {}
    virtual void AssignFunction(const std::string&, const std::string&) {}
    virtual void SelectTemplatePanel() {}
    virtual void OnPanelLButtonDblClk(unsigned, int, int) {}
    virtual void StepBlinkPhase() {}
    virtual void OnPanelMouseMove(unsigned, int, int) {}
    virtual void OnPanelRButtonDown(unsigned, int, int) {}
    virtual void SaveAndProgram() {}
    virtual void Verify(int, const std::string&) {}
    // Opens the device's stored entry without making it the current device,
    // then stores it back, so that its configuration text is written again
    // from the current system model; 1 when stored. The base keeps no text.
    virtual int RefreshStoredEntry(const std::string&) { return 0; }
    // The same against a system model the caller read once for a run over
    // many devices; editors that keep no model refresh as above.
    virtual int RefreshStoredEntryWith(const std::string& name, CJR4Editor&) { return RefreshStoredEntry(name); }
    // A text the panel sent back, now its stored entry, read and stored
    // again in the editor's own form; 1 when stored. Panel editors also
    // rebuild their exclude lists from it on the way.
    virtual int StoreReadBack(const std::string& name) { return RefreshStoredEntry(name); }
    // Writes the device's transfer file from its stored bytes (the panels
    // whose transfer file is not their stored text); the count written.
    virtual int ExportConfigFile(const std::string&, const std::string&, const std::string&, const std::string&)
    {
        return 0;
    }
    // Whole-device work on a temporary editor (rename, paste, batch update).
    // The base holds no configuration: it opens, stores and refreshes
    // nothing. Families whose open takes no model text ignore it.
    virtual int OpenDevice(const std::string&, const std::string&, int, int, int) { return 0; }
    // Creates the store object and the catalogue record when missing; 1 when stored.
    virtual int StoreNewDevice(const std::string&, const std::string&) { return 0; }
    virtual int StoreDevice(const std::string&) { return 0; }
    // Brings the journal's source and destination edits into the open edit
    // copy of the named device, or into a stored device not open in any tab.
    virtual void RefreshEditSession(const std::string&, CGlobalSrcDstEdit&, const std::string&) {}
    virtual void RefreshStoredDevice(const std::string&, CGlobalSrcDstEdit&, CJR4Editor&, const std::string&) {}
    // The file-header fields a device keeps when another's configuration is
    // pasted onto it.
    void CopyHeaderFieldsFrom(const CVarcEditor& other);
    int lomaNodeId = 0;
    virtual void ToggleTemplateView();
    // Every key marked as showing the template panel's assignment (on 1)
    // or its own (0); the on mark needs a template name. Only the template
    // families have template keys; the base marks nothing.
    virtual void ShowTemplateKeys(int) {}
    virtual void EndEdit() {}
    // True when the device was stored; on false the editor has told the user
    // why and the edit stays open.
    virtual bool Save() { return true; }
    virtual void ToggleCustomStatus(int which);
    virtual void ToggleInheritDefaultDestination() {}
    // The level map dialog; the result is UpdateLogicalPhysicalButton's.
    virtual int EditLogicalToPhysical(const std::array<std::string, kLevelCount>& levelNames, int eightLevels);

    void CreateButtons(int showMask);
    void SetEditedDevice(int id, const std::string& deviceName);
    // Joining a view starts the user's picking afresh; editors that never
    // join one (those the programming threads build) leave it alone.
    void SetWorkingView(IEditorHost* view);
    IEditorHost* WorkingView() const { return host_; }
    void ResetExcludeLists();

    // Edit sessions of the devices open in tabs (the document's instance).
    int AddEditSession(const std::string& deviceName);
    int RemoveEditSession(const std::string& deviceName);
    // The sessions of a renamed device go on under its new name.
    void RenameEditSession(const std::string& deviceName, const std::string& newName);
    void CloseEditSessions();
    // As CloseEditSessions, asking nothing: every parked edit is stored
    // under its device (an end the user did not choose keeps them).
    void KeepEditSessions();
    const std::list<std::string>& EditSessions() const { return openSessions_; }
    // The edit on the tab shown is parked, as leaving the tab does, so that
    // a change there counts as a change of the document: a device tab's,
    // and a fixed tab's own unsaved changes, whose question the user
    // answers. The index of the tab left, -1 when none was left.
    int ParkShownEdit();
    // Shows the tab that ParkShownEdit left again, with its parked edit.
    void ReturnToTab(int index);
    // The devices whose parked edit would change what they hold, once each.
    std::vector<std::string> ChangedEditSessions() const;

    // Store reads: 1 on success, 0 otherwise.
    int ReadStoreEntry(int selector);
    int WriteStoreEntryToFile(int selector, const std::string& path);
    int ReadNamedEntry(const std::string& name);
    std::string FindControllerName() const;

    // Closes a configuration text: a line feed, the text and two line feeds.
    static void WriteSectionLineToBuffer(CBufferMgr& buffer, const std::string& text);

    // Sections of the panel texts that every panel editor shares. Readers
    // start after their header line and stop before the next header.
    static void WriteConfigHeader(TextFileWriter& file, const std::string& title);
    static void WriteSectionLine(TextFileWriter& file, const std::string& text);
    void WriteMiscDefinitions(TextFileWriter& file) const;
    void ReadMiscDefinitions(CConfParse& parse);
    // A line of the misc section that is neither custom-status flag.
    virtual void ReadOtherMiscLine(const std::string&) {}
    void WriteTemplateAssignment(TextFileWriter& file) const;
    // 1 when the header is the template assignment's (then read), else 0.
    int ReadTemplateAssignment(CConfParse& parse, const std::string& header);
    void WriteSourceExcludeSection(TextFileWriter& file) const;
    void WriteDestExcludeSection(TextFileWriter& file) const;
    // Names pass through the rename journal when one is given; a name that
    // no used device of the list has leaves its row empty.
    void ReadSourceExcludeSection(CConfParse& parse, const CGlobalSrcDstEdit* journal,
                                  const CSrcDestDeviceList& sources);
    void ReadDestExcludeSection(CConfParse& parse, const CGlobalSrcDstEdit* journal,
                                const CSrcDestDeviceList& destinations);
    static void WriteKeypadOrientationSection(TextFileWriter& file, const std::string& text);
    // 1 read, 0 the next header came first, 2 the text ended first.
    int ReadKeypadOrientationValue(CConfParse& parse);

    // Template panel this panel inherits from.
    std::string GetTemplateName() const { return templatePanelName; }
    void SetTemplateName(const std::string& name);
    // 1 when the level map is the identity (entries i or -1), else 0; the
    // Logical/Physical button shows which.
    int UpdateLogicalPhysicalButton();

    // Panel-face operations that several editors share.
    // The exclude grids under the face: sources at the rectangle, the
    // destinations 30 pixels right of the source grid.
    void CreateExcludeLists(const ButtonRect& rect);
    // The exclude grids in the client area under the face, 20 pixels in
    // from every side.
    void CreateExcludeListsBelow(const ButtonRect& client, int faceBottom);
    // Drops the dragged names into the exclude list under the point; 0.
    int OnDropDevice(int x, int y);
    void SetTemplateViewState(int state);
    void ResetStandardButtons();
    // 1 when the point hit one of the keypad-style boxes (then taken).
    int HitKeypadStyleBoxes(int x, int y);
    // The two diagonals over a key whose template marker is set.
    void DrawCross(QPainter& painter, int index, const ButtonRect& rect) const;
    // Sets a key's template marker and repaints the key in the view.
    void MarkKey(int index, int flag);
    void RepaintKey(int index) const;
    // A name chosen in a tree while picks go to the exclude list of its
    // kind: it fills the next exclude row; false when picks go to keys.
    bool PickIntoExcludeList(const std::string& name, bool sources);
    // Drops on the exclude lists (OnDropDevice); true when the point lay
    // on one of them, which then ends the drop.
    bool DropOnExcludeLists(int x, int y);
    ButtonRect sourceListRect;
    ButtonRect destListRect;
    ButtonRect teleBox;
    ButtonRect calcBox;
    ButtonRect decStyleBox;
    ButtonRect hexStyleBox;

    const std::string& EditedDeviceName() const { return editedDeviceName; }
    CBufferMgr& TransferBuffer() { return transferBuffer; }

    // Shared by every panel editor of the program.
    static int pickTarget;
    static int nextExcludeRow;

    CButtonList keyList;
    CButtonList secondKeyList;
    std::array<int, kLevelCount> levelMap{};
    std::string fileRevision;
    std::string fileDate;
    std::string deviceName;
    std::string systemName;
    std::string customerName;
    int loadCounter = 0;
    std::string fileFormat;
    std::string templatePanelName;
    int editorId = 0;
    std::string deviceDescription;
    int templateViewState = 0;
    int templateLink = 0;
    std::string keypadOrientation = "TELE";
    std::string digitStyle = "HEXSTYLE";
    std::string lastAssignedName;
    int currentKey = 0;
    int gridFlag = 0;
    int customStatusSource = 0;
    int customStatusDestination = 0;
    CStandardButtons standardButtons;
    // The exclude lists of the panel, one name per row ("" = empty row);
    // the working view's grids show those of the editor shown.
    std::vector<std::string> sourceExcludes = std::vector<std::string>(kExcludeRows);
    std::vector<std::string> destExcludes = std::vector<std::string>(kExcludeRows);

protected:
    // The stored bytes of the selected entry; false when none was read.
    // consumedCopy names the edit copy read, which the caller deletes once
    // the bytes have served (ConsumeEditCopy).
    bool ReadSelectedEntry(int selector, std::vector<uint8_t>& data, std::string& consumedCopy) const;
    void ConsumeEditCopy(const std::string& key) const;
    void ShowExcludeLists() const;
    // A name picked in a tree while an exclude list is the target fills
    // its next row (row 1 after the header); nothing once the rows are used
    // up.
    void PickIntoExcludes(std::vector<std::string>& names, const std::string& name);

    std::string editedDeviceName;
    CBufferMgr transferBuffer;

private:
    void SettleEditSessions(bool ask);
    // Leaves the tab shown when it is a device tab or, withPages, a fixed
    // tab holding unsaved changes; the index of the tab left or -1.
    int LeaveShownTab(bool withPages);
    void SettleEditSession(const std::string& name, bool ask);
    void ReadExcludeSection(CConfParse& parse, const CGlobalSrcDstEdit* journal, const CSrcDestDeviceList& devices,
                            bool sources);

    IEditorHost* host_ = nullptr;
    std::list<std::string> openSessions_;
};
