/*
 * Runs the property page on which one device, or several at once, is created or edited, including
 * its names, category, link and level mapping. The widgets hold what the user types, while state_
 * holds the loaded device and does the checking and storing; ReadFields and SaveValues carry data
 * from the first to the second. InitPage fills the page for a new or an existing device, and
 * Navigate saves the current row before it loads another into the same widgets. The 8 and 4
 * character names share their code through Row, chosen by a row8 flag. Link changes are passed to
 * the host, which is optional.
 */
#include "CAddDevicePropPage.h"

#include "CComboAutoComplete.h"
#include "CConfNameFormatter.h"
#include "CDeviceListModel.h"
#include "CGroupNameRow.h"
#include "CJR4Editor.h"
#include "CQVListCtrl.h"
#include "CWindowMessageTarget.h"
#include "DeviceFieldKeys.h"
#include "DeviceNameRules.h"
#include "MessageBox.h"
#include "Win1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <utility>
#include <cstdlib>

namespace
{

using Page = CAddDevicePropPage;

// Positions are in dialog units. The "Add Linked Device" and "Edit Linked Device" boxes share one
// rectangle, so they must never be visible together; ShowLinkControls and OnLinkDevice see to that
// with opposite conditions.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, Page::kHeading, "", {8, 4, 364, 10}},
    {ControlKind::Static, IDC_STATIC, "Index:", {8, 20, 30, 10}},
    {ControlKind::Edit, Page::kIndex, "", {40, 18, 40, 12}, ControlStyle::kNumber},
    {ControlKind::Static, Page::kName8Label, "", {8, 34, 200, 10}},
    {ControlKind::Static, IDC_STATIC, "Group Name:", {8, 46, 60, 10}},
    {ControlKind::Static, IDC_STATIC, "Extension:", {84, 46, 50, 10}},
    {ControlKind::Edit, Page::kExtension8, "", {84, 56, 50, 12}},
    {ControlKind::Static, IDC_STATIC, "Ext. Size:", {140, 46, 40, 10}},
    {ControlKind::Edit, Page::kSize8, "", {140, 56, 20, 12}, ControlStyle::kNumber},
    {ControlKind::Static, IDC_STATIC, "Maximum value:", {190, 46, 70, 10}},
    {ControlKind::Edit, Page::kMaximum8, "", {190, 56, 60, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, Page::kName4Label, "", {8, 72, 200, 10}},
    {ControlKind::Static, IDC_STATIC, "Group Name:", {8, 84, 60, 10}},
    {ControlKind::Static, IDC_STATIC, "Extension:", {84, 84, 50, 10}},
    {ControlKind::Edit, Page::kExtension4, "", {84, 94, 50, 12}},
    {ControlKind::Static, IDC_STATIC, "Ext. Size:", {140, 84, 40, 10}},
    {ControlKind::Edit, Page::kSize4, "", {140, 94, 20, 12}, ControlStyle::kNumber},
    {ControlKind::Static, IDC_STATIC, "", {190, 84, 60, 10}},
    {ControlKind::Edit, Page::kMaximum4, "", {190, 94, 60, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Long Name:", {8, 112, 50, 10}},
    {ControlKind::Edit, Page::kLongName, "", {60, 110, 190, 12}},
    {ControlKind::Static, IDC_STATIC, "Description:", {8, 126, 50, 10}},
    {ControlKind::Edit, Page::kDescription, "", {60, 124, 190, 12}},
    {ControlKind::Static, IDC_STATIC, "Category Name:", {8, 138, 62, 13}, ControlStyle::kCenterVertical},
    {ControlKind::Static, Page::kLinkText, "Link: ", {262, 20, 110, 20}},
    {ControlKind::PushButton, Page::kLinkDevice, "Link Device", {262, 44, 70, 14}},
    {ControlKind::CheckBox, Page::kAddLinked, "Add Linked Device", {262, 62, 100, 10}},
    {ControlKind::CheckBox, Page::kEditLinked, "Edit Linked Device", {262, 62, 100, 10}},
    {ControlKind::PushButton, Page::kFirst, "|<", {262, 110, 24, 14}},
    {ControlKind::PushButton, Page::kPrevious, "<", {290, 110, 24, 14}},
    {ControlKind::PushButton, Page::kNext, ">", {318, 110, 24, 14}},
    {ControlKind::PushButton, Page::kLast, ">|", {346, 110, 24, 14}},
    {ControlKind::Static,
     Page::kCreateCountLabel,
     "Number of Devices to Create:",
     {262, 140, 100, 10},
     ControlStyle::kHidden},
    {ControlKind::Edit, Page::kCreateCount, "", {262, 150, 30, 12}, ControlStyle::kHidden},
    {ControlKind::GroupBox, IDC_STATIC, "Level Mapping to Router", {4, 156, 372, 170}},
    {ControlKind::PushButton, Page::kAutoIncrement, "Auto Increment", {8, 306, 66, 14}},
    {ControlKind::PushButton, Page::kAutoFill, "Auto Fill", {76, 306, 40, 14}},
    {ControlKind::PushButton, Page::kGetNextCard, "Get Next Card", {118, 306, 62, 14}},
    {ControlKind::PushButton, Page::kSelectTdm, "Select TDM", {182, 306, 50, 14}},
    {ControlKind::PushButton, Page::kSelectTdmByBnc, "Select TDM By BNC", {234, 306, 80, 14}},
    {ControlKind::PushButton, Page::kSelectXPoint, "Select XPoint", {316, 306, 58, 14}},
};
constexpr DialogTemplate kTemplate{"Main Device", 380, 330, kControls};
// The list fills the group box between its title and the button row: it ends at 168 + 134 = 302,
// and the buttons begin at 306.
constexpr DialogRect kLevelRect{10, 168, 360, 134};
// The completing combos: both group names and the category.
constexpr std::pair<int, DialogRect> kCombos[] = {
    {Page::kGroup8, {8, 56, 70, 13}},
    {Page::kGroup4, {8, 94, 70, 13}},
    {Page::kCategory, {76, 138, 90, 13}},
};

std::string Text(const QLineEdit* edit)
{
    return ToWin1252(edit->text());
}

bool IsSourceLabelKind(int kind)
{
    return kind == CDevicePageState::kSourceKind;
}

} // namespace

CAddDevicePropPage::CAddDevicePropPage(int kind, bool mainPage)
    : CPropertyPage(kResourceId), state_(kind, mainPage), levels_(nullptr)
{
    Build(kTemplate);
    // The combos are not in the control table, so they are made here and named by ControlName to
    // be found by id like the others. They must exist before the group rows that are given their
    // ids.
    for (const auto& [id, rect] : kCombos)
    {
        auto* combo = new CComboAutoComplete(this);
        combo->setObjectName(ControlName(id));
        combo->setGeometry(DialogUnits::ToPixels(rect));
        // A category can just be picked, while group names may also be typed. InitLimits depends
        // on this, since lineEdit() is null for a combo that is not editable.
        combo->setEditable(id != kCategory);
    }
    setWindowTitle(mainPage ? "Main Device" : "Linked Device");
    const bool source = IsSourceLabelKind(kind);
    Control<QLabel>(kName8Label)
        ->setText(source ? "Source Name (8 Characters or less):" : "Destination Name (8 Characters or less):");
    Control<QLabel>(kName4Label)
        ->setText(source ? "Source Name (4 Characters or less):" : "Destination Name (4 Characters or less):");
    row8_ = new CGroupNameRow(*this, {kGroup8, kExtension8, kSize8, kUpDown8}, 8, {162, 56, 12, 12});
    row4_ = new CGroupNameRow(*this, {kGroup4, kExtension4, kSize4, kUpDown4}, 4, {162, 94, 12, 12});
    for (bool row8 : {true, false})
    {
        Row(row8).onChanged = [this, row8]
        {
            ShowMaximumValue(row8);
        };
        // Picking from the list and editing the text arrive as separate signals. Both set the
        // extension size, but typing also has to unlock the size field again when the text stops
        // matching a known group.
        QComboBox& combo = Row(row8).GroupCombo();
        connect(&combo, &QComboBox::activated, this, [this, row8] { OnGroupChosen(row8); });
        connect(&combo, &QComboBox::editTextChanged, this, [this, row8] { OnGroupTyped(row8); });
    }
    for (int id : {kAddLinked, kEditLinked})
        connect(Control<QCheckBox>(id), &QCheckBox::clicked, this, [this, id] { OnCommand(id); });
    levels_ = new CQVListCtrl(this);
    levels_->setObjectName(ControlName(kLevels));
    levels_->setGeometry(DialogUnits::ToPixels(kLevelRect));
    levels_->installEventFilter(this);
    levels_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(levels_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& point)
            {
                QMenu menu(tr("TDM"));
                menu.addAction("Select TDM")->setData(kMenuSelectTdm);
                menu.addAction("Select TDM By BNC")->setData(kMenuSelectTdmByBnc);
                if (const QAction* chosen = menu.exec(levels_->viewport()->mapToGlobal(point)))
                    OnLevelMenuCommand(chosen->data().toInt(), levels_->rowAt(point.y()));
            });
    // Messages from the level list reach the page through this target. The page keeps it in a
    // member because the list is handed just a raw pointer.
    listTarget_ =
        std::make_unique<CWindowMessageTarget>([this](unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
                                               { return OnListMessage(message, wParam, lParam); });
    levels_->SetOwnerTarget(listTarget_.get());
    // The key presses of these fields are filtered in eventFilter; a field added here needs its
    // own branch there.
    for (QWidget* filtered :
         {Control(kIndex), static_cast<QWidget*>(&row8_->ExtensionEdit()),
          static_cast<QWidget*>(&row4_->ExtensionEdit()), static_cast<QWidget*>(&row8_->SizeEdit())})
        filtered->installEventFilter(this);
}

CAddDevicePropPage::~CAddDevicePropPage()
{
    // Taking the page out of its sheet moves the focus out of a group field
    // typed into, which then reports its text as chosen: by then only the
    // base part of the page is left to handle it.
    for (bool row8 : {true, false})
        Row(row8).GroupCombo().disconnect(this);
}

// The order matters. The length limits are set before the fields are filled, SetEditableState may
// clear the size fields, and the maximum values are computed from group and size, so they come
// after both.
void CAddDevicePropPage::InitPage()
{
    Create();
    InitLimits();
    ShowLinkControls();
    if (state_.IsNew())
        InitNewDevice();
    else
        InitExistingDevice();
    SetEditableState();
    levels_->setFocus();
    ShowMaximumValue(true);
    ShowMaximumValue(false);
    SetupLevelList();
}

void CAddDevicePropPage::InitLimits()
{
    Control<QLineEdit>(kLongName)->setMaxLength(64);
    Control<QLineEdit>(kDescription)->setMaxLength(120);
    row8_->GroupCombo().lineEdit()->setMaxLength(8);
    row4_->GroupCombo().lineEdit()->setMaxLength(4);
    // An extension may be one character shorter than the whole name, 7 of 8 here and 3 of 4 below,
    // which leaves room for at least one group character.
    row8_->ExtensionEdit().setMaxLength(7);
    row4_->ExtensionEdit().setMaxLength(3);
    row8_->SizeEdit().setMaxLength(1);
    row4_->SizeEdit().setMaxLength(1);
    row8_->SetUpDownRange(7, 1);
    row4_->SetUpDownRange(3, 2);
    Control(kLinkDevice)->setEnabled(true);
    Control<QLabel>(kHeading)->setText(FromWin1252(state_.heading));
    Control<QLabel>(kHeading)->setAlignment(Qt::AlignCenter);
}

// A partner role of -1 means no link. On the main page a new device gets the "Add" box, an
// existing one gets "Add" without a partner and "Edit" with one; a linked page shows none of the
// link controls.
void CAddDevicePropPage::ShowLinkControls()
{
    const bool linked = state_.partnerRole != -1;
    Control(kLinkDevice)->setVisible(state_.IsMain());
    Control(kAddLinked)->setVisible(state_.IsMain() && (state_.IsNew() || !linked));
    Control(kEditLinked)->setVisible(state_.IsMain() && !state_.IsNew() && linked);
    setWindowTitle(state_.IsMain() ? "Main" : "Linked");
}

void CAddDevicePropPage::InitNewDevice()
{
    // The index is allocated as soon as the page opens, not when it is saved. Without a list, or
    // when the result is negative, the field stays blank.
    state_.reservedIndex = state_.list != nullptr ? state_.list->AllocateIndex(0) : -1;
    Control<QLineEdit>(kIndex)->setText(state_.reservedIndex < 0 ? QString() : QString::number(state_.reservedIndex));
    for (bool row8 : {true, false})
    {
        Row(row8).SetGroup("");
        Row(row8).SetExtension("");
        Row(row8).ClearSize();
    }
    state_.extension8.clear();
    state_.extension4.clear();
    Control<QLineEdit>(kLongName)->clear();
    Control<QLineEdit>(kDescription)->clear();
    // This must follow the clearing of the groups above, because filling the combos keeps whatever
    // text they show.
    FillGroupCombos();
    auto* category = Control<QComboBox>(kCategory);
    category->clear();
    category->addItem(" ");
    Control<QLabel>(kLinkText)->setText("Link: ");
}

void CAddDevicePropPage::FillGroupCombos()
{
    for (bool row8 : {true, false})
    {
        QComboBox& combo = Row(row8).GroupCombo();
        const QString text = combo.currentText();
        // Clearing and refilling changes the edit text, which would otherwise call OnGroupTyped
        // and overwrite the size field. The blocker lasts until the end of this pass.
        const QSignalBlocker quiet(&combo);
        combo.clear();
        const int table = row8 ? CJR4GroupTables::kGroupTable : CJR4GroupTables::kGroup4Table;
        for (const GroupName& group : state_.model->Groups().Table(table).Records())
            if (!group.name.empty())
                combo.addItem(FromWin1252(group.name));
        combo.model()->sort(0);
        // Adding the first item to an empty combo selects it, so the user's own text has to be put
        // back at the end.
        combo.setEditText(text);
    }
}

// The categories that hold the device's index, on the page's side. Several
// devices start on the blank entry unless they all have the same category.
void CAddDevicePropPage::FillCategories()
{
    auto* combo = Control<QComboBox>(kCategory);
    combo->clear();
    if (SeveralDevices())
        combo->addItem(" ");
    for (const std::string& name : state_.CategoryChoices())
        combo->addItem(FromWin1252(name));
    // findText returns -1 when the devices share no listed category; max turns that into 0, the
    // blank entry added above.
    if (SeveralDevices())
        combo->setCurrentIndex(std::max(0, combo->findText(FromWin1252(state_.SharedCategory()))));
}

void CAddDevicePropPage::InitExistingDevice()
{
    FillGroupCombos();
    if (!state_.model->Categories().Records().empty())
        FillCategories();
    auto* index = Control<QLineEdit>(kIndex);
    // Several devices show the texts prepared in state_ and leave early: no single list entry
    // could stand for them, and linking is switched off.
    if (SeveralDevices())
    {
        index->setText(FromWin1252(state_.indexText));
        row8_->SetGroup(state_.name8);
        row4_->SetGroup(state_.name4);
        row8_->SetExtension(state_.extension8);
        row4_->SetExtension(state_.extension4);
        Control<QLineEdit>(kLongName)->setText(FromWin1252(state_.name8));
        Control<QLineEdit>(kDescription)->setText(FromWin1252(state_.name8));
        Control(kLinkDevice)->setEnabled(false);
        Control(kEditLinked)->hide();
        Control<QLabel>(kLinkText)->setText("Link: ");
        return;
    }
    // The list's own entry replaces the one in state_ when the name is found; otherwise the entry
    // already there is used.
    if (state_.list != nullptr)
        if (const devEntry* entry = state_.list->FindEntryByName(state_.name8))
            state_.entry = *entry;
    // With -1 the fields are filled from state_ as it stands, so the entry must be in place before
    // this call.
    LoadDeviceAtRow(-1);
}

// Group, extension and size of a stored name whose group the table knows.
void CAddDevicePropPage::ShowStoredGroup(bool row8, int groupId, const std::string& name)
{
    GroupName group;
    const int table = row8 ? CJR4GroupTables::kGroupTable : CJR4GroupTables::kGroup4Table;
    if (!state_.model->GetGroupName(groupId, group, table))
        return;
    storedGroupFound_ = true;
    CGroupNameRow& row = Row(row8);
    row.SetGroup(group.name);
    row.SetExtension(DeviceNameRules::StoredExtension(name, static_cast<int>(group.name.size()), group.extensionSize));
    row.SetSize(group.extensionSize);
    // An index text that is already set wins; the entry's index just fills an empty one.
    if (state_.indexText.empty())
        state_.indexText = std::to_string(state_.entry.index);
    Control<QLineEdit>(kIndex)->setText(FromWin1252(state_.indexText));
}

// The extension size can be edited just for a new device. With several devices the index, the
// extensions and the long name are read-only, since one typed value would have to serve for all of
// them.
void CAddDevicePropPage::SetEditableState()
{
    const bool isNew = state_.IsNew();
    for (bool row8 : {true, false})
        Row(row8).EnableSize(isNew);
    Control<QLineEdit>(kIndex)->setReadOnly(!isNew && SeveralDevices());
    row8_->ExtensionEdit().setReadOnly(!isNew && SeveralDevices());
    row4_->ExtensionEdit().setReadOnly(!isNew && SeveralDevices());
    Control<QLineEdit>(kLongName)->setReadOnly(SeveralDevices());
    if (SeveralDevices())
    {
        row8_->ClearSize();
        row4_->ClearSize();
    }
    // Stepping through the list makes sense just for a single existing device on the main page.
    // Navigate checks the first two conditions again itself.
    const bool navigate = !isNew && !SeveralDevices() && state_.IsMain();
    for (int id : {kFirst, kPrevious, kNext, kLast})
        Control(id)->setVisible(navigate);
    if (isNew)
    {
        Control<QLineEdit>(kMaximum8)->clear();
        Control<QLineEdit>(kMaximum4)->clear();
    }
}

void CAddDevicePropPage::ShowMaximumValue(bool row8)
{
    const CGroupNameRow& row = Row(row8);
    auto* field = Control<QLineEdit>(row8 ? kMaximum8 : kMaximum4);
    // Clearing first means a row without a valid size shows no maximum instead of the one computed
    // for its previous group.
    field->clear();
    if (row.Size() < 0)
        return;
    field->setText(FromWin1252(DeviceNameRules::MaximumValue(row.Group(), "", row.Width(), row.Size())));
}

// A known group brings its own extension size, which is then locked. For an unknown one the
// extension gets the rest of the name: "CAM" leaves 8 - 3 = 5 characters in the long row and 4 - 3
// = 1 in the short one.
void CAddDevicePropPage::OnGroupChosen(bool row8)
{
    CGroupNameRow& row = Row(row8);
    std::string text = row.Group();
    // Blanks are removed before the lookup and the count, so "CAM " is treated as "CAM" and still
    // leaves 5.
    CConfNameFormatter().Trim(text, CConfNameFormatter::trimBoth);
    GroupName group;
    const int table = row8 ? CJR4GroupTables::kGroupTable : CJR4GroupTables::kGroup4Table;
    if (state_.model->FindGroupByName(text, group, table))
    {
        row.SetSize(group.extensionSize);
        row.EnableSize(false);
    }
    else
        row.SetSize(row.Width() - static_cast<int>(text.size()));
    ShowMaximumValue(row8);
}

// Runs on each change of the text, so the size follows the typing: in the 8 character row "C"
// gives 7, "CA" gives 6 and a full name gives 0. As soon as the text equals a listed group, that
// group's size takes over.
void CAddDevicePropPage::OnGroupTyped(bool row8)
{
    CGroupNameRow& row = Row(row8);
    const QString typed = row.GroupCombo().currentText();
    // MatchFixedString compares the whole text without regard to case. A typed "cam" matches a
    // listed "CAM" and is then looked up in capitals.
    const int listed = row.GroupCombo().findText(typed, Qt::MatchFixedString);
    GroupName group;
    const int table = row8 ? CJR4GroupTables::kGroupTable : CJR4GroupTables::kGroup4Table;
    if (listed >= 0 && state_.model->FindGroupByName(ToWin1252(typed.toUpper()), group, table))
    {
        row.SetSize(group.extensionSize);
        row.EnableSize(false);
    }
    else
    {
        // The field may still be locked from a group matched a moment ago, for example when "CAM"
        // grows into "CAMX".
        row.EnableSize(true);
        row.SetSize(row.Width() - static_cast<int>(typed.size()));
    }
    ShowMaximumValue(row8);
}

// Takes a snapshot of the widgets as Windows-1252 text and leaves state_ untouched, so a refused
// save does not disturb the loaded device through this step.
CDevicePageState::Fields CAddDevicePropPage::ReadFields() const
{
    CDevicePageState::Fields fields;
    fields.indexText = Text(Control<QLineEdit>(kIndex));
    fields.group8 = row8_->Group();
    fields.group4 = row4_->Group();
    fields.extension8 = row8_->Extension();
    fields.extension4 = row4_->Extension();
    fields.size8 = Text(&row8_->SizeEdit());
    fields.size4 = Text(&row4_->SizeEdit());
    fields.longName = Text(Control<QLineEdit>(kLongName));
    fields.description = Text(Control<QLineEdit>(kDescription));
    fields.category = ToWin1252(Control<QComboBox>(kCategory)->currentText());
    return fields;
}

int CAddDevicePropPage::SaveValues()
{
    // Text in a cell that is still being edited has to be committed first, or LevelRows would be
    // read without it.
    levels_->CommitInPlaceEditors();
    CDevicePageState::Fields fields = ReadFields();
    CDevicePageState::Focus focus = CDevicePageState::Focus::none;
    // The state object reports through focus which field needs attention. A result of 1 means
    // saved, and Navigate goes on just for that value.
    const int saved = state_.SaveValues(fields, LevelRows(), focus);
    FocusOn(focus);
    if (saved == 1)
        FillGroupCombos();
    return saved;
}

void CAddDevicePropPage::FocusOn(CDevicePageState::Focus focus)
{
    if (focus == CDevicePageState::Focus::index)
        Control(kIndex)->setFocus();
    else if (focus == CDevicePageState::Focus::group8)
        row8_->GroupCombo().setFocus();
    else if (focus == CDevicePageState::Focus::group4)
        row4_->GroupCombo().setFocus();
}

void CAddDevicePropPage::StoreToEditorList()
{
    state_.StoreToEditorList();
}

void CAddDevicePropPage::LinkDevices(int primaryIndex, const std::string& primaryName, int secondaryIndex,
                                     const std::string& secondaryName)
{
    state_.LinkDevices(primaryIndex, primaryName, secondaryIndex, secondaryName);
}

void CAddDevicePropPage::OnCommand(int id)
{
    switch (id)
    {
    case kLinkDevice:
        OnLinkDevice();
        break;
    case kAddLinked:
        OnAddLinked();
        break;
    case kEditLinked:
        OnEditLinked();
        break;
    case kFirst:
    case kPrevious:
    case kNext:
    case kLast:
        Navigate(id);
        break;
    default:
        // Ids not handled above are taken to be level tools, so a new button that is not one needs
        // its own case.
        OnLevelTool(id);
    }
}

void CAddDevicePropPage::OnLinkDevice()
{
    if (state_.host == nullptr)
        return;
    const std::string indexText = Text(Control<QLineEdit>(kIndex));
    LinkDeviceRequest request;
    request.name8 = state_.name8;
    // An empty index field is sent as -1, because atoi would turn it into 0, which looks like a
    // real index.
    request.index = indexText.empty() ? -1 : std::atoi(indexText.c_str());
    request.role = state_.partnerRole;
    request.partnerIndex = state_.partnerIndex;
    request.partnerName = state_.partnerName;
    request.caption = IsSource() ? "Source Device Link Configuration" : "Destination Device Link Configuration";
    request.kind = IsSource() ? 1 : 2;
    // The dialog works on the request, not on state_. Cancelling, or a result that TakeLinkResult
    // does not accept, leaves the controls below as they were.
    if (state_.host->RunLinkDialog(request) != IDOK || !state_.TakeLinkResult(request))
        return;
    // Read after TakeLinkResult, so this is the partner just chosen; -1 means the device now has
    // none.
    const bool partner = state_.partnerIndex != -1;
    Control(kEditLinked)->setVisible(partner);
    Control(kAddLinked)->setVisible(!partner && state_.IsMain());
    // The host hears of the change when the link is gone, or when the "Edit" box is ticked and the
    // partner may have changed. A new partner with the box unticked is not forwarded here.
    if (!partner || Control<QCheckBox>(kEditLinked)->isChecked())
        OnEditLinked();
    Control<QLabel>(kLinkText)->setText(partner ? FromWin1252(state_.LinkText()) : QString());
}

void CAddDevicePropPage::OnAddLinked()
{
    state_.partnerRole = 1;
    if (state_.host != nullptr)
        state_.host->ForwardPageChange(Control<QCheckBox>(kAddLinked)->isChecked(),
                                       std::atoi(Text(Control<QLineEdit>(kIndex)).c_str()), state_.name8, 0);
}

void CAddDevicePropPage::OnEditLinked()
{
    if (state_.host != nullptr)
        state_.host->ForwardPageChange(Control<QCheckBox>(kEditLinked)->isChecked(), state_.partnerIndex,
                                       state_.partnerName, state_.partnerRole);
}

void CAddDevicePropPage::Navigate(int id)
{
    levels_->SelectRange(4, 4);
    CDeviceListModel* list = state_.list;
    if (SeveralDevices() || state_.IsNew() || list == nullptr || list->RowCount() == 0)
        return;
    // The old row is kept in a local because LoadDeviceAtRow overwrites state_.row, and the old
    // row still has to be deselected afterwards.
    const int row = state_.row;
    const int count = list->RowCount();
    // At either end of the list the step buttons stop before anything is saved. "|<" and ">|" are
    // not stopped, so they save even when the device is already the first or last.
    if ((id == kPrevious && row <= 0) || (id == kNext && row >= count - 1))
        return;
    // A refused save keeps the page on its device, with the focus on the field SaveValues pointed
    // out.
    if (SaveValues() != 1)
        return;
    // Must come before LoadDeviceAtRow, which replaces the saved values in state_ with those of
    // the next device.
    StoreToEditorList();
    // With 5 rows and row 2 showing, the targets are 0 for first, 1 for previous, 3 for next and 4
    // for last.
    const int target = id == kFirst ? 0 : (id == kPrevious ? row - 1 : (id == kNext ? row + 1 : count - 1));
    state_.ClearLinkRemovals();
    LoadDeviceAtRow(target);
    FillLevels(true);
    // Deselect first, then select: for "|<" on row 0 both calls name the same row, and the other
    // order would leave it unselected.
    list->SetSelected(row, false);
    list->SetSelected(target, true);
    ShowLinkControls();
    // The link fields now belong to the newly loaded device, so the host is given that device's
    // partner.
    if (state_.host != nullptr)
        state_.host->ForwardLinkState(state_.partnerIndex, state_.partnerName, state_.partnerRole);
}

// row -1: the device the host loaded; otherwise the device of that list row.
void CAddDevicePropPage::LoadDeviceAtRow(int row)
{
    if (row >= 0)
    {
        state_.row = row;
        state_.indexText = state_.list->RowText(row, 1);
        state_.name8 = state_.list->RowText(row, 2);
        state_.name4 = state_.list->RowText(row, 3);
        const devEntry* entry = state_.list->FindEntryByName(state_.name8);
        // A name without an entry gets a default one, whose row of -1 skips the group lookup below
        // and whose link values of -1 mean no partner.
        state_.entry = entry != nullptr ? *entry : devEntry{};
        state_.partnerIndex = state_.entry.linkIndex;
        state_.partnerName = state_.entry.linkName;
        state_.partnerRole = state_.entry.linkRole;
        state_.categoryId = state_.entry.categoryId;
        state_.categoryName = state_.entry.categoryName;
    }
    state_.longName = state_.entry.alias;
    state_.description = state_.entry.description;
    Control<QLineEdit>(kLongName)->setText(FromWin1252(state_.longName));
    Control<QLineEdit>(kDescription)->setText(FromWin1252(state_.description));
    storedGroupFound_ = false;
    if (state_.entry.row != -1)
    {
        ShowStoredGroup(true, state_.entry.group8, state_.name8);
        ShowStoredGroup(false, state_.entry.group4, state_.name4);
    }
    // Refilling resets the choice in the combo, so the device's category can be selected just
    // after this. If it is not found, the selection stays as FillCategories left it.
    FillCategories();
    auto* category = Control<QComboBox>(kCategory);
    const int listed = category->findText(FromWin1252(state_.entry.categoryName), Qt::MatchStartsWith);
    if (listed >= 0)
        category->setCurrentIndex(listed);
    Control<QLabel>(kLinkText)->setText(FromWin1252(state_.LinkText()));
}

// Returning true swallows the key before the field sees it, which is how unwanted characters are
// kept out of the index, extension and size fields. Events other than key presses go to the base
// page.
bool CAddDevicePropPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return CPropertyPage::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == Control(kIndex))
        return DeviceFieldKeys::DropsIndexKey(*Control<QLineEdit>(kIndex), *key);
    if (watched == &row8_->ExtensionEdit() || watched == &row4_->ExtensionEdit())
        return DeviceFieldKeys::DropsExtensionKey(*key);
    if (watched == &row8_->SizeEdit())
        return DeviceFieldKeys::DropsSize8Key(*key);
    if (watched != levels_)
        return false;
    // Enter and Ctrl+T open the same tool as "Select TDM", Ctrl+B the one by BNC. The function
    // still returns false, so the list also handles the key itself.
    const bool ctrl = (key->modifiers() & Qt::ControlModifier) != 0;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || (ctrl && key->key() == Qt::Key_T))
        OnLevelTool(kSelectTdm);
    else if (ctrl && key->key() == Qt::Key_B)
        OnLevelTool(kSelectTdmByBnc);
    return false;
}
