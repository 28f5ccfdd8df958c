/*
 * Opens, parses, writes and stores a panel's configuration text, leaving the panel's own layout
 * and sections to virtual methods. Opening builds an empty layout, may load the controller model,
 * then passes the stored bytes through a temporary file to the section parser. Storing runs the
 * other way: the text is written to a temporary file and its bytes go to the store. Save stores
 * under editedDeviceName, while an edit session is parked under sessionDeviceName_. Sections are
 * read against model_ and the rename journal, so both must be set before the parse.
 */
#include "CKorEditor.h"

#include "CConfParse.h"
#include "CPanelTempFile.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "Format.h"
#include "IEditorHost.h"
#include "IEditorStore.h"
#include "IPanelLocator.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "TextFileReader.h"
#include "TextFileWriter.h"

#include <atomic>

namespace
{

constexpr const char* kStartMarker = "[CONFIG_DEFINITION_DATA_START]";
constexpr const char* kTerminator = "[END_CONFIG_FILE]";
constexpr const char* kFlashHeader = "[FLASH_VERSION_DATA_START]";
constexpr const char* kMiscHeader = "[VARC_MISC_DEFINITIONS_START]";
constexpr const char* kLevelMapHeader = "[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]";
constexpr const char* kSourceExcludeHeader = "[ROUTER_SOURCE_DEFINITIONS_EXCLUDE_START]";
constexpr const char* kDestExcludeHeader = "[ROUTER_PRIMARY_OUTPUT_DEFINITION_EXCLUDE_START]";
constexpr const char* kDefaultWritePath = "c:\\qvl\\temp\\kor32edittemp.txt";
constexpr int kProgramBackupEvent = 2;

// Null means the system time.
std::atomic<CKorEditor::DateClock> g_dateClock{nullptr};

} // namespace

// The editor starts on its own model; OpenDeviceWithModel repoints model_ and does not set it
// back.
CKorEditor::CKorEditor() : model_(&embeddedModel_) {}

CKorEditor::~CKorEditor() = default;

// Must agree with ReadSection: the parser skips a header that is not known here, so an editor that
// adds a section has to extend both.
bool CKorEditor::KnowsSection(const std::string& header) const
{
    for (const char* known : {kFlashHeader, kMiscHeader, kLevelMapHeader, kSourceExcludeHeader, kDestExcludeHeader})
    {
        if (header == known)
            return true;
    }
    return false;
}

void CKorEditor::ReadSection(const std::string& header, CConfParse& parse)
{
    if (header == kFlashHeader)
        ReadFlashVersionSection(parse);
    else if (header == kMiscHeader)
        ReadMiscDefinitions(parse);
    else if (header == kLevelMapHeader)
        ReadLogicalToPhysicalSection(parse);
    else if (header == kSourceExcludeHeader)
        ReadSourceExcludeSection(parse, renameJournal_, model_->Sources());
    else if (header == kDestExcludeHeader)
        ReadDestExcludeSection(parse, renameJournal_, model_->Destinations());
}

void CKorEditor::OnPanelLButtonUp(unsigned, int x, int y)
{
    const CVarcAppData& drag = TheAppData();
    if (drag.dropPending == 0)
    {
        OnFaceClick(x, y);
        return;
    }
    OnDropDevice(x, y);
    DropNames(x, y, drag.dragKind, drag.draggedTexts);
}

// The layout comes first because it starts empty and the parse fills it, and the model comes
// before the text that is read against it. After a failed load the message is shown but the editor
// keeps the name and layout, and lastOpenLoaded_ records the failure.
void CKorEditor::OpenDevice(const std::string& name, int mode, bool setCurrent, bool reloadModel)
{
    BuildKeyLayout();
    deviceName = name;
    editedDeviceName = name;
    if (reloadModel)
        model_->LoadFromStore(kReadStoredEntry, FindControllerName());
    SetEditedDevice(EditorId(), name);
    lastOpenLoaded_ = LoadFromDataStore(mode) != 0;
    if (!lastOpenLoaded_)
        ShowMessageBox(Format("Data could not be loaded for device %s", name.c_str()), MB_OK);
    sessionDeviceName_ = name;
    if (setCurrent)
        TheAppData().currentView = ModelText();
}

void CKorEditor::TakeNewName(const std::string& name)
{
    deviceName = name;
    sessionDeviceName_ = name;
    SetEditedDevice(EditorId(), name);
}

void CKorEditor::OpenDeviceWithModel(const std::string& name, int mode, bool setCurrent, CJR4Editor* model)
{
    // The pointer is set before opening, and reloadModel is false so that the caller's model is
    // not loaded again.
    model_ = model;
    OpenDevice(name, mode, setCurrent, false);
}

int CKorEditor::ParseConfigFile(const std::string& path)
{
    TextFileReader reader;
    if (!reader.Open(path))
    {
        ShowMessageBox(Format("File %s cannot be opened for parsing from target", PathOnThisComputer(path).c_str()),
                       MB_OK);
        return 0;
    }
    CConfParse parse;
    parse.AttachFile(&reader);
    ParseConfigSections(parse);
    reader.Close();
    return 1;
}

// Clears the header, node id and exclude lists first, so nothing of an earlier text survives. A
// known section ahead of the start marker rejects the text, as does an end marker without a start
// marker; unknown sections are passed over. Text that simply runs out without the end marker is
// accepted. The face is repainted in each of these cases.
int CKorEditor::ParseConfigSections(CConfParse& parse)
{
    ResetFileHeader();
    ++loadCounter;
    bool started = false;
    int result = 1;
    std::string header;
    while (parse.ReadSection(header) == 1)
    {
        if (header == kStartMarker)
        {
            started = true;
            continue;
        }
        if (header == kTerminator)
        {
            result = started ? 1 : 0;
            break;
        }
        if (!KnowsSection(header))
            continue;
        if (!started)
        {
            result = 0;
            break;
        }
        ReadSection(header, parse);
    }
    if (IEditorHost* host = WorkingView())
        host->RepaintFace();
    return result;
}

int CKorEditor::WriteConfigFile(const std::string& path, const std::string& name)
{
    TextFileWriter file;
    if (!file.Open(path.empty() ? std::string(kDefaultWritePath) : path))
        return 0;
    WriteConfigText(file, name);
    // A failed Close counts as a failed write, so StoreText does not hand such a file on.
    return file.Close() ? 1 : 0;
}

bool CKorEditor::StoreText(const std::string& name, std::vector<uint8_t>& bytes)
{
    CPanelTempFile file;
    // The order matters: the text is written only if the temporary file has a path, and read back
    // only once it has been written.
    return !file.Path().empty() && WriteConfigFile(file.Path(), name) != 0 && file.ReadBytes(bytes);
}

int CKorEditor::StoreDevice(const std::string& name)
{
    std::vector<uint8_t> bytes;
    IEditorStore* store = TheEditorStore();
    if (store == nullptr || !StoreText(name, bytes))
        return 0;
    return store->WriteDeviceData(name, bytes);
}

int CKorEditor::StoreNewDevice(const std::string& name)
{
    std::vector<uint8_t> bytes;
    IEditorStore* store = TheEditorStore();
    if (store == nullptr || !StoreText(name, bytes))
        return 0;
    return StoreNewText(*store, name, bytes);
}

// An answer of 2 stands for a name catalogued already, so the write decides: a write result of 5
// then returns 1. Other answers are returned as they are.
int CKorEditor::StoreNewText(IEditorStore& store, const std::string& name, const std::vector<uint8_t>& bytes)
{
    const int added = store.AddDeviceOfModel(name, ModelText(), PanelType(), kRouterFamily);
    const int written = store.WriteDeviceData(name, bytes);
    if (added == 2)
        return written != 0 ? 1 : 0;
    return added;
}

void CKorEditor::StoreEditSession()
{
    ParkEdit(sessionDeviceName_);
}

// The parked text is the one the device would store, header and all, so
// that it can become the device as it is; an edit the device holds
// already is not parked.
void CKorEditor::ParkEdit(const std::string& name)
{
    std::string key = name;
    // MakeStoreKey changes its argument, so the key is a copy and the text is still made with the
    // plain name.
    MakeStoreKey(key);
    std::vector<uint8_t> bytes;
    IEditorStore* store = TheEditorStore();
    if (store != nullptr && StoreText(name, bytes) && !store->HoldsEditAlready(key, bytes))
        StoreNewText(*store, key, bytes);
}

int CKorEditor::LoadFromDataStore(int mode)
{
    std::vector<uint8_t> data;
    std::string editCopy;
    if (!ReadSelectedEntry(mode, data, editCopy))
        return 0;
    // The parser takes a path, so the stored bytes go through a temporary file.
    CPanelTempFile file;
    if (!file.WriteBytes(data) || ParseConfigFile(file.Path()) == 0)
        return 0;
    ConsumeEditCopy(editCopy);
    return 1;
}

// Reads the text again into the present layout and model: unlike OpenDevice it builds no keys,
// loads no model and shows no message of its own.
int CKorEditor::ReloadDevice(const std::string& name, int mode)
{
    editedDeviceName = name;
    deviceName = name;
    return LoadFromDataStore(mode);
}

int CKorEditor::RefreshEditSession(const std::string& name, CGlobalSrcDstEdit* journal)
{
    // Set before opening, because the exclude sections are read with the journal; it remains set
    // afterwards.
    renameJournal_ = journal;
    OpenDevice(name, kReadEditCopy, true, true);
    ParkEdit(editedDeviceName);
    return 0;
}

// A given model replaces the load of the controller's own, which spares a caller with many panels
// from loading it for each. The current view name is left alone, and the result is 0 whatever the
// store answers.
int CKorEditor::RefreshStoredDevice(const std::string& name, CGlobalSrcDstEdit* journal, CJR4Editor* model)
{
    renameJournal_ = journal;
    if (model != nullptr)
        OpenDeviceWithModel(name, kReadStoredEntry, false, model);
    else
        OpenDevice(name, kReadStoredEntry, false, true);
    StoreDevice(name);
    return 0;
}

int CKorEditor::RefreshStoredEntry(const std::string& name)
{
    OpenDevice(name, kReadStoredEntry, false, true);
    return StoreDevice(name) != 0 ? 1 : 0;
}

int CKorEditor::RefreshStoredEntryWith(const std::string& name, CJR4Editor& systemModel)
{
    OpenDeviceWithModel(name, kReadStoredEntry, false, &systemModel);
    return StoreDevice(name) != 0 ? 1 : 0;
}

bool CKorEditor::Save()
{
    if (StoreDevice(editedDeviceName) == 0)
    {
        ShowMessageBox(Format("Data could not be saved for device %s", editedDeviceName.c_str()), MB_OK);
        return false;
    }
    // Reached only after a successful write, so a failed save leaves the edit open.
    EndEdit();
    return true;
}

// The text is stored first, since programming is given only the device name. The backup comes
// between the two, and a failed store stops both. The edit is not ended here.
void CKorEditor::SaveAndProgram()
{
    if (StoreDevice(editedDeviceName) == 0)
    {
        ShowMessageBox(Format("Data could not be saved for device %s", editedDeviceName.c_str()), MB_OK);
        return;
    }
    CVarcApp* app = CVarcApp::Instance();
    CVarcDoc* document = app != nullptr ? app->GetDocument() : nullptr;
    if (document == nullptr)
        return;
    document->BackupOnEvent(kProgramBackupEvent);
    document->ProgramDevice(editedDeviceName);
}

void CKorEditor::ResetAndCreateButtons(int showMask)
{
    ResetNodeAndLists();
    CreateButtons(showMask);
}

void CKorEditor::ResetNodeAndLists()
{
    nodeId = "0";
    ResetExcludeLists();
}

// These defaults hold until a section that is read replaces them.
void CKorEditor::ResetFileHeader()
{
    customerName.clear();
    fileFormat = "00.05";
    ResetNodeAndLists();
}

// The present node id is kept when the store or locator is absent or finds nothing.
void CKorEditor::LookupNodeId()
{
    IEditorStore* store = TheEditorStore();
    IPanelLocator* locator = ThePanelLocator();
    if (store == nullptr || locator == nullptr)
        return;
    int found = 0;
    if (locator->FindNodeId(editedDeviceName, store->GetDeviceModel(editedDeviceName),
                            store->GetDeviceType(editedDeviceName), found))
        nodeId = Format("%d", found);
}

int CKorEditor::AddNewPanelDevice(const std::string& name, const std::string& model)
{
    IEditorStore* store = TheEditorStore();
    return store != nullptr ? store->AddPanelDevice(name, model) : 0;
}

void CKorEditor::SetDateClock(DateClock clock)
{
    g_dateClock = clock;
}

std::string CKorEditor::TodayText()
{
    // Loaded once, so a change of clock between the null test and the call has no effect.
    const DateClock clock = g_dateClock.load();
    const std::time_t now = clock != nullptr ? clock() : std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0 and tm_year from 1900: month 2, day 5, year 124 gives "03/05/2024".
    return Format("%02d/%02d/%4d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
}
