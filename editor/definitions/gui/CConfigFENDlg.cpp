/*
 * Shows control devices in a tree of chassis and panels and starts the configurator for the one
 * double-clicked. Rebuild takes a fresh device list, derives the groups from it and the
 * configurator's store folder, and refills the tree. Selecting an item looks up its details in
 * that same list, so the fields match the tree until the next refresh. A double-click reads the
 * kind from the parent item and the name and model from the item's text.
 */
#include "CConfigFENDlg.h"

#include "CFenConfigurator.h"
#include "CNewFENDeviceDlg.h"
#include "MessageBox.h"
#include "Win1252.h"

#include <QLineEdit>
#include <QStyle>
#include <QTreeWidget>

namespace
{

constexpr int kDataRole = Qt::UserRole;
constexpr DialogRect kTreeRect{7, 7, 150, 150};
// The order must match the values array in ShowDetails, which pairs the two by index.
constexpr int kDetailIds[] = {CConfigFENDlg::kName,  CConfigFENDlg::kFamily, CConfigFENDlg::kAddress,
                              CConfigFENDlg::kPort,  CConfigFENDlg::kModel,  CConfigFENDlg::kType,
                              CConfigFENDlg::kLomaId};

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Device Name:", {165, 9, 80, 10}},
    {ControlKind::Edit, CConfigFENDlg::kName, "", {250, 7, 110, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Device Family:", {165, 25, 80, 10}},
    {ControlKind::Edit, CConfigFENDlg::kFamily, "", {250, 23, 110, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Device IP Address:", {165, 41, 80, 10}},
    {ControlKind::Edit, CConfigFENDlg::kAddress, "", {250, 39, 110, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Port:", {165, 57, 80, 10}},
    {ControlKind::Edit, CConfigFENDlg::kPort, "", {250, 55, 50, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Model:", {165, 73, 80, 10}},
    {ControlKind::Edit, CConfigFENDlg::kModel, "", {250, 71, 110, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Device Type:", {165, 89, 80, 10}},
    {ControlKind::Edit, CConfigFENDlg::kType, "", {250, 87, 50, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "LOMA ID", {165, 102, 80, 9}},
    {ControlKind::Static, IDC_STATIC, "(If applicable):", {165, 112, 80, 9}},
    {ControlKind::Edit, CConfigFENDlg::kLomaId, "", {250, 107, 50, 12}, ControlStyle::kReadOnly},
    {ControlKind::PushButton, CConfigFENDlg::kRefresh, "Rrefresh", {165, 143, 50, 14}},
    {ControlKind::PushButton, IDOK, "OK", {310, 143, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Configure FEN Controls", 368, 164, kControls};

enum Image
{
    kRootImage,
    kChassisImage,
    kPanelImage,
    kChassisGroupImage,
    kPanelGroupImage,
};

// Both group images take the default branch and share the folder icon.
QIcon ImageIcon(const QWidget& widget, int image)
{
    switch (image)
    {
    case kChassisImage:
        return widget.style()->standardIcon(QStyle::SP_DriveHDIcon);
    case kPanelImage:
        return widget.style()->standardIcon(QStyle::SP_DesktopIcon);
    case kRootImage:
        return widget.style()->standardIcon(QStyle::SP_ComputerIcon);
    default:
        return widget.style()->standardIcon(QStyle::SP_DirIcon);
    }
}

// The new item belongs to its parent, so clearing the tree deletes it. The data value kept under
// kDataRole later separates groups, devices and the "new" entries.
QTreeWidgetItem* NewItem(QTreeWidgetItem* parent, const std::string& text, int data, const QIcon& icon)
{
    auto* item = new QTreeWidgetItem(parent, {FromWin1252(text)});
    item->setData(0, kDataRole, data);
    item->setIcon(0, icon);
    return item;
}

} // namespace

CConfigFENDlg::CConfigFENDlg(CFenConfigurator& configurator, std::function<CActiveDeviceList()> activeDevices,
                             QWidget* parent)
    : CDialog(kResourceId, parent), configurator_(configurator), activeDevices_(std::move(activeDevices)),
      tree_(new QTreeWidget(this))
{
    // The template does not contain the tree, so it is created as a child widget and placed by its
    // own rectangle, converted from dialog units to pixels.
    Build(kTemplate);
    tree_->setObjectName(ControlName(kTree));
    tree_->setGeometry(DialogUnits::ToPixels(kTreeRect));
    tree_->setHeaderHidden(true);
    // Both signals carry a second argument, the previous item or the column, which the handlers
    // drop.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { ShowDetails(item); });
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { ActivateItem(item); });
}

bool CConfigFENDlg::OnInitDialog()
{
    Rebuild();
    return true;
}

void CConfigFENDlg::OnCommand(int id)
{
    if (id == kRefresh)
        Rebuild();
}

void CConfigFENDlg::Rebuild()
{
    // Removes the old items first; otherwise each refresh would add another root.
    tree_->clear();
    // The copy is kept as a member because ShowDetails needs it after the tree is built. It must
    // be taken before the groups, which are computed from it.
    devices_ = activeDevices_();
    groups_ = MasterControlTree::Build(devices_, configurator_.StoreFolder());
    auto* root = NewItem(tree_->invisibleRootItem(), MasterControlTree::kRootText, MasterControlTree::kGroupData,
                         ImageIcon(*this, kRootImage));
    AddGroup(root, MasterControlTree::kChassisText, groups_.chassis, kChassisGroupImage, kChassisImage);
    AddGroup(root, MasterControlTree::kPanelsText, groups_.panels, kPanelGroupImage, kPanelImage);
    tree_->expandAll();
}

// The group item appears even when items is empty, so both headings are present in the tree.
QTreeWidgetItem* CConfigFENDlg::AddGroup(QTreeWidgetItem* root, const char* text,
                                         const std::vector<MasterControlTree::Item>& items, int groupImage,
                                         int itemImage)
{
    auto* group = NewItem(root, text, MasterControlTree::kGroupData, ImageIcon(*this, groupImage));
    for (const MasterControlTree::Item& item : items)
        NewItem(group, item.text, item.data, ImageIcon(*this, itemImage));
    return group;
}

void CConfigFENDlg::ShowDetails(QTreeWidgetItem* item)
{
    // With no current item the default details are shown, which replaces those of the previous
    // selection.
    MasterControlTree::Details details;
    // The lookup needs the text in Windows-1252, the encoding it had before NewItem converted it
    // for display.
    if (item != nullptr)
        details = MasterControlTree::DetailsOf({ToWin1252(item->text(0)), item->data(0, kDataRole).toInt()}, devices_);
    const std::string* values[] = {&details.name,  &details.family, &details.address, &details.port,
                                   &details.model, &details.type,   &details.lomaId};
    // Field 2, for example, puts details.address into the control kAddress. A new field needs an
    // entry in both arrays.
    for (size_t field = 0; field < std::size(kDetailIds); ++field)
        Control<QLineEdit>(kDetailIds[field])->setText(FromWin1252(*values[field]));
}

// The parent item tells the kind; items outside the two groups start nothing.
void CConfigFENDlg::ActivateItem(QTreeWidgetItem* item)
{
    // A top-level item has no parent, so a double-click on the root ends here.
    if (item == nullptr || item->parent() == nullptr)
        return;
    // The comparison uses the same constants that AddGroup was given as headings, so tree and test
    // change together. For the headings themselves the parent is the root, whose text is neither
    // constant.
    const QString parentText = item->parent()->text(0);
    if (parentText != MasterControlTree::kChassisText && parentText != MasterControlTree::kPanelsText)
        return;
    // The check above left two possible texts, so whatever is not chassis is a panel.
    const FenDeviceKind kind =
        parentText == MasterControlTree::kChassisText ? FenDeviceKind::Chassis : FenDeviceKind::Panel;
    const std::string text = ToWin1252(item->text(0));
    // The "new" entries hold no device to parse and go through the dialog; other items carry name
    // and model in their text.
    if (item->data(0, kDataRole).toInt() == MasterControlTree::kNewData)
        CreateDevice(kind);
    else
        configurator_.Start(MasterControlTree::NameOf(text), MasterControlTree::ModelOf(text), kind);
}

// The tree stays as it is: "Rrefresh" shows the device once the
// configurator has stored it.
void CConfigFENDlg::CreateDevice(FenDeviceKind kind)
{
    // The dialog gets the groups of the last Rebuild; if it is cancelled, nothing is started.
    CNewFENDeviceDlg dialog(kind, groups_, this);
    if (dialog.DoModal() == IDOK)
        configurator_.Start(dialog.name, dialog.model, kind);
}
