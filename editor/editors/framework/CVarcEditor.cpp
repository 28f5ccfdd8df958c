/*
 * Moves device configurations between the editor store and an editor's transfer buffer or a file,
 * and settles the edits parked for devices open in tabs. A parked edit sits in the store under a
 * key that MakeStoreKey derives from the device name; the session list holds plain device names,
 * so each step that needs the key builds it again. Reads by selector go through ReadSelectedEntry,
 * and the edit copy they used is deleted only once its bytes have reached their target. The view
 * is reached through host_, which is null for editors without a window, so widget work is skipped
 * for them.
 */
#include "CVarcEditor.h"

#include "Format.h"
#include "IEditorHost.h"
#include "IEditorStore.h"
#include "MessageBox.h"
#include "ModelPluginNames.h"
#include "TextFileWriter.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace
{

constexpr size_t kStoreKeyLength = 15;

constexpr int kWriteMode = 2;
constexpr const char* kControllerType = "jr4";

using Button = EditorCommandButton;
// The order matters at the top: SetEditedDevice takes the first kContextButtons entries as the
// ones that carry the device, so a new button belongs after Cancel.
constexpr std::array<Button, 15> kCommandButtons = {{
    {"OK", 0x98765, true, Button::kOwnerDrawn, false},
    {"Save", 0x98764, true, Button::kOwnerDrawn, false},
    {"Cancel", 0x98766, true, Button::kOwnerDrawn, false},
    {"Verify", 0x98767, true, Button::kOwnerDrawn, false},
    {"Edit Group Names", 0x98768, true, Button::kOwnerDrawn, true},
    {"Custom Status", 0x98769, true, Button::kOwnerDrawn, false},
    {"Add Device", 0x98770, true, Button::kOwnerDrawn, false},
    {"Add Group", 0x98771, true, Button::kOwnerDrawn, false},
    {"Replicate", 0x98772, true, Button::kOwnerDrawn, false},
    {"Edit Device", 0x98773, true, Button::kOwnerDrawn, false},
    {"Grp Delete", 0x98774, true, Button::kOwnerDrawn, false},
    {"Delete", 0x98775, true, Button::kOwnerDrawn, false},
    {"Store", 0x98776, false, Button::kPlain, false},
    {" Validate 4 char names", 0x98777, false, Button::kCheckBox, true},
    {"Device Linker", 0x98778, false, Button::kOwnerDrawn, false},
}};

// The buttons that carry the edited device: OK, Save and Cancel.
constexpr size_t kContextButtons = 3;

// A missing store, an empty name and a failed read all give false, so callers need no checks of
// their own before reading.
bool ReadEntry(const std::string& name, std::vector<uint8_t>& data)
{
    IEditorStore* store = TheEditorStore();
    return store != nullptr && !name.empty() && store->ReadDeviceData(name, data);
}

bool PutIntoBuffer(CBufferMgr& buffer, const std::vector<uint8_t>& data)
{
    // A zero here means no transfer was opened, so nothing may be written and EndTransfer is not
    // called.
    if (buffer.BeginTransfer(kWriteMode) == 0)
    {
        return false;
    }
    // In runs: the largest controller text is megabytes, and every pane
    // that shows the installation reads it.
    buffer.WriteString(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    buffer.EndTransfer(0);
    return true;
}
} // namespace

int CVarcEditor::pickTarget = CVarcEditor::kPickKeys;
int CVarcEditor::nextExcludeRow = 0;

CVarcEditor::CVarcEditor()
{
    // Starts as the identity map, each logical level on the physical level of the same number.
    for (int level = 0; level < kLevelCount; ++level)
    {
        levelMap[static_cast<size_t>(level)] = level;
    }
}

CVarcEditor::~CVarcEditor() = default;

std::string CVarcEditor::ModelToPluginName(const std::string& model)
{
    return std::string(PluginOfModel(model));
}

// Names of up to 16 characters give a 16-character key: "PANEL1" gets nine underscores and then
// "$", a 15-character name just gets "$", and a 16-character name gives up its last character for
// it. A finished 16-character key therefore comes out unchanged. Longer names are not cut and
// simply grow by the "$".
void CVarcEditor::MakeStoreKey(std::string& name)
{
    if (name.size() == kStoreKeyLength + 1)
        name.pop_back();
    else if (name.size() < kStoreKeyLength)
        name.append(kStoreKeyLength - name.size(), '_');
    name += '$';
}

bool CVarcEditor::IsStoreKey(const std::string& name)
{
    return !name.empty() && name.back() == '$';
}

void CVarcEditor::SetWorkingView(IEditorHost* view)
{
    host_ = view;
    standardButtons.SetHost(view);
    // Detaching ends here because the pick state is static: resetting it would disturb picking in
    // whichever editor is in use.
    if (view == nullptr)
        return;
    pickTarget = kPickKeys;
    nextExcludeRow = 0;
}

void CVarcEditor::CreateButtons(int showMask)
{
    templatePanelName.clear();
    standardButtons.SetTemplateText("");
    templateViewState = 0;
    keyList.ClearAll();
    standardButtons.Create(showMask);
    if (host_ != nullptr)
    {
        host_->RedrawSourceCustomStatusToggle(customStatusSource == 1 ? 0 : 2);
        for (const EditorCommandButton& button : kCommandButtons)
        {
            // Buttons belong to the view and outlast a single editor's setup, so one is created
            // only when its id is not there yet.
            if (!host_->HasCommandButton(button.id))
            {
                host_->CreateCommandButton(button);
            }
        }
    }
    ResetExcludeLists();
    templateViewState = 0;
}

void CVarcEditor::SetEditedDevice(int id, const std::string& name)
{
    // Stored before the host check, because store reads of an editor without a view also depend on
    // the name.
    editorId = id;
    editedDeviceName = name;
    if (host_ == nullptr)
    {
        return;
    }
    host_->SetCurrentEditor(id, name);
    for (size_t i = 0; i < kContextButtons; ++i)
    {
        host_->SetCommandContext(kCommandButtons[i].id, id, name, kCommandButtons[i].caption);
    }
}

// The rows are blanked but their number stays, since drops and picks take the vector's size as the
// last usable row. The file revision also goes back to "1".
void CVarcEditor::ResetExcludeLists()
{
    // Emptied in place: every text read starts here, several times.
    for (std::string& row : sourceExcludes)
        row.clear();
    for (std::string& row : destExcludes)
        row.clear();
    if (host_ != nullptr)
    {
        host_->ClearExcludeGrids();
    }
    fileRevision.assign(1, '1');
}

// Duplicates are accepted, so a device added twice needs two removals.
int CVarcEditor::AddEditSession(const std::string& name)
{
    openSessions_.push_back(name);
    return 1;
}

// Removes one entry at most and returns how many sessions remain; -1 means the name was not
// listed. Zero comes back both for an empty name and after the last session is removed.
int CVarcEditor::RemoveEditSession(const std::string& name)
{
    if (name.empty())
    {
        return 0;
    }
    for (auto session = openSessions_.begin(); session != openSessions_.end(); ++session)
    {
        if (*session == name)
        {
            openSessions_.erase(session);
            return static_cast<int>(openSessions_.size());
        }
    }
    return -1;
}

// Changes every matching list entry, but only in the list: an edit copy already in the store keeps
// the key made from the old name.
void CVarcEditor::RenameEditSession(const std::string& name, const std::string& newName)
{
    std::replace(openSessions_.begin(), openSessions_.end(), name, newName);
}

void CVarcEditor::CloseEditSessions()
{
    SettleEditSessions(true);
}

void CVarcEditor::KeepEditSessions()
{
    SettleEditSessions(false);
}

// The shown device tab is left first, so that its edit is parked too. A
// fixed tab is left only by ParkShownEdit: its question needs the user,
// and a stop's kept document is written through here.
void CVarcEditor::SettleEditSessions(bool ask)
{
    LeaveShownTab(false);
    while (!openSessions_.empty())
    {
        // Copied before the pop, which destroys the string that front() refers to.
        const std::string name = openSessions_.front();
        openSessions_.pop_front();
        SettleEditSession(name, ask);
    }
    // Comes last, so that the sessions' own copies have been dealt with before the purge runs.
    if (IEditorStore* store = TheEditorStore())
    {
        store->PurgeOrphans();
    }
}

int CVarcEditor::ParkShownEdit()
{
    return LeaveShownTab(true);
}

int CVarcEditor::LeaveShownTab(bool withPages)
{
    if (host_ == nullptr || !(withPages ? host_->ShownTabHoldsEdit() : host_->IsDeviceTabShown()))
    {
        return -1;
    }
    // The index must be taken before the first tab is shown, or the caller would be sent back to
    // the wrong tab.
    const int shown = host_->ShownTab();
    host_->ShowFirstTab();
    return shown;
}

void CVarcEditor::ReturnToTab(int index)
{
    if (host_ != nullptr && index >= 0)
    {
        host_->ShowTab(index);
    }
}

// Compares only copies already in the store; an edit still on the shown tab is missed unless
// ParkShownEdit ran first.
std::vector<std::string> CVarcEditor::ChangedEditSessions() const
{
    std::vector<std::string> changed;
    IEditorStore* store = TheEditorStore();
    for (const std::string& name : openSessions_)
    {
        std::string key = name;
        MakeStoreKey(key);
        std::vector<uint8_t> data;
        // The duplicate test stands before the read, so a device listed twice costs one comparison
        // of its data once it is known to be changed.
        if (store != nullptr && std::find(changed.begin(), changed.end(), name) == changed.end() &&
            ReadEntry(key, data) && store->Changes(key, data))
        {
            changed.push_back(name);
        }
    }
    return changed;
}

// A session with no parked edit, or whose parked edit the device holds
// already (its editor's own Save stored it), has nothing to ask about.
// Without a question a changed edit is kept.
void CVarcEditor::SettleEditSession(const std::string& name, bool ask)
{
    std::string key = name;
    MakeStoreKey(key);
    IEditorStore* store = TheEditorStore();
    std::vector<uint8_t> data;
    if (store == nullptr || !ReadEntry(key, data))
    {
        return;
    }
    // The conditions run strictly left to right: an unchanged edit raises no question, a No skips
    // the write, and WriteDeviceData runs only past both. Its zero result means the entry was not
    // stored, which is reported only when the user is being asked.
    if (store->Changes(key, data) &&
        (!ask || ShowMessageBox(Format("Edit session for %s still active. Save?", name.c_str()),
                                MB_YESNO | MB_YESKEEPSWORK) == IDYES) &&
        store->WriteDeviceData(name, data) == 0 && ask)
    {
        ShowMessageBox(Format("Could not find entry for device %s", name.c_str()), MB_OK);
    }
    // Also reached after a No or when nothing changed; a copy left behind would be preferred by
    // the next kReadEditCopy read.
    store->DeleteEditCopy(key);
}

bool CVarcEditor::ReadSelectedEntry(int selector, std::vector<uint8_t>& data, std::string& consumedCopy) const
{
    if (selector == kReadEditCopy)
    {
        std::string key = editedDeviceName;
        MakeStoreKey(key);
        // The name is tested here because MakeStoreKey turns an empty name into fifteen
        // underscores and "$", which ReadEntry would accept as a real key.
        if (!editedDeviceName.empty() && ReadEntry(key, data))
        {
            consumedCopy = key;
            return true;
        }
        // With no edit copy the stored entry serves instead; consumedCopy stays empty, so the
        // caller's ConsumeEditCopy deletes nothing.
        return ReadEntry(editedDeviceName, data);
    }
    return selector == kReadStoredEntry && ReadEntry(editedDeviceName, data);
}

void CVarcEditor::ConsumeEditCopy(const std::string& key) const
{
    IEditorStore* store = TheEditorStore();
    if (!key.empty() && store != nullptr)
    {
        store->DeleteEditCopy(key);
    }
}

int CVarcEditor::ReadStoreEntry(int selector)
{
    std::vector<uint8_t> data;
    std::string consumedCopy;
    if (!ReadSelectedEntry(selector, data, consumedCopy) || !PutIntoBuffer(transferBuffer, data))
    {
        return 0;
    }
    // Deleting waits until the buffer holds the bytes, so a refused transfer leaves the edit copy
    // in the store.
    ConsumeEditCopy(consumedCopy);
    return 1;
}

int CVarcEditor::WriteStoreEntryToFile(int selector, const std::string& path)
{
    std::vector<uint8_t> data;
    std::string consumedCopy;
    if (!ReadSelectedEntry(selector, data, consumedCopy))
    {
        return 0;
    }
    TextFileWriter file;
    if (!file.Open(path))
    {
        return 0;
    }
    const bool written = file.Write(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    // Close is called first in the condition so that the file is closed even after a failed write.
    // Either failure returns 0 and keeps the edit copy.
    if (!file.Close() || !written)
    {
        return 0;
    }
    ConsumeEditCopy(consumedCopy);
    return 1;
}

// Reads exactly the name given, without looking for an edit copy or deleting one.
int CVarcEditor::ReadNamedEntry(const std::string& name)
{
    std::vector<uint8_t> data;
    return ReadEntry(name, data) && PutIntoBuffer(transferBuffer, data) ? 1 : 0;
}

std::string CVarcEditor::FindControllerName() const
{
    IEditorStore* store = TheEditorStore();
    std::string name;
    std::string type;
    // Position -1 starts the walk and a negative result ends it; without a store the loop never
    // begins. The first object of the controller type wins, and an empty string means there is
    // none.
    for (int position = store != nullptr ? store->GetNextStoreObject(-1, name, type) : -1; position >= 0;
         position = store->GetNextStoreObject(position, name, type))
    {
        if (type == kControllerType)
        {
            return name;
        }
    }
    return std::string();
}

void CVarcEditor::WriteSectionLineToBuffer(CBufferMgr& buffer, const std::string& text)
{
    buffer.PutByte('\n');
    buffer.WriteString(text);
    buffer.WriteString("\n\n");
}

void CVarcEditor::CopyHeaderFieldsFrom(const CVarcEditor& other)
{
    customerName = other.customerName;
    fileFormat = other.fileFormat;
    systemName = other.systemName;
    fileDate = other.fileDate;
    fileRevision = other.fileRevision;
    lomaNodeId = other.lomaNodeId;
}
