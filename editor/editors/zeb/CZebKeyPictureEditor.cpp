/*
 * Wraps the panel base's opening, storing and parsing for editors that serve several models. The
 * overloads taking a model set modelText first and then call the plain ones, so EditorId already
 * answers for the new model while they run. An open clears loaded_, LoadFromDataStore sets it from
 * the base's result, and AfterLoad receives it. Each parse is bracketed by BeforeParse and
 * NoteRemovedLines. The rest supplies text round trips through temporary files, function
 * definitions, the template chooser and the standard buttons.
 */
#include "CZebKeyPictureEditor.h"

#include "CConfParse.h"
#include "CFxnAccess.h"
#include "CPanelTempFile.h"
#include "IEditorStore.h"
#include "CQvlDataStore.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "DialogService.h"
#include "MessageBox.h"
#include "TemplatePanelChoice.h"
#include "TemplatePanelSelectArgs.h"
#include "TextFileReader.h"

CZebKeyPictureEditor::CZebKeyPictureEditor() = default;

CZebKeyPictureEditor::~CZebKeyPictureEditor() = default;

int CZebKeyPictureEditor::OpenDevice(const std::string& name, const std::string& model, int mode, int setCurrent,
                                     int reloadModel)
{
    // An empty model keeps the one set earlier, such as the fixed text a single-model editor
    // assigns in its constructor.
    modelText = model.empty() ? modelText : model;
    // Dispatches virtually, so a derived editor's own opening steps run here too; that overload
    // returns nothing, which is why the result is taken from loaded_.
    OpenDevice(name, mode, setCurrent != 0, reloadModel != 0);
    return loaded_ ? 1 : 0;
}

int CZebKeyPictureEditor::StoreNewDevice(const std::string& name, const std::string& model)
{
    modelText = model.empty() ? modelText : model;
    return StoreNewDevice(name);
}

void CZebKeyPictureEditor::RefreshEditSession(const std::string& name, CGlobalSrcDstEdit& journal,
                                              const std::string& model)
{
    modelText = model.empty() ? modelText : model;
    RefreshEditSession(name, &journal);
}

void CZebKeyPictureEditor::RefreshStoredDevice(const std::string& name, CGlobalSrcDstEdit& journal,
                                               CJR4Editor& systemModel, const std::string& model)
{
    modelText = model.empty() ? modelText : model;
    RefreshStoredDevice(name, &journal, &systemModel);
}

void CZebKeyPictureEditor::OpenDevice(const std::string& name, int mode, bool setCurrent, bool reloadModel)
{
    // Cleared first so that an open that never gets as far as a successful load cannot report the
    // previous device's success.
    loaded_ = false;
    // Only the shown editor makes its model current: editors on workers
    // have no working view and leave the program-wide state alone.
    const bool shown = setCurrent && WorkingView() != nullptr;
    // The base is never given kOpenUnregistered; it sees kReadStoredEntry instead, and other modes
    // pass unchanged.
    CKorEditor::OpenDevice(name, mode == kOpenUnregistered ? kReadStoredEntry : mode, shown, reloadModel);
    if (!loaded_)
    {
        // Nothing of the previous device may survive into this one.
        defaultDestination.assignment1 = -1;
    }
    AfterLoad(loaded_);
}

int CZebKeyPictureEditor::LoadFromDataStore(int mode)
{
    loaded_ = CKorEditor::LoadFromDataStore(mode) != 0;
    if (loaded_)
    {
        // Replaces any node id taken from the text with the id the store holds for this name.
        nodeId = StoredNodeId(deviceName);
    }
    return loaded_ ? 1 : 0;
}

int CZebKeyPictureEditor::ParseConfigSections(CConfParse& parse)
{
    BeforeParse();
    removedLines_.clear();
    const int result = CKorEditor::ParseConfigSections(parse);
    // Has to wait for the whole parse: only then are all the keys that pointed at a removed line
    // known.
    NoteRemovedLines();
    return result;
}

// Goes through a temporary file because WriteConfigFile writes to a path. Any failure gives an
// empty string, so a caller cannot tell it from an empty text.
std::string CZebKeyPictureEditor::TextOf(const std::string& name)
{
    CPanelTempFile file;
    std::vector<uint8_t> bytes;
    if (file.Path().empty() || WriteConfigFile(file.Path(), name) == 0 || !file.ReadBytes(bytes))
    {
        return "";
    }
    return std::string(bytes.begin(), bytes.end());
}

int CZebKeyPictureEditor::ParseText(const std::string& text)
{
    CPanelTempFile file;
    TextFileReader reader;
    if (!file.WriteBytes(std::vector<uint8_t>(text.begin(), text.end())) || !reader.Open(file.Path()))
    {
        return 0;
    }
    CConfParse parse;
    // The parser is given a pointer to the local reader, so the reader must stay alive until
    // ParseConfigSections returns.
    parse.AttachFile(&reader);
    return ParseConfigSections(parse);
}

const CFxnAccess& CZebKeyPictureEditor::Functions() const
{
    if (functions_ != nullptr)
    {
        return *functions_;
    }
    if (CVarcApp* app = CVarcApp::Instance())
    {
        return app->functionDefs;
    }
    // The fallback is static because a reference is returned; a plain local would be gone by the
    // time the caller used it.
    static const CFxnAccess kNone;
    return kNone;
}

std::string CZebKeyPictureEditor::StoredNodeId(const std::string& name) const
{
    CQvlDataStore* store = CQvlDataStore::TheDataStore();
    // Without a data store the id becomes the text "0".
    return std::to_string(store != nullptr ? store->GetDeviceId(name) : 0);
}

void CZebKeyPictureEditor::WriteFlashVersionOfStoredDevice(TextFileWriter& text, const std::string& name)
{
    // Set before the section is written, as nodeId is one of the parts passed below.
    nodeId = StoredNodeId(name);
    IEditorStore* store = TheEditorStore();
    const std::string storedModel = store != nullptr ? store->GetDeviceModel(name) : "";
    WriteFlashVersionFromParts(text, customerName, fileFormat, name, storedModel, fileDate, fileRevision, nodeId);
}

bool CZebKeyPictureEditor::ChooseTemplatePanel()
{
    TemplatePanelSelectArgs args;
    args.editorModel = modelText;
    args.panelName = deviceName;
    args.templateName = templatePanelName;
    if (CQvlDataStore* store = CQvlDataStore::TheDataStore())
    {
        args.catalogue = TemplatePanelChoice::Catalogue(*store);
    }
    if (RunDialog(args) != IDOK)
    {
        return false;
    }
    SetTemplateName(args.templateName);
    // Choosing none also counts as OK: the name is stored first, then the template view is
    // toggled, and the result is still true.
    if (args.noneChosen)
    {
        ToggleTemplateView();
    }
    return true;
}

ButtonRect CZebKeyPictureEditor::PlaceStandardButtons(const QRect& client, const std::string& title)
{
    standardButtons.SetSourceStatusToggle(customStatusSource == 1 ? 0 : 2);
    standardButtons.SetDestStatusToggle(customStatusDestination == 1 ? 0 : 2);
    // QRect::right() is the last pixel inside, so 1 is added: a client at 0 with width 800 has
    // right() 799 and is laid out up to 800.
    const ButtonRect taken = standardButtons.Layout(client.left(), client.top(), client.right() + 1);
    standardButtons.SetDeviceTypeText(title);
    standardButtons.SetDeviceNameText(deviceName);
    if (CVarcApp* app = CVarcApp::Instance())
    {
        // Selecting the description must come first, since the next line reads the current
        // description from the application data. Without an application the text held so far is
        // shown.
        app->SelectDeviceDescription(deviceName);
        deviceDescription = TheAppData().currentDescription.description;
    }
    standardButtons.SetDescriptionText(deviceDescription);
    return {client.left(), client.top(), client.right() + 1, taken.bottom};
}

bool CZebKeyPictureEditor::HitsDestinationBox(int x, int y) const
{
    return standardButtons.HitDestinationBox(x, y);
}

void CZebKeyPictureEditor::ShowDestinationBoxText(const std::string& name, bool inherited)
{
    standardButtons.SetDestinationText(name, inherited ? 1 : 0);
}

// Turns Qt's inclusive right and bottom into exclusive edges: rows 0 to 599 become top 0 and
// bottom 600.
ButtonRect CZebKeyPictureEditor::ToRect(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}
