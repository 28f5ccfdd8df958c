/*
 * Drives a QJ panel dialog by random user steps, saves it, and describes what it holds as text
 * that two panels can be compared by. Each step calls the dialog's own handlers, with a grid
 * notice, a property sheet call or a drop, so the dialog does the editing and nothing is written
 * to the model from here. Names being dragged pass through the shared application data, which is
 * emptied once the steps are done. Before a save, menus that validation refuses are mended through
 * the same handlers. The saved bytes are read back from the store, while the description comes
 * from the model.
 */
#include "QJRoundTripPanel.h"

#include "CCfgLayout.h"
#include "CCfgMenu.h"
#include "CCfgPartition.h"
#include "CCfgQJ32Editor.h"
#include "CFunctionTreeBuilder.h"
#include "CGridCtrl.h"
#include "CMenuPropertySheet.h"
#include "CMyPropertySheet.h"
#include "CQJPanelMenus.h"
#include "CQvlDataStore.h"
#include "CVarcAppData.h"
#include "DialogProbe.h"
#include "GridNotify.h"
#include "QJKeyRules.h"
#include "QJKeyTexts.h"
#include "QJMenuRules.h"
#include "QJRoundTripSetting.h"
#include "RoundTripChoices.h"
#include "RoundTripInstallation.h"

#include <QByteArray>
#include <QComboBox>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace
{

constexpr int kMostSteps = 40;
constexpr int kMostNamesDropped = 5;
// The rows the filler works on: enough for keys to meet, cut and paste
// over each other, and the last rows, where pastes and inserts end.
constexpr int kNearRows = 24;

// What users type: words, blanks around and inside, the longest label.
const char* const kTexts[] = {"CAM", "VTR 7", " EDIT ", "STUDIO A", "", "NEWS-1", "MONITORS", "A B C D", "X"};

// The list is static, so the returned reference outlives the call.
const std::string& AnyText(RoundTripChoices& choices)
{
    static const std::vector<std::string> texts(std::begin(kTexts), std::end(kTexts));
    return texts[static_cast<size_t>(choices.Below(static_cast<int>(texts.size())))];
}

// Codes run parallel to names. A drag of devices gives none, which also wipes the codes an earlier
// drag of functions left.
void Drag(int kind, const std::vector<std::string>& names, const std::vector<uint32_t>& codes = {})
{
    CVarcAppData& drag = TheAppData();
    drag.dragKind = kind;
    drag.draggedTexts = names;
    drag.draggedItemData = codes;
}

void EndDrag()
{
    Drag(0, {});
}

// Walks depth first, so leaves come in tree order. A node without children but with another image
// is not taken.
void CollectLeaves(const FunctionTreeNode& node, std::vector<FunctionTreeNode>& leaves)
{
    if (node.children.empty() && node.image == FunctionTreeNode::kLeafImage)
        leaves.push_back(node);
    for (const FunctionTreeNode& child : node.children)
        CollectLeaves(child, leaves);
}

// Writes the fields as the model holds them, shown on screen or not: a field added here must
// survive a save and a read, or the round trip fails.
void DescribeKey(std::ostringstream& state, int slot, const CCfgControls& key)
{
    const CCfgCtrlAttrib& a = key.attributes;
    state << "  key " << slot << " at " << key.position << " function " << key.function << ' ' << key.lookupKey
          << " device " << key.deviceKey << " '" << key.deviceName << "' words " << key.word0 << ' ' << key.word4 << ' '
          << key.word6 << " '" << key.trailerText << "'\n    attributes " << a.word1 << ' ' << a.index << ' ' << a.word3
          << " status " << a.statusId << " '" << a.primaryText << "' '" << a.secondaryText << "' '" << a.auxText
          << "' colours " << a.param4 << ' ' << a.param5 << ' ' << a.alternateValue << " category " << a.category
          << " second " << a.secondDeviceKey << " list " << a.listChoice << " options " << a.partitionChoice << ' '
          << a.salvo << " '" << a.extraText << "'\n";
}

void DescribePartition(std::ostringstream& state, const CCfgPartition& partition, const QJKeyTexts& texts)
{
    state << " partition " << partition.position << " id " << partition.uniqueId << " kind " << partition.kind
          << " in use " << partition.inUse << " colours " << partition.colour1 << ' ' << partition.colour2 << " words "
          << partition.word1 << ' ' << partition.word9 << ' ' << partition.word10 << ' ' << partition.word11 << " '"
          << partition.text << "'\n";
    // Each key is given twice, by its raw fields and by the texts its row shows, so a key that
    // keeps its numbers but resolves to another text still counts as a difference.
    for (const CCfgControls* key : partition.UsedControls())
    {
        DescribeKey(state, key->position, *key);
        const QJKeyRowTexts shown = texts.Texts(*key);
        state << "    shown '" << shown.control << "' '" << shown.entry << "' '" << shown.optional << "'\n";
    }
}

} // namespace

QJRoundTripPanel::QJRoundTripPanel(const std::string& modelText)
    : modelText_(modelText), store_(QJRoundTripSetting::Instance().Store(modelText))
{
}

void QJRoundTripPanel::Open(const std::string& device)
{
    device_ = device;
    // Added only when the store has no device of that name, so that a panel opened again reads
    // what was saved before.
    if (store_.FindDevice(device) < 0)
        store_.AddDevice(device, modelText_);
    // The layouts and the store are handed over before the dialog is created and given its device,
    // so both are in place when it loads.
    dialog_.SetLayoutCatalogue(&QJRoundTripSetting::Instance().Catalogue());
    dialog_.Model().SetStore(&store_);
    dialog_.Create();
    dialog_.InitDevice(device, modelText_, CZEBQJDlg::kStoredOnly);
}

void QJRoundTripPanel::Fill(RoundTripChoices& choices)
{
    for (int step = 1 + choices.Below(kMostSteps); step > 0; --step)
        TakeStep(choices);
    // The last drop leaves its names in the application data, where the next panel would meet
    // them.
    EndDrag();
}

void QJRoundTripPanel::TakeStep(RoundTripChoices& choices)
{
    // Drops of devices and of functions have two of the fourteen numbers each, the other steps
    // one; 13 falls to the default.
    switch (choices.Below(14))
    {
    case 0:
        NameMenu(MenuRow(choices), AnyText(choices));
        break;
    case 1:
        ChooseLayout(MenuRow(choices), choices);
        break;
    case 2:
        ClickMenu(MenuRow(choices));
        break;
    case 3:
        LabelMenu(choices);
        break;
    case 4:
        ChoosePartition(choices);
        break;
    case 5:
    case 6:
        DropDevices(choices);
        break;
    case 7:
    case 8:
        DropFunctions(choices);
        break;
    case 9:
        EditKeyRows(choices);
        break;
    case 10:
        EditMenuRows(choices);
        break;
    case 11:
        TypeKeyTexts(choices);
        break;
    case 12:
        PickKeyColours(choices);
        break;
    default:
        MakeSoft(choices);
        break;
    }
}

// Calls the handler directly, without the grid taking part: a cell's new text must be in the grid
// before this is called.
void QJRoundTripPanel::NotifyGrid(int grid, int code, int row, int column)
{
    GridNotify notify;
    notify.header.code = code;
    notify.header.idFrom = static_cast<unsigned>(grid);
    notify.row = row;
    notify.column = column;
    dialog_.OnGridNotify(grid, notify);
}

// One side of the coin keeps to the first four rows, so that naming, layout and label steps often
// meet on the same menu. Rows count from 1.
int QJRoundTripPanel::MenuRow(RoundTripChoices& choices) const
{
    return choices.Coin() ? 1 + choices.Below(4) : 1 + choices.Below(QJMenuRules::kMenuRows);
}

// A draw over the whole grid may land in the near rows too.
int QJRoundTripPanel::KeyRow(RoundTripChoices& choices) const
{
    return choices.Coin() ? 1 + choices.Below(kNearRows) : 1 + choices.Below(QJKeyRules::kKeyRows);
}

// Selects both cells of the row before the click, as a click on the grid would leave them.
void QJRoundTripPanel::ClickMenu(int row)
{
    dialog_.MenusGrid().SetSelectedRange(row, 1, row, 2);
    NotifyGrid(CZEBQJDlg::kMenusGrid, NM_CLICK, row, 1);
}

void QJRoundTripPanel::NameMenu(int row, const std::string& name)
{
    // The notice carries only the row and column, so the name goes into the cell first.
    dialog_.MenusGrid().SetItemText(row, 1, name);
    NotifyGrid(CZEBQJDlg::kMenusGrid, GVN_ENDLABELEDIT, row, 1);
}

void QJRoundTripPanel::ChooseLayout(int row, RoundTripChoices& choices)
{
    // The layouts offered depend on the row; when there are none the step does nothing.
    const std::vector<std::string> offered = QJMenuRules::LayoutChoices(dialog_.Layouts(), row);
    if (offered.empty())
        return;
    dialog_.MenusGrid().SetItemText(row, 2,
                                    offered[static_cast<size_t>(choices.Below(static_cast<int>(offered.size())))]);
    NotifyGrid(CZEBQJDlg::kMenusGrid, GVN_ENDEDITCELL, row, 2);
}

void QJRoundTripPanel::LabelMenu(RoundTripChoices& choices)
{
    // The sheet's calls take a text but no menu, so the click has to choose the menu first.
    ClickMenu(MenuRow(choices));
    CMenuPropertySheet& sheet = dialog_.MenuSheet();
    switch (choices.Below(4))
    {
    case 0:
        sheet.OnLabelTopChanged(AnyText(choices));
        break;
    case 1:
        sheet.OnLabelBottomChanged(AnyText(choices));
        break;
    case 2:
        sheet.OnDescriptionChanged(AnyText(choices));
        break;
    default:
        sheet.OnMenuNameChanged(AnyText(choices));
        break;
    }
}

void QJRoundTripPanel::ChoosePartition(RoundTripChoices& choices)
{
    const auto* combo = DialogProbe(dialog_).Find<QComboBox>(CZEBQJDlg::kPartition);
    // An empty box leaves nothing to draw from, and the step passes.
    if (combo->count() > 0)
        dialog_.SelectPartitionItem(choices.Below(combo->count()));
}

void QJRoundTripPanel::SelectKeys(RoundTripChoices& choices)
{
    const int first = KeyRow(choices);
    // One time in four a range is selected, up to five rows further and cut off at the last row:
    // row 10 with a draw of 5 gives 10 to 15, while the last row stays alone.
    const int last = choices.Below(4) == 0 ? std::min(QJKeyRules::kKeyRows, first + choices.Below(6)) : first;
    dialog_.SelectKeyRows(first, last);
}

void QJRoundTripPanel::DropDevices(RoundTripChoices& choices)
{
    SelectKeys(choices);
    const bool sources = choices.Coin();
    Drag(sources ? CVarcAppData::kDragSources : CVarcAppData::kDragDestinations,
         choices.Names(sources, kMostNamesDropped));
    // The drop row is drawn apart from the selection, so a drop can land inside or outside the
    // selected rows.
    dialog_.DropOnRow(KeyRow(choices));
}

void QJRoundTripPanel::DropFunctions(RoundTripChoices& choices)
{
    // Gathered anew for each drop, since earlier steps may have changed the menus listed in the
    // tree.
    const std::vector<Leaf> leaves = FunctionLeaves();
    if (leaves.empty())
        return;
    std::vector<std::string> names;
    std::vector<uint32_t> codes;
    // One to three functions, the same one possibly more than once; names and codes are pushed in
    // pairs to keep their indexes matched.
    for (int count = 1 + choices.Below(3); count > 0; --count)
    {
        const Leaf& leaf = leaves[static_cast<size_t>(choices.Below(static_cast<int>(leaves.size())))];
        names.push_back(leaf.text);
        codes.push_back(leaf.code);
    }
    SelectKeys(choices);
    Drag(CVarcAppData::kDragFunctions, names, codes);
    dialog_.DropOnRow(KeyRow(choices));
}

// The function tree as the main window shows it for normal menus.
std::vector<QJRoundTripPanel::Leaf> QJRoundTripPanel::FunctionLeaves()
{
    const CFxnAccess& functions = QJRoundTripSetting::Instance().App().qjFunctionDefs;
    FunctionTreeNode tree = CFunctionTreeBuilder::BuildQJTree(functions, QJMenuRules::kNormalMenus,
                                                              &RoundTripInstallation::Instance().model);
    // The menus branch is filled from the panel as edited so far, so a menu named a step ago can
    // be dropped on a key.
    if (const CCfgPanelQJ32* panel = dialog_.Model().GetFirstPanel())
    {
        const CQJPanelMenus menus(*panel);
        for (FunctionTreeNode& child : tree.children)
            if (child.data == CFunctionTreeBuilder::kMenusData)
                child.children = CFunctionTreeBuilder::BuildMenuItems(&menus);
    }
    std::vector<FunctionTreeNode> nodes;
    CollectLeaves(tree, nodes);
    std::vector<Leaf> leaves;
    for (const FunctionTreeNode& node : nodes)
        leaves.push_back({node.text, node.data});
    return leaves;
}

void QJRoundTripPanel::EditKeyRows(RoundTripChoices& choices)
{
    const int first = KeyRow(choices);
    const int last = std::min(QJKeyRules::kKeyRows, first + choices.Below(4));
    static constexpr int kCodes[] = {GVN_COPYCELLS, GVN_CUTCELLS, GVN_PASTECELLS, GVN_INSERTROWS, GVN_DELETEROWS};
    // Actions 0 to 4 index the codes; 5 and 6 have none and are handled first, which keeps the
    // index inside the array.
    const int action = choices.Below(7);
    if (action == 5)
        dialog_.ClearGridRow(first, &dialog_.ButtonsGrid());
    else if (action == 6)
        dialog_.ClearButtonCell(first, 2 + choices.Below(2));
    else if (kCodes[action] == GVN_INSERTROWS || kCodes[action] == GVN_DELETEROWS)
        NotifyGrid(CZEBQJDlg::kButtonsGrid, kCodes[action], first, 1 + choices.Below(3));
    else
        NotifyGrid(CZEBQJDlg::kButtonsGrid, kCodes[action], first, last);
}

void QJRoundTripPanel::EditMenuRows(RoundTripChoices& choices)
{
    const int first = MenuRow(choices);
    const int last = std::min(QJMenuRules::kMenuRows, first + choices.Below(3));
    static constexpr int kCodes[] = {GVN_COPYCELLS, GVN_CUTCELLS, GVN_PASTECELLS, GVN_INSERTROWS, GVN_DELETEROWS};
    // As with the key rows, but only 5 lies beyond the codes; menus have no step that clears a
    // single cell.
    const int action = choices.Below(6);
    if (action == 5)
        dialog_.ClearGridRow(first, &dialog_.MenusGrid());
    else if (kCodes[action] == GVN_INSERTROWS || kCodes[action] == GVN_DELETEROWS)
        NotifyGrid(CZEBQJDlg::kMenusGrid, kCodes[action], first, 1 + choices.Below(2));
    else
        NotifyGrid(CZEBQJDlg::kMenusGrid, kCodes[action], first, last);
}

void QJRoundTripPanel::TypeKeyTexts(RoundTripChoices& choices)
{
    // The editor's calls name no key: the rows selected here decide which keys get the text.
    SelectKeys(choices);
    QJAttributeEditor& editor = dialog_.ButtonSheet().Editor();
    switch (choices.Below(3))
    {
    case 0:
        editor.OnPrimaryTextChanged(AnyText(choices));
        break;
    case 1:
        editor.OnSecondaryTextChanged(AnyText(choices));
        break;
    default:
        editor.OnAuxTextChanged(AnyText(choices));
        break;
    }
}

void QJRoundTripPanel::PickKeyColours(RoundTripChoices& choices)
{
    SelectKeys(choices);
    const std::vector<CFxnAccess::ColorDefinition>& colours = dialog_.ButtonSheet().ColourDefinitions();
    // The empty list is tested first, so no colour is drawn from nothing. Otherwise one draw in
    // five gives -1 and the rest the index the sheet finds for a colour's name.
    const int colour = colours.empty() || choices.Below(5) == 0
                           ? -1
                           : dialog_.ButtonSheet().FindColorIndex(
                                 colours[static_cast<size_t>(choices.Below(static_cast<int>(colours.size())))].name);
    QJAttributeEditor& editor = dialog_.ButtonSheet().Editor();
    switch (choices.Below(3))
    {
    case 0:
        editor.OnButtonOnColorChanged(colour);
        break;
    case 1:
        editor.OnButtonOffColorChanged(colour);
        break;
    default:
        editor.OnComboColorChanged(colour);
        break;
    }
}

void QJRoundTripPanel::MakeSoft(RoundTripChoices& choices)
{
    DialogProbe probe(dialog_);
    // No rows are selected first: the clicks meet whatever selection the earlier steps left.
    if (choices.Below(3) == 0)
    {
        probe.Click(CZEBQJDlg::kFixed);
        return;
    }
    probe.Click(CZEBQJDlg::kSoft);
    for (const int id :
         {CZEBQJDlg::kSoftFunction, CZEBQJDlg::kSoftBin, CZEBQJDlg::kSoftOnColour, CZEBQJDlg::kSoftOffColour})
    {
        auto* combo = probe.Find<QComboBox>(id);
        if (combo->count() == 0 || choices.Coin())
            continue;
        combo->setCurrentIndex(choices.Below(combo->count()));
        // Qt emits activated only when a user picks an item, not for setCurrentIndex, so the
        // signal is sent by hand for the dialog to hear of the choice.
        Q_EMIT combo->activated(combo->currentIndex());
    }
}

// The save names the first menu it refuses; the user mends that menu and
// saves again.
void QJRoundTripPanel::Complete()
{
    const CCfgPanelQJ32* panel = dialog_.Model().GetFirstPanel();
    // Each pass mends one thing and asks again, so a menu lacking name, layout and label takes up
    // to three passes. The loop ends only when no fault is left: a new rule in ValidationFault
    // needs a mend here.
    for (std::string fault = QJMenuRules::ValidationFault(panel); !fault.empty();
         fault = QJMenuRules::ValidationFault(panel))
    {
        int row = 1;
        // Fault rows count from 1 and menu slots from 0: "Menu 3" is slot 2. A text of another
        // form leaves row at 1.
        std::sscanf(fault.c_str(), "Menu %d", &row);
        const CCfgMenu& menu = *panel->Menu(row - 1);
        if (!menu.used || menu.name.empty())
            NameMenu(row, "MENU " + std::to_string(row));
        else if (menu.layout < 0)
        {
            dialog_.MenusGrid().SetItemText(row, 2, QJMenuRules::LayoutChoices(dialog_.Layouts(), row).front());
            NotifyGrid(CZEBQJDlg::kMenusGrid, GVN_ENDEDITCELL, row, 2);
        }
        else
        {
            ClickMenu(row);
            dialog_.MenuSheet().OnLabelTopChanged("M" + std::to_string(row));
        }
    }
}

std::string QJRoundTripPanel::Store()
{
    // Comes before the save, which refuses a panel with an unfinished menu.
    Complete();
    dialog_.Save();
    std::string data;
    store_.ReadDeviceData(device_, data);
    return data;
}

std::string QJRoundTripPanel::Lines(const std::string& stored) const
{
    // The raw bytes are only borrowed; toHex makes its own copy.
    const QByteArray digits = QByteArray::fromRawData(stored.data(), static_cast<qsizetype>(stored.size())).toHex();
    constexpr qsizetype kLine = 64;
    std::string text;
    text.reserve(static_cast<size_t>(digits.size() + digits.size() / kLine + 1));
    for (qsizetype at = 0; at < digits.size(); at += kLine)
        text.append(digits.constData() + at, static_cast<size_t>(std::min(kLine, digits.size() - at))).push_back('\n');
    return text;
}

std::string QJRoundTripPanel::State() const
{
    std::ostringstream state;
    // The cast is there to call Model() from a const method; the model is then only read.
    const CCfgQJ32Editor& model = const_cast<CZEBQJDlg&>(dialog_).Model();
    const CCfgPanelQJ32* panel = model.GetFirstPanel();
    if (panel == nullptr)
        return "no panel\n";
    state << "panel '" << panel->name << "' kind " << panel->panelKind << " colours";
    for (const CCfgColorAttrb& colour : panel->ColorAttribs())
        state << ' ' << colour.id << '=' << colour.colourOn << '/' << colour.colourOff;
    state << '\n';
    for (int slot = 0; slot < panel->MenuSlotCount(); ++slot)
    {
        const CCfgMenu& menu = *panel->Menu(slot);
        // A menu not in use shows nowhere.
        if (!menu.used)
            continue;
        int headerId = -1;
        // A menu's key texts depend on its own layout, so the layout is looked up for each menu.
        // The header id is filled by the call and not used.
        const CCfgLayout* layout = model.FindLayout(menu.layout, headerId);
        state << "menu " << slot << " id " << menu.uniqueId << ' ' << menu.entry0Menu << ' ' << menu.entry15Menu
              << " used " << menu.used << " '" << menu.name << "' '" << menu.description << "' labels '"
              << menu.topLabel << "' '" << menu.bottomLabel << "' layout " << menu.layout << " words " << menu.word1
              << ' ' << menu.word16 << " '" << menu.text << "'\n";
        const QJKeyTexts texts(model, model.Installation(), layout);
        // A partition out of use is still described when it has an id, 0 included; only those out
        // of use with a negative id are left out.
        for (int p = 0; p < menu.SlotCount(); ++p)
            if (menu.Partition(p)->inUse != 0 || menu.Partition(p)->uniqueId >= 0)
                DescribePartition(state, *menu.Partition(p), texts);
    }
    return state.str();
}
