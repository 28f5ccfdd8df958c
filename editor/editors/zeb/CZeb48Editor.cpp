/*
 * Builds the panel's empty key records, opens stored panels and decides per record whether the
 * panel's own value or its template's counts. The template lives in a second editor of the same
 * kind, one nesting level down, which LoadTemplatePanel fills. After a load, AfterLoad brings in
 * the template first and only then fills the source grid or resolves the slots. Readers go through
 * EffectiveList and EffectiveDefaultDestination to see inherited values.
 */
#include "CZeb48Editor.h"

#include "CJR4Editor.h"
#include "ZebTemplateLoads.h"

namespace
{
constexpr int kDefaultDestinationKeyNumber = 22;
constexpr uint32_t kWhite = 0xFFFFFF;
// Records that count for the template view.
constexpr int kTemplateViewRecords = 48;
constexpr int kTemplateViewShown = 2;

// The 656 records are 16 keys followed by 640 source slots, so SlotCount gives 656 - 16 = 640.
// Initial group -1 leaves every record unassigned after the layout.
constexpr CZeb48Editor::PanelKind kZeb48{"ZEB-48", "ZEB - 48",       39, 1983, 656, -1, 660, 0, " Sources             ",
                                         true,     " From Template", 20};
} // namespace

CZeb48Editor::CZeb48Editor() : CZeb48Editor(kZeb48) {}

// The struct is copied but its text pointers are not, so they must point to text that outlives the
// editor.
CZeb48Editor::CZeb48Editor(const PanelKind& model) : model_(model), recordCount_(model.recordCount)
{
    modelText = model.modelText;
}

CZeb48Editor::~CZeb48Editor() = default;

std::unique_ptr<CZeb48Editor> CZeb48Editor::NewTemplateEditor() const
{
    return std::make_unique<CZeb48Editor>();
}

void CZeb48Editor::BuildKeyLayout()
{
    // A request made through SetCollectNamesOnParse before the layout is dropped here.
    collectNames_ = false;
    ResetAndCreateButtons(model_.showMask);
    ResetFileHeader();
    keyList.ClearAll();
    sourceEntriesWritten = 0;
    defaultDestination.functionNumber = -1;
    defaultDestination.functionGroup = 2;
    defaultDestination.keyNumber = kDefaultDestinationKeyNumber;
    for (int record = 0; record < recordCount_; ++record)
    {
        // Set on the record itself: a panel has hundreds of keys, and every
        // text read starts with this layout.
        const int index = keyList.AddButton({}, "", "", kWhite, kWhite, 0);
        CButtonDef& key = *keyList.GetButtonAt(index);
        key.thirdText.clear();
        key.keypadIndex = index;
        key.reference = -1;
        key.keyNumber = index;
        key.assignment1 = -1;
        key.assignment2 = -1;
        key.altAssignment = -1;
        key.functionGroup = model_.initialGroup;
        key.functionNumber = model_.initialGroup == -1 ? -1 : index;
    }
}

void CZeb48Editor::OpenDevice(const std::string& name, int mode, bool setCurrent, bool reloadModel)
{
    if (!templateEditor_)
    {
        templateEditor_ = NewTemplateEditor();
        templateEditor_->nestingLevel = 1;
    }
    LayOutSourceGrid();
    CZebKeyPictureEditor::OpenDevice(name, mode, setCurrent, reloadModel);
    hoverIndex = -1;
}

void CZeb48Editor::OpenDeviceEx(const std::string& name, const std::string& model, int selector, int setCurrent,
                                int reloadModel, int fillGrid)
{
    modelText = model;
    // Holds for this one open only and is set back to true afterwards. With a grid and a working
    // view present, 0 makes AfterLoad leave the grid unfilled.
    fillGrid_ = fillGrid != 0;
    OpenDevice(name, selector, setCurrent != 0, reloadModel != 0);
    fillGrid_ = true;
}

void CZeb48Editor::AfterLoad(bool loaded)
{
    if (loaded && !templatePanelName.empty() && nestingLevel == 0 && ZebTemplateLoads::Allowed() &&
        templatePanelName != deviceName)
    {
        // Counted before loading; passing true then keeps LoadTemplatePanel from asking Allowed a
        // second time for the same load.
        ZebTemplateLoads::Count();
        LoadTemplatePanel(true);
    }
    templateViewState = keyList.AnyHighlighted(kTemplateViewRecords) != 0 ? kTemplateViewShown : 0;
    if (grid_ != nullptr && WorkingView() != nullptr)
    {
        if (fillGrid_)
        {
            FillSourceGrid();
        }
    }
    else
    {
        ResolveOwnSourceSlots();
    }
}

void CZeb48Editor::LoadTemplatePanel(bool counted)
{
    const std::string name = templatePanelName;
    if (name.empty() || nestingLevel != 0 || (!counted && !ZebTemplateLoads::Allowed()) || name == deviceName)
    {
        return;
    }
    templateEditor_ = NewTemplateEditor();
    // Level 1 fails the nestingLevel checks here and in AfterLoad, so a template never loads a
    // template of its own.
    templateEditor_->nestingLevel = 1;
    templateEditor_->SetFunctionDefinitions(&Functions());
    templateEditor_->EmbeddedModel().CopyFrom(Model());
    templateEditor_->modelText = modelText;
    templateEditor_->deviceName = name;
    templateEditor_->BuildKeyLayout();
    templateEditor_->ReloadDevice(name, kReadStoredEntry);
    // Without a template name TemplateUsable is false in the template editor, so its EffectiveList
    // gives its own records.
    templateEditor_->templatePanelName.clear();
    templateEditor_->ResolveSourceSlots();
}

const CButtonList& CZeb48Editor::EffectiveList(int index) const
{
    // Returns a whole list, but the choice holds for this index only; ask again for each record.
    return Inherits(index) && TemplateUsable() ? templateEditor_->keyList : keyList;
}

int CZeb48Editor::EffectiveDefaultDestination() const
{
    return defaultDestination.highlight != 0 && TemplateUsable() ? templateEditor_->defaultDestination.assignment1
                                                                 : defaultDestination.assignment1;
}

void CZeb48Editor::ToggleInheritDefaultDestination()
{
    if (!templatePanelName.empty())
    {
        defaultDestination.highlight = defaultDestination.highlight != 0 ? 0 : 1;
        ShowDefaultDestination();
    }
}

void CZeb48Editor::SelectTemplatePanel()
{
    const bool chosen = ChooseTemplatePanel();
    ClearRefusedDefault();
    if (chosen)
    {
        LoadTemplatePanel(false);
        RefreshSourceGrid();
    }
}
