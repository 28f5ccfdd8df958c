#pragma once

#include "CJR4Editor.h"
#include "CKeypadTable.h"
#include "CustomStatus.h"
#include "CVarcEditor.h"
#include "ListedNames.h"

#include <QRect>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

class CConfParse;
class CGlobalSrcDstEdit;
class CPanelLineReader;
class IEditorStore;
class QPainter;
class TextFileWriter;

// The base of every control-panel editor (KOR, DYM and ZEB families). It
// keeps the panel's own copy of the installation's system model, the model
// actually written against, the panel's node id, pass code and keypad table,
// the sections that every panel text shares, and the role set: the
// operations through which the document, the data store and the working
// view open, draw, read, write and store a panel of the editor's model.
class CKorEditor : public CVarcEditor
{
public:
    static constexpr int kPanelType = 4;
    static constexpr int kRouterFamily = 1;
    // The date a text is written on; tests fix it.
    using DateClock = std::time_t (*)();

    CKorEditor();
    ~CKorEditor() override;

    // --- Role set -------------------------------------------------------
    // The model text of the panel edited ("KOR-SD16"); the current view
    // name while it is shown and the model of a device it catalogues.
    virtual std::string ModelText() const = 0;
    // The id handed to SetEditedDevice.
    virtual int EditorId() const = 0;
    // The empty key layout of the panel: ResetAndCreateButtons with the
    // editor's mask, ResetFileHeader, then the keys.
    virtual void BuildKeyLayout() = 0;
    // The whole configuration text; the file is open.
    virtual void WriteConfigText(TextFileWriter& file, const std::string& deviceName) = 0;
    // Draws the face, its keys and the standard buttons into the working
    // view's client rectangle.
    virtual void DrawPanel(QPainter& painter, const QRect& client) = 0;
    // The height of view the face needs, as last drawn: a lower view
    // scrolls the face rather than squeezing it. 0: any height does.
    virtual int SmallestFaceHeight() const { return 0; }
    // The width of view the face needs, as last drawn: its command buttons
    // clear of the name boxes; a narrower view scrolls the face.
    int SmallestFaceWidth() const { return standardButtons.SmallestWidth(); }
    // The left button released over the face: with names dragged from a
    // device tree, the point is offered to the exclude lists first and the
    // names are then dropped (DropNames); without a drag it is a click.
    virtual void OnPanelLButtonUp(unsigned flags, int x, int y);
    // Names dragged from a tree (kind 1 sources, 2 destinations) released
    // at a point of the face.
    virtual void DropNames(int, int, int, const std::vector<std::string>&) {}
    // A click on the face while nothing is dragged.
    virtual void OnFaceClick(int, int) {}
    virtual void ClearDefaultDestination() {}

    // The editor's own sections. KnowsSection: whether a header is one the
    // editor reads (a known header before the start marker fails the
    // parse); ReadSection reads it. The base knows the flash version, the
    // editor settings, the level map and the two exclude lists.
    virtual bool KnowsSection(const std::string& header) const;
    virtual void ReadSection(const std::string& header, CConfParse& parse);

    // Builds the layout, loads the stored text (mode kReadStoredEntry or
    // kReadEditCopy); reloadModel first loads the controller's model.
    virtual void OpenDevice(const std::string& name, int mode, bool setCurrent, bool reloadModel);
    // Opens against the caller's model, which must outlive its use here.
    void OpenDeviceWithModel(const std::string& name, int mode, bool setCurrent, CJR4Editor* model);
    // 1 opened (whatever the sections gave), 0 not opened.
    virtual int ParseConfigFile(const std::string& path);
    // The section loop; 1 accepted, 0 rejected.
    virtual int ParseConfigSections(CConfParse& parse);
    // 1 written, 0 not opened.
    virtual int WriteConfigFile(const std::string& path, const std::string& deviceName);
    // The store's write result; 0 when the text could not be written.
    int StoreDevice(const std::string& name) override;
    // As StoreDevice, cataloguing the name first when it is new: the result
    // of cataloguing, or 1/0 for a name catalogued already.
    virtual int StoreNewDevice(const std::string& name);
    virtual void StoreEditSession();
    // 1 when a stored text was read and parsed; an edit copy read is
    // deleted only then.
    virtual int LoadFromDataStore(int mode);
    virtual int ReloadDevice(const std::string& name, int mode);
    virtual int RefreshEditSession(const std::string& name, CGlobalSrcDstEdit* journal);
    virtual int RefreshStoredDevice(const std::string& name, CGlobalSrcDstEdit* journal, CJR4Editor* model);

    // The document's whole-device work (rename, paste, batch update) on a
    // temporary editor: the model text is the stored device's own, which
    // the KOR and DYM editors read themselves, so they ignore it.
    int OpenDevice(const std::string& name, const std::string& model, int mode, int setCurrent,
                   int reloadModel) override;
    int StoreNewDevice(const std::string& name, const std::string& model) override;
    void RefreshEditSession(const std::string& name, CGlobalSrcDstEdit& journal, const std::string& model) override;
    void RefreshStoredDevice(const std::string& name, CGlobalSrcDstEdit& journal, CJR4Editor& systemModel,
                             const std::string& model) override;
    // Whether the last open read a stored text.
    bool LastOpenLoaded() const { return lastOpenLoaded_; }

    // Operations of the working view's buttons.
    bool Save() override;
    void SaveAndProgram() override;
    int RefreshStoredEntry(const std::string& name) override;
    int RefreshStoredEntryWith(const std::string& name, CJR4Editor& systemModel) override;
    int StoreReadBack(const std::string& name) override;
    // Panels that list the devices they reach in their text, with an entry
    // "EXCLUDED" when they leave some out, get their exclude lists rebuilt
    // from the text just read; the others keep the text's own exclude
    // sections.
    virtual void RebuildExcludeListsFromText() {}

    // --- Base operations ------------------------------------------------
    void ResetAndCreateButtons(int showMask);
    void ResetNodeAndLists();
    void ResetFileHeader();
    void AttachWorkingView(IEditorHost* view) { SetWorkingView(view); }
    void LookupNodeId();
    // Catalogues a new panel and enters it into the logical device lists;
    // 0 when the store refused it.
    static int AddNewPanelDevice(const std::string& name, const std::string& model);

    CJR4Editor& Model() { return *model_; }
    const CJR4Editor& Model() const { return *model_; }
    CJR4Editor& EmbeddedModel() { return embeddedModel_; }
    void SetModel(CJR4Editor* model) { model_ = model; }
    CGlobalSrcDstEdit* RenameJournal() const { return renameJournal_; }

    static void SetDateClock(DateClock clock);
    // Today as "MM/DD/YYYY".
    static std::string TodayText();

    // --- Shared sections ------------------------------------------------
    void WriteFileBanner(TextFileWriter& file) const;
    void WriteEndOfFile(TextFileWriter& file) const;
    void WriteFlashVersionSection(TextFileWriter& file, const std::string& customer, const std::string& format,
                                  const std::string& system, const std::string& date, const std::string& revision,
                                  const std::string& node);
    // System name written as "device.model".
    void WriteFlashVersionFromParts(TextFileWriter& file, const std::string& customer, const std::string& format,
                                    const std::string& device, const std::string& model, const std::string& date,
                                    const std::string& revision, const std::string& node);
    // The section from the editor's own file header.
    void WriteFlashVersion(TextFileWriter& file);
    void ReadFlashVersionSection(CConfParse& parse);
    void WriteLogicalToPhysicalSection(TextFileWriter& file) const;
    void ReadLogicalToPhysicalSection(CConfParse& parse);
    // The source custom-status list of the model written against, or of
    // the records given (a reordered copy).
    void WriteSourceCustomStatusList(TextFileWriter& file) const;
    static void WriteSourceCustomStatusList(TextFileWriter& file, const std::vector<CustomStatus>& records);
    void WriteDestCustomStatusList(TextFileWriter& file) const;
    void WritePasswordSection(TextFileWriter& file) const;
    // 1 read, 0 the next header came first, 2 the text ended first.
    int ReadPasswordSection(CConfParse& parse);
    void WriteKeypadOrientation(TextFileWriter& file) const;
    void WriteKeypadOrientationAs(TextFileWriter& file, const std::string& text) const;
    int ReadKeypadOrientation(CConfParse& parse) { return ReadKeypadOrientationValue(parse); }

    // Writers that single editors use.
    void WriteKor32SourceSection(TextFileWriter& file);
    void WriteKor32OutputSection(TextFileWriter& file, const std::string& destination);
    void WriteKor32PanelButtonSection(TextFileWriter& file);
    void WriteDirectDestinationSection(TextFileWriter& file, const std::string& destination);
    // A copy of the model's source custom-status table with the entries of
    // the listed devices moved to the front (at most 30), for one write.
    std::vector<CustomStatus> OrderSourceCustomStatus(std::vector<int> deviceNumbers) const;

    int passcodeEnabled = 0;
    std::string passcode;
    std::string nodeId = "0";
    CKeypadTable keypadTable;

protected:
    void SetRenameJournal(CGlobalSrcDstEdit* journal) { renameJournal_ = journal; }
    // The open device was renamed: the edit goes on, and is stored and
    // parked, under the new name.
    void TakeNewName(const std::string& name);
    // The name after the rename journal's source or destination edits, as
    // the installation's list spells it; when noteChange is set, a name the
    // journal changed marks the panel's device description for an update.
    // The place is where the face shows the name, noted with a removal.
    std::string ApplyRenameJournal(const std::string& name, bool source, const std::string& place = std::string(),
                                   bool noteChange = true) const;
    // Where the face shows the key of that key number: "key <its label>",
    // or "key <n>" counting the face's keys for a key without a label.
    virtual std::string KeyPlace(int number) const;
    // The device's name as its list keeps it; a name no device has as is.
    std::string ListedName(const std::string& name, bool source) const;
    // Marks the panel's device description for an update: a name read from
    // its text came out changed by the rename journal.
    void FlagDescriptionUpdate() const;
    // Reads the "name, ..., number" source key lines of a section until it
    // ends or a line lacks its number or name; each line gives its name,
    // after the journal's source edits, and its number to apply, which
    // answers the key that took the name (-1 none); that key keeps the
    // line's fix flag.
    void ReadSourceKeyLines(CConfParse& parse, const std::function<int(const std::string&, int)>& apply);
    // Ends a key line, keeping its fix flag on the key that took the line's
    // device, if any; false for a format before the fix flag.
    bool FinishKeyLine(CPanelLineReader& reader, CButtonList& keys, int key);
    // The group name of a device in the eight-character (kGroupTable) or
    // the four-character group table; from its own name when it has none.
    std::string DeviceGroupName(const CSrcDestDeviceDef& device, int table) const;
    // Each group of the list's used devices once, in the order of its first
    // device, with its four-character group name.
    std::vector<std::pair<std::string, std::string>> DistinctGroups(const CSrcDestDeviceList& devices) const;
    // The catalogue type of a new device of the editor's model.
    virtual int PanelType() const { return kPanelType; }

    // Whether a device's group sits on one of the panel's group keys.
    using GroupTest = std::function<bool(const CSrcDestDeviceDef&, bool destinations)>;
    // Empties both exclude lists; then each side rebuilt (the sources, and
    // the destinations when their names are given) whose listed names hold
    // "EXCLUDED" gets every device of its groups on the panel that the
    // text did not list.
    void RebuildExcludeLists(const ListedNames& sourceNames, const ListedNames* destinationNames,
                             const GroupTest& onPanel);
    // Fills the side's exclude list from its first row with the side's
    // devices, in key order, that the test picks, until the rows are used
    // up.
    void FillExcludeList(bool destinations, const std::function<bool(const CSrcDestDeviceDef&)>& excluded);
    // The device names the source and destination sections of the last
    // text read listed (editors that read them).
    ListedNames listedSourceNames;
    ListedNames listedDestinationNames;

private:
    // The text written for a device name, as the bytes the store keeps.
    bool StoreText(const std::string& name, std::vector<uint8_t>& bytes);
    // Parks the edit under the device's edit-copy key.
    void ParkEdit(const std::string& name);
    // StoreNewDevice's cataloguing and write of a text made already.
    int StoreNewText(IEditorStore& store, const std::string& name, const std::vector<uint8_t>& bytes);

    std::string sessionDeviceName_;
    bool lastOpenLoaded_ = false;
    CJR4Editor embeddedModel_;
    CJR4Editor* model_;
    CGlobalSrcDstEdit* renameJournal_ = nullptr;
};
