/*
 * Runs the dialog that defines a device group from an eight-character and a four-character name
 * row, descriptive texts and a level table. The constructor creates the widgets, OnInitDialog sets
 * limits, empties the fields and then fills the lists, and OnOK hands the texts to
 * DeviceGroupRules::Collect, whose answer decides whether the dialog closes. Input and results
 * share one DeviceGroupDefineArgs, held by reference, so it must outlive the dialog. A NameRow
 * bundles the widgets and width of one name row, which lets the same loops serve both.
 */
#include "CSrcDstDeviceDefineDlg.h"

#include "CComboAutoComplete.h"
#include "CDeviceListModel.h"
#include "CJR4Editor.h"
#include "CLinkDeviceDlg.h"
#include "CQVListCtrl.h"
#include "CWindowMessageTarget.h"
#include "DeviceGroupDefineArgs.h"
#include "DeviceFieldKeys.h"
#include "DeviceGroupRules.h"
#include "DeviceNameRules.h"
#include "Format.h"
#include "MessageBox.h"
#include "UpperCaseEdit.h"
#include "Win1252.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <cstdlib>
#include <utility>

namespace
{

using Dlg = CSrcDstDeviceDefineDlg;

// Rectangles are in dialog units. The combos, spin boxes and level table are absent here because
// CreateWidgets adds them. The prompt and the two row labels are empty, since OnInitDialog takes
// their text from args_.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, Dlg::kPrompt, "", {7, 7, 388, 20}, ControlStyle::kCenterVertical},
    {ControlKind::Static, Dlg::kIndexLabel, "Index:", {7, 36, 30, 10}},
    {ControlKind::Edit, Dlg::kIndex, "", {40, 34, 40, 12}, ControlStyle::kNumber},
    {ControlKind::Static, Dlg::kLabel8, "", {7, 52, 250, 10}},
    {ControlKind::Static, IDC_STATIC, "Group Name:", {7, 64, 60, 10}},
    {ControlKind::Static, IDC_STATIC, "Extension:", {84, 64, 50, 10}},
    {ControlKind::Edit, Dlg::kExtension8, "", {84, 74, 50, 12}},
    {ControlKind::Static, IDC_STATIC, "Ext. Size:", {140, 64, 40, 10}},
    {ControlKind::Edit, Dlg::kSize8, "", {140, 74, 20, 12}, ControlStyle::kNumber},
    {ControlKind::Static, IDC_STATIC, "Maximum value:", {190, 64, 70, 10}},
    {ControlKind::Edit, Dlg::kMaximum8, "", {190, 74, 70, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, Dlg::kLabel4, "", {7, 94, 250, 10}},
    {ControlKind::Static, IDC_STATIC, "Group Name:", {7, 106, 60, 10}},
    {ControlKind::Static, IDC_STATIC, "Extension:", {84, 106, 50, 10}},
    {ControlKind::Edit, Dlg::kExtension4, "", {84, 116, 50, 12}},
    {ControlKind::Static, IDC_STATIC, "Ext. Size:", {140, 106, 40, 10}},
    {ControlKind::Edit, Dlg::kSize4, "", {140, 116, 20, 12}, ControlStyle::kNumber},
    {ControlKind::Static, Dlg::kMaximum4Label, "", {190, 106, 70, 10}},
    {ControlKind::Edit, Dlg::kMaximum4, "", {190, 116, 70, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, Dlg::kCountLabel, "Number of Devices to Create:", {272, 36, 124, 10}},
    {ControlKind::Edit, Dlg::kCount, "", {310, 48, 40, 12}, ControlStyle::kNumber},
    {ControlKind::PushButton, Dlg::kLinkDevice, "Link Device", {300, 72, 70, 14}},
    {ControlKind::PushButton, Dlg::kFirst, "|<", {280, 114, 24, 14}, ControlStyle::kHidden},
    {ControlKind::PushButton, Dlg::kPrevious, "<", {308, 114, 24, 14}, ControlStyle::kHidden},
    {ControlKind::PushButton, Dlg::kNext, ">", {336, 114, 24, 14}, ControlStyle::kHidden},
    {ControlKind::PushButton, Dlg::kLast, ">|", {364, 114, 24, 14}, ControlStyle::kHidden},
    {ControlKind::Static, Dlg::kLongNameLabel, "Long Name:", {7, 138, 50, 10}},
    {ControlKind::Edit, Dlg::kLongName, "", {60, 136, 200, 12}},
    {ControlKind::Static, Dlg::kDescriptionLabel, "Description:", {7, 154, 50, 10}},
    {ControlKind::Edit, Dlg::kDescription, "", {60, 152, 335, 12}},
    {ControlKind::Static, IDC_STATIC, "Category Name:", {7, 168, 68, 13}, ControlStyle::kCenterVertical},
    {ControlKind::GroupBox, IDC_STATIC, "Level Mapping to Router", {4, 186, 394, 222}},
    {ControlKind::PushButton, IDOK, "OK", {290, 416, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {345, 416, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Device Definition Dialog", 402, 438, kControls};
constexpr DialogRect kLevelRect{10, 198, 382, 204};
constexpr std::pair<int, DialogRect> kCombos[] = {
    {Dlg::kGroup8, {7, 74, 70, 13}},
    {Dlg::kGroup4, {7, 116, 70, 13}},
    {Dlg::kCategory, {78, 168, 120, 13}},
};
constexpr std::pair<int, DialogRect> kSpins[] = {
    {Dlg::kSpin8, {162, 74, 12, 12}},
    {Dlg::kSpin4, {162, 116, 12, 12}},
};

std::string Text(const QLineEdit* edit)
{
    return ToWin1252(edit->text());
}

} // namespace

CSrcDstDeviceDefineDlg::CSrcDstDeviceDefineDlg(DeviceGroupDefineArgs& args, QWidget* parent)
    : CDialog(kResourceId, parent), args_(args)
{
    // The order matters: the rows look their widgets up by id, so the template controls and those
    // of CreateWidgets must exist first, and ConnectRow needs the rows filled in.
    Build(kTemplate);
    CreateWidgets();
    row8_ = {Control<QComboBox>(kGroup8), Control<QLineEdit>(kExtension8), Control<QLineEdit>(kSize8),
             Control<QSpinBox>(kSpin8),   Control<QLineEdit>(kMaximum8),   width8};
    row4_ = {Control<QComboBox>(kGroup4), Control<QLineEdit>(kExtension4), Control<QLineEdit>(kSize4),
             Control<QSpinBox>(kSpin4),   Control<QLineEdit>(kMaximum4),   width4};
    ConnectRow(row8_);
    ConnectRow(row4_);
    // Only fields registered here have their keys checked in eventFilter; a new key rule there
    // needs its field added to this list.
    for (QWidget* watched : {Control(kIndex), Control(kExtension8), Control(kExtension4), Control(kSize8)})
        watched->installEventFilter(this);
    auto* prompt = Control<QLabel>(kPrompt);
    prompt->setFrameShape(QFrame::Box);
    prompt->setAlignment(Qt::AlignCenter);
    prompt->setWordWrap(true);
    Control<QLineEdit>(kCount)->setAlignment(Qt::AlignCenter);
}

CSrcDstDeviceDefineDlg::~CSrcDstDeviceDefineDlg() = default;

// Adds the widgets that the template does not hold. The object name made from the id ties each one
// to the Control lookups, so it must be set before the constructor fills the rows.
void CSrcDstDeviceDefineDlg::CreateWidgets()
{
    for (const auto& [id, rect] : kCombos)
    {
        auto* combo = new CComboAutoComplete(this);
        combo->setObjectName(ControlName(id));
        combo->setGeometry(DialogUnits::ToPixels(rect));
        // The category can only be picked from its list, while group names may be typed and are
        // kept in upper case. The group combos must stay editable, because InitLimits uses their
        // line edit, which is null in a combo that is not.
        combo->setEditable(id != kCategory);
        if (id != kCategory)
            UpperCaseEdit::Apply(*combo);
    }
    for (const auto& [id, rect] : kSpins)
    {
        auto* spin = new QSpinBox(this);
        spin->setObjectName(ControlName(id));
        spin->setGeometry(DialogUnits::ToPixels(rect));
    }
    levels_ = new CQVListCtrl(this);
    levels_->setObjectName(ControlName(kLevels));
    levels_->setGeometry(DialogUnits::ToPixels(kLevelRect));
    // The list receives a bare pointer, so the dialog keeps ownership of the target, which must
    // stay alive as long as the list sends messages to it.
    listTarget_ =
        std::make_unique<CWindowMessageTarget>([this](unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
                                               { return OnListMessage(message, wParam, lParam); });
    levels_->SetOwnerTarget(listTarget_.get());
}

bool CSrcDstDeviceDefineDlg::IsSources() const
{
    return args_.IsSources();
}

bool CSrcDstDeviceDefineDlg::OnInitDialog()
{
    Control<QLabel>(kPrompt)->setText(FromWin1252(args_.prompt));
    Control<QLabel>(kLabel8)->setText(FromWin1252(args_.label8));
    Control<QLabel>(kLabel4)->setText(FromWin1252(args_.label4));
    InitLimits();
    // Clears the category and link index that an earlier use of the same args may have left.
    args_.categoryId = -1;
    args_.linkIndex = 0;
    Control(kCountLabel)->setVisible(args_.severalDevices);
    Control(kCount)->setVisible(args_.severalDevices);
    Control<QLineEdit>(kCount)->setText(QString::number(args_.count));
    // With no list to allocate from, the suggestion is -1, and a negative suggestion leaves the
    // field empty: 12 shows as "12", -1 as nothing.
    args_.suggestedIndex = args_.list != nullptr ? args_.list->AllocateIndex(0) : -1;
    Control<QLineEdit>(kIndex)->setText(args_.suggestedIndex < 0 ? QString() : QString::number(args_.suggestedIndex));
    // Leaves the index and count texts written above as they are; for the index it only lifts the
    // read-only state.
    ClearFields();
    FillGroupLists();
    SetUpLevelTable();
    return true;
}

void CSrcDstDeviceDefineDlg::InitLimits()
{
    // Group names may fill the whole width of their row, 8 or 4 characters, but extensions stop
    // one short, at 7 and 3. The spin ranges below follow the same rule with width - 1: 0 to 7 and
    // 0 to 3.
    Control<QLineEdit>(kLongName)->setMaxLength(64);
    Control<QLineEdit>(kDescription)->setMaxLength(120);
    row8_.group->lineEdit()->setMaxLength(8);
    row4_.group->lineEdit()->setMaxLength(4);
    row8_.extension->setMaxLength(7);
    row4_.extension->setMaxLength(3);
    for (NameRow* row : {&row8_, &row4_})
    {
        row->size->setMaxLength(1);
        // Setting the range or value would emit valueChanged; blocking it keeps the connected
        // slots from running during setup. The blocker ends with each pass of the loop.
        const QSignalBlocker quiet(row->spin);
        row->spin->setRange(0, row->width - 1);
        row->spin->setValue(row->width == width8 ? 1 : 2);
    }
    Control(kLinkDevice)->setEnabled(true);
}

// A new group starts with every field empty and every size field open.
void CSrcDstDeviceDefineDlg::ClearFields()
{
    for (NameRow* row : {&row8_, &row4_})
    {
        // Without the blockers, each field emptied here would set off the row's change handling
        // while its neighbours still hold old text.
        const QSignalBlocker quietGroup(row->group);
        const QSignalBlocker quietExtension(row->extension);
        const QSignalBlocker quietSize(row->size);
        row->group->setEditText(QString());
        row->extension->clear();
        row->size->clear();
        row->size->setReadOnly(false);
        row->spin->setEnabled(true);
        row->maximum->clear();
    }
    Control<QLineEdit>(kLongName)->clear();
    Control<QLineEdit>(kDescription)->clear();
    auto* category = Control<QComboBox>(kCategory);
    category->clear();
    // Qt selects the first entry added to an empty combo, so a category left at this entry reads
    // as one space, not as an empty text.
    category->addItem(" ");
    Control<QLineEdit>(kIndex)->setReadOnly(false);
}

void CSrcDstDeviceDefineDlg::FillGroupLists()
{
    for (NameRow* row : {&row8_, &row4_})
    {
        // Adding the first item to an empty combo also selects it and puts its name into the edit
        // field. The signals are blocked for that reason, and the text is emptied again after
        // sorting, so the row starts without a group.
        const QSignalBlocker quiet(row->group);
        for (const GroupName& group : args_.model->Groups().Table(TableOf(*row)).Records())
            if (!group.name.empty())
                row->group->addItem(FromWin1252(group.name));
        row->group->model()->sort(0);
        row->group->setEditText(QString());
    }
}

void CSrcDstDeviceDefineDlg::OnOK()
{
    // A level cell may still be open for editing; its value must be committed before LevelRows is
    // read below, or the last entry would be missed.
    levels_->CommitInPlaceEditors();
    DeviceGroupRules::Texts texts;
    texts.indexText = Text(Control<QLineEdit>(kIndex));
    texts.group8 = ToWin1252(row8_.group->currentText());
    texts.group4 = ToWin1252(row4_.group->currentText());
    texts.extension8 = Text(row8_.extension);
    texts.extension4 = Text(row4_.extension);
    texts.size8 = Text(row8_.size);
    texts.size4 = Text(row4_.size);
    texts.longName = Text(Control<QLineEdit>(kLongName));
    texts.description = Text(Control<QLineEdit>(kDescription));
    texts.category = ToWin1252(Control<QComboBox>(kCategory)->currentText());
    texts.count = Text(Control<QLineEdit>(kCount));
    // Collect receives args_ along with the texts and rows. Any refusal keeps the dialog open: a
    // duplicate or unreadable name moves the focus to the eight-character group, an unreadable
    // short name to the four-character one, and other refusals leave the focus where it was.
    const DeviceGroupRules::Refusal refusal = DeviceGroupRules::Collect(texts, LevelRows(), args_);
    if (refusal == DeviceGroupRules::Refusal::duplicateName || refusal == DeviceGroupRules::Refusal::unreadableName)
        row8_.group->setFocus();
    if (refusal == DeviceGroupRules::Refusal::unreadableShortName)
        row4_.group->setFocus();
    if (refusal == DeviceGroupRules::Refusal::none)
        CDialog::OnOK();
}

void CSrcDstDeviceDefineDlg::OnCommand(int id)
{
    if (id == kLinkDevice)
        OnLinkDevice();
}

void CSrcDstDeviceDefineDlg::OnLinkDevice()
{
    LinkDeviceFields fields;
    fields.caption = IsSources() ? "Source Device Link Configuration" : "Destination Device Link Configuration";
    fields.listType = IsSources() ? LinkDeviceFields::kSources : LinkDeviceFields::kDestinations;
    fields.model = args_.model;
    fields.list = args_.list;
    fields.firstName = args_.name8;
    // The index is taken from the field as it stands now, so an edited number counts, not the one
    // first suggested. An empty field gives 0.
    fields.firstIndex = std::atoi(Text(Control<QLineEdit>(kIndex)).c_str());
    fields.role = args_.linkRole;
    CLinkDeviceDlg dialog(fields, this);
    if (dialog.DoModal() != IDOK)
        return;
    // Reached only after OK, so cancelling the link dialog keeps the previous link. The choice
    // goes into args_ at once, without waiting for OnOK, and the role stored here is the one
    // offered when the link dialog is opened again.
    args_.linkIndex = fields.secondIndex;
    args_.linkName = fields.secondName;
    args_.linkRole = fields.role;
}

// Returning true swallows the key press before the field sees it, and false lets it through.
// Events other than key presses go to the base class. Both extension fields share one rule, while
// the index rule is also given the field itself.
bool CSrcDstDeviceDefineDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return CDialog::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (watched == Control(kIndex))
        return DeviceFieldKeys::DropsIndexKey(*Control<QLineEdit>(kIndex), key);
    if (watched == row8_.extension || watched == row4_.extension)
        return DeviceFieldKeys::DropsExtensionKey(key);
    if (watched == row8_.size)
        return DeviceFieldKeys::DropsSize8Key(key);
    return false;
}
