/*
 * Edits, saves and exports the modular ZEB-64 family, taking the number of modules and the editor
 * id from a small table keyed by modelText. Reading goes through KnowsSection and ReadSection,
 * writing through WriteConfigText, and both leave what they don't handle themselves to the ZEB-36
 * base class. A panel that names a template holds a second CZeb64Editor for it. The highlight flag
 * of a key or of the default destination marks it as inherited, and the Effective methods then
 * answer from that second editor. LoadTemplatePanel fills it, after an open or after the user's
 * choice.
 */
#include "CZeb64Editor.h"

#include "IEditorHost.h"

#include "CConfParse.h"
#include "CPanelLineReader.h"
#include "TextFileWriter.h"
#include "CJR4Editor.h"
#include "Format.h"
#include "Zeb64KeyMap.h"
#include "ZebTemplateLoads.h"
#include "ZebText.h"

#include <filesystem>
#include <unordered_set>

namespace
{
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int kDefaultDestinationKeyNumber = 22;
constexpr int kTemplateViewShown = 2;
constexpr int kSourceGroup = 1;
constexpr int kDestinationGroup = 2;
constexpr const char* kScreenLayout = "NEW_ZEB64_SCREEN_LAYOUT";
// Compares one character fewer than the 23 of kScreenLayout, so the final T is not checked: a line
// that starts with the first 22 characters matches, a shorter one does not.
constexpr std::size_t kScreenLayoutCompared = 22;
constexpr const char* kDefaultTextFile = "c:\\qvl\\temp\\kor32edittemp.txt";

struct ModelEntry
{
    const char* model;
    int modules;
    int editorId;
};
// Each row gives the model text, its modules and its editor id. At 16 keys a module the largest
// model has 12 * 16 = 192 keys, which is why kRecords is 192; a larger model would need both
// changed.
constexpr ModelEntry kModels[] = {{"ZEB-64", 4, 11}, {"ZEB-128", 8, 14}, {"ZEB-192", 12, 49}};

// Matches the whole model text exactly and returns null for an unlisted one. Modules, KeyCount and
// EditorIdOf turn that null into 0, so an unknown model shows no keys rather than failing.
const ModelEntry* FindModel(const std::string& model)
{
    for (const ModelEntry& entry : kModels)
    {
        if (model == entry.model)
        {
            return &entry;
        }
    }
    return nullptr;
}
} // namespace

CZeb64Editor::CZeb64Editor()
{
    modelText = "ZEB-64";
}

CZeb64Editor::~CZeb64Editor() = default;

int CZeb64Editor::KeyNumberToPosition(int keyNumber)
{
    return Zeb64KeyMap::KeyNumberToPosition(keyNumber);
}

int CZeb64Editor::GetKeyDisplayNumber(int listIndex)
{
    return Zeb64KeyMap::GetKeyDisplayNumber(listIndex);
}

int CZeb64Editor::Modules() const
{
    const ModelEntry* entry = FindModel(modelText);
    return entry != nullptr ? entry->modules : 0;
}

int CZeb64Editor::KeyCount() const
{
    return Zeb64KeyMap::kModuleKeys * Modules();
}

int CZeb64Editor::EditorIdOf(const std::string& model) const
{
    const ModelEntry* entry = FindModel(model);
    return entry != nullptr ? entry->editorId : 0;
}

void CZeb64Editor::BuildKeyLayout()
{
    ResetAndCreateButtons(kShowMask);
    ResetFileHeader();
    defaultDestination = CButtonDef();
    defaultDestination.functionNumber = -1;
    defaultDestination.functionGroup = kDestinationGroup;
    defaultDestination.keyNumber = kDefaultDestinationKeyNumber;
    keyList.ClearAll();
    // The list gets all 192 records whatever the model, so an index that is valid in one panel is
    // also valid in a template of another model. -1 in the reference, assignment and function
    // fields means nothing is assigned.
    for (int record = 0; record < kRecords; ++record)
    {
        const int index = keyList.AddButton({}, "", "", kWhite, kWhite, 0);
        keyList.SetButtonText(index, 3, "");
        keyList.SetKeyNumber(index, Zeb64KeyMap::KeyNumberOfListIndex(index));
        keyList.SetKeypadIndex(index, index);
        keyList.SetReference(index, -1);
        keyList.SetAssignment1(index, -1);
        keyList.SetAssignment2(index, -1);
        keyList.SetAltAssignment(index, -1);
        keyList.SetFunctionNumber(index, -1);
        keyList.SetFunctionGroup(index, -1);
    }
}

void CZeb64Editor::AfterLoad(bool loaded)
{
    // Only an outermost editor that loaded successfully fetches its template here; one opened as a
    // template during an open has nestingLevel 1 and stops at this test.
    if (loaded && !templatePanelName.empty() && nestingLevel == 0)
    {
        LoadTemplatePanel(1);
        ZebTemplateLoads::Count();
    }
    UpdateTemplateViewState();
    CZeb36Editor::AfterLoad(loaded);
}

void CZeb64Editor::UpdateTemplateViewState()
{
    // Counts inherit marks on the model's own keys only: for a ZEB-64 the marks at index 64 and
    // above do not turn the template view on.
    templateViewState = keyList.AnyHighlighted(KeyCount()) != 0 ? kTemplateViewShown : 0;
}

// A template editor opened during an open loads no template of its own;
// one opened after a template choice may, bounded by the operation's
// count. Template editors never become the current editor.
void CZeb64Editor::LoadTemplatePanel(int fromOpen)
{
    const std::string name = templatePanelName;
    // Comparing the name with deviceName keeps a panel from loading itself as its own template.
    if (name.empty() || nestingLevel != 0 || !ZebTemplateLoads::Allowed() || name == deviceName)
    {
        return;
    }
    templateEditor_ = std::make_unique<CZeb64Editor>();
    templateEditor_->SetFunctionDefinitions(&Functions());
    // From an open, a level 0 editor gives its template level 1, which blocks a further load in
    // the template's AfterLoad. After a template choice the level stays 0, so the template may
    // fetch its own, and that one then gets level 1.
    templateEditor_->nestingLevel = fromOpen != 0 ? nestingLevel + 1 : nestingLevel;
    templateEditor_->modelText = "ZEB-64";
    templateEditor_->OpenDeviceWithModel(name, kOpenUnregistered, false, &Model());
}

const CButtonList& CZeb64Editor::EffectiveKeys(int index) const
{
    // IsInherited also requires a loaded template editor, so the pointer is not null on this
    // branch.
    return IsInherited(index) ? templateEditor_->keyList : keyList;
}

// A stored text keeps the panel's own key beside its inherit mark, so the link to the template
// survives a save. Any other flag value writes the template's key in its place, falling back to
// the own key when no template is loaded.
const CButtonList& CZeb64Editor::KeysForKeyLine(int index, int exportFlag) const
{
    return exportFlag != kStoredText && Inherits(index) && templateEditor_ ? templateEditor_->keyList : keyList;
}

int CZeb64Editor::EffectiveDefaultDestination() const
{
    return defaultDestination.highlight != 0 && TemplateUsable() ? templateEditor_->defaultDestination.assignment1
                                                                 : defaultDestination.assignment1;
}

void CZeb64Editor::ClearOwnDefaultDestination()
{
    // While the template's destination is the one in effect, the panel's own value is left alone;
    // it can be cleared once inheritance is off or no template is loaded.
    if (defaultDestination.highlight == 0 || !TemplateUsable())
    {
        CZeb36Editor::ClearOwnDefaultDestination();
    }
}

void CZeb64Editor::ToggleInheritDefaultDestination()
{
    if (!templatePanelName.empty())
    {
        defaultDestination.highlight = defaultDestination.highlight != 0 ? 0 : 1;
        ShowDefaultDestination();
    }
}

void CZeb64Editor::OnPanelLButtonDblClk(unsigned, int x, int y)
{
    const int index = KeyAt(x, y);
    if (!templatePanelName.empty() && index != -1)
    {
        // A double click flips the key's inherit mark. That can take a destination off the panel
        // or bring one onto it, so the default destination is checked again afterwards and dropped
        // to -1 if its key is gone.
        MarkKey(index, Inherits(index) ? 0 : 1);
        OnPanelMouseMove(0, x, y);
        if (!IsDestinationOnPanel(defaultDestination.assignment1))
        {
            defaultDestination.assignment1 = -1;
        }
        SettleDefaultDestination();
    }
    UpdateTemplateViewState();
}

int CZeb64Editor::NextKeyOf(int index) const
{
    return Zeb64KeyMap::PositionSuccessor(index);
}

int CZeb64Editor::DeviceKeyFunction(int index) const
{
    return Zeb64KeyMap::KeyNumberToPosition(keyList.GetKeyNumber(index));
}

void CZeb64Editor::StoreKeyFunction(int index, int group, int number)
{
    // Source and destination keys store the position derived from their key number, and the number
    // passed in is ignored for them; other groups keep the number as given.
    const bool device = group == kSourceGroup || group == kDestinationGroup;
    CZeb36Editor::StoreKeyFunction(index, group,
                                   device ? Zeb64KeyMap::KeyNumberToPosition(keyList.GetKeyNumber(index)) : number);
}

void CZeb64Editor::WriteConfigText(TextFileWriter& text, const std::string& name, int exportFlag)
{
    // The name and the node id are set before the sections are written because the flash version
    // section takes nodeId as an argument. Writing therefore changes the editor's own deviceName
    // and nodeId.
    deviceName = name;
    WriteFileBanner(text);
    nodeId = StoredNodeId(name);
    WriteFlashVersionSection(text, customerName, fileFormat, systemName, fileDate, fileRevision, nodeId);
    WriteMiscSection(text);
    WriteLogicalToPhysicalSection(text);
    WriteTemplateSection(text);
    WriteInheritLists(text, kInheritListRecords);
    WriteDeviceSection(text, false);
    WriteDeviceSection(text, true);
    WriteKeyFunctionSection(text, exportFlag);
    WriteEndOfFile(text);
}

int CZeb64Editor::WriteConfigFile(const std::string& path, const std::string& name)
{
    return CKorEditor::WriteConfigFile(path.empty() ? kDefaultTextFile : path, name);
}

int CZeb64Editor::WriteConfigFile(const std::string& path, const std::string& name, int exportFlag)
{
    // The two-parameter WriteConfigText takes its flag from exportFlag_, so the flag is held in
    // the member for the length of the write. It goes back to kStoredText afterwards, otherwise
    // the next ordinary save would write template keys as the panel's own.
    exportFlag_ = exportFlag;
    const int written = WriteConfigFile(path, name);
    exportFlag_ = kStoredText;
    return written;
}

std::string CZeb64Editor::TextOf(const std::string& name, int exportFlag)
{
    exportFlag_ = exportFlag;
    const std::string text = CZebKeyPictureEditor::TextOf(name);
    exportFlag_ = kStoredText;
    return text;
}

int CZeb64Editor::ExportConfigFile(const std::string& path, const std::string& name, const std::string& model,
                                   const std::string&)
{
    std::error_code ignored;
    // The error_code overload keeps a failure to create the directory from throwing.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    OpenDevice(name, model, kReadStoredEntry, 0, 1);
    WriteConfigFile(path, name, kExportText);
    return 0;
}

void CZeb64Editor::WriteMiscSection(TextFileWriter& text) const
{
    ZebText::Line(text, "[VARC_MISC_DEFINITIONS_START]");
    ZebText::Line(text, "# This section tracks misc data used by VARC to help manage panels");
    ZebText::Line(text, "# This Section is completely ignored by jr4/zebconfig applications");
    ZebText::Line(text, "#");
    ZebText::EmptyLines(text, 1);
    ZebText::Line(text, kScreenLayout);
    ZebText::EmptyLines(text, 2);
}

// The panel writes its template section also without a template, unlike
// the other panels.
void CZeb64Editor::WriteTemplateSection(TextFileWriter& text) const
{
    if (!templatePanelName.empty())
    {
        WriteTemplateAssignment(text);
        return;
    }
    ZebText::Line(text, "# This section defines a panel that is designated as a template");
    ZebText::Line(text, "# or a 'parent' panel because it inherits some or all of the characteristics");
    ZebText::Line(text, "# of that panel.  Although this information is not part of what will be sent");
    ZebText::Line(text, "# to the panel, it is kept here for Varc's use.");
    ZebText::Line(text, "[PANEL_TEMPLATE_ASSIGNMENT]");
    ZebText::EmptyLines(text, 3);
}

bool CZeb64Editor::KnowsSection(const std::string& header) const
{
    // These four headers must stay in step with the branches of ReadSection; a header added in one
    // place only would be refused or handed to the base class.
    static const std::unordered_set<std::string> kOwn = {
        "[PANEL_BUTTON_INHERIT_LIST]",
        "[PANEL_DEST_BUTTON_INHERIT_LIST]",
        "[VARC_MISC_DEFINITIONS_START]",
        "[PANEL_TEMPLATE_ASSIGNMENT]",
    };
    return kOwn.contains(header) || CZeb36Editor::KnowsSection(header);
}

void CZeb64Editor::ReadSection(const std::string& header, CConfParse& parse)
{
    if (header == "[PANEL_BUTTON_INHERIT_LIST]")
        ReadInheritList(parse, false, kRecords);
    else if (header == "[PANEL_DEST_BUTTON_INHERIT_LIST]")
        ReadInheritList(parse, true, kRecords);
    else if (header == "[VARC_MISC_DEFINITIONS_START]")
        ReadMiscSection(parse);
    else if (header == "[PANEL_TEMPLATE_ASSIGNMENT]")
        ReadTemplateAssignment(parse, header);
    else
        CZeb36Editor::ReadSection(header, parse);
}

void CZeb64Editor::ReadMiscSection(CConfParse& parse)
{
    CPanelLineReader lines(parse);
    std::string line;
    // Stops at the first layout line. When the section has none, screenLayout keeps the value it
    // had.
    while (lines.NextLine(line))
    {
        if (line.compare(0, kScreenLayoutCompared, kScreenLayout, kScreenLayoutCompared) == 0)
        {
            screenLayout = 1;
            return;
        }
    }
}

void CZeb64Editor::SelectTemplatePanel()
{
    const bool chosen = ChooseTemplatePanel();
    // The newly chosen template can change which keys are in effect, so an own destination that is
    // no longer on the panel is dropped before the new template is loaded.
    if (defaultDestination.assignment1 != -1 && !IsDestinationOnPanel(defaultDestination.assignment1))
    {
        defaultDestination.assignment1 = -1;
    }
    SettleDefaultDestination();
    if (chosen)
    {
        LoadTemplatePanel(0);
    }
}

void CZeb64Editor::ShowTemplateKeys(int on)
{
    // Only the value 1 marks the keys, and only when a template is named; anything else clears
    // every mark. The loop covers all slots of the list, also those beyond the model's modules.
    const int marked = on == 1 && !templatePanelName.empty() ? 1 : 0;
    for (int index = 0; index < keyList.GetSlotCount(); ++index)
    {
        MarkKey(index, marked);
    }
    defaultDestination.highlight = marked;
    if (IEditorHost* host = WorkingView())
    {
        host->RepaintRect(standardButtons.Place(CStandardButtons::kDefaultDestination));
    }
}
