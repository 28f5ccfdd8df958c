/*
 * Shows the expansion controllers of the caller's record as a tree and changes them through the
 * edit dialog. Each controller's tree item remembers the index of its slot in args_.entries, and
 * editing and deleting work on that index. An accepted change goes straight into the record,
 * before Save is pressed, and Rebuild follows so that tree and record agree.
 */
#include "CExpansionDeviceSetup.h"

#include "CExpansionDeviceEdit.h"
#include "ExpansionEntries.h"
#include "Format.h"
#include "MessageBox.h"
#include "NamedSlots.h"
#include "SlotTree.h"
#include "Win1252.h"
#include "XButton.h"

#include <QTreeWidget>

namespace
{

constexpr DialogRect kTreeRect{7, 7, 150, 120};
constexpr DialogControl kControls[] = {
    {ControlKind::PushButton, CExpansionDeviceSetup::kAdd, "Add", {165, 7, 50, 14}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, CExpansionDeviceSetup::kDelete, "Delete", {165, 25, 50, 14}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, CExpansionDeviceSetup::kEdit, "Edit", {165, 43, 50, 14}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, IDOK, "Save", {165, 95, 50, 14}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {165, 113, 50, 14}, ControlStyle::kOwnerDraw},
};
constexpr DialogTemplate kTemplate{"Expansion Devices", 223, 134, kControls};

} // namespace

// args is kept by reference, so the record must outlive the dialog.
CExpansionDeviceSetup::CExpansionDeviceSetup(ExpansionDevicesArgs& args, QWidget* parent)
    : CDialog(kResourceId, parent), args_(args), tree_(new QTreeWidget(this))
{
    Build(kTemplate, &XButton::MakePush);
    XButton::ShadeDialogButtons(*this);
    tree_->setObjectName(ControlName(kTree));
    tree_->setGeometry(DialogUnits::ToPixels(kTreeRect));
    tree_->setHeaderHidden(true);
}

bool CExpansionDeviceSetup::OnInitDialog()
{
    Rebuild();
    return true;
}

void CExpansionDeviceSetup::Rebuild()
{
    tree_->clear();
    for (int entry : NamedSlots::ShownOrder(args_.entries))
    {
        const auto& controller = args_.entries[static_cast<size_t>(entry)];
        auto* item = new QTreeWidgetItem(tree_, {FromWin1252(controller.name)});
        // The position in the tree need not equal the slot, so the slot index is stored with the
        // item. The two detail lines below it carry none.
        item->setData(0, Qt::UserRole, entry);
        new QTreeWidgetItem(item, {FromWin1252(Format("ip = %s", controller.ipAddress.c_str()))});
        new QTreeWidgetItem(item, {FromWin1252(Format("config port = %d", controller.port))});
    }
}

void CExpansionDeviceSetup::OnAdd()
{
    CExpansionDeviceEdit edit(this);
    edit.port = ExpansionEntries::kDefaultPort;
    if (edit.DoModal() != IDOK)
        return;
    const int entry = NamedSlots::SlotForNew(args_.entries, edit.name);
    // A negative result means there is no slot for the new name, and the record stays as it is.
    if (entry < 0)
        return;
    // The braces follow the entry's member order of port, address, name, so the values must not be
    // rearranged.
    args_.entries[static_cast<size_t>(entry)] = {edit.port, edit.ipAddress, edit.name};
    Rebuild();
}

void CExpansionDeviceSetup::OnEdit()
{
    const int entry = SlotTree::SelectedSlot(*tree_, "Highlight a name in list to edit.");
    if (entry < 0)
        return;
    // This is a reference to the slot, so the assignment after OK overwrites the entry in place
    // and a renamed controller keeps its slot.
    auto& controller = args_.entries[static_cast<size_t>(entry)];
    CExpansionDeviceEdit edit(this);
    edit.name = controller.name;
    edit.ipAddress = controller.ipAddress;
    edit.port = controller.port;
    if (edit.DoModal() != IDOK)
        return;
    controller = {edit.port, edit.ipAddress, edit.name};
    Rebuild();
}

void CExpansionDeviceSetup::OnDelete()
{
    const int entry = SlotTree::SelectedSlot(*tree_, "Highlight a name in list to delete.");
    if (entry < 0)
        return;
    auto& controller = args_.entries[static_cast<size_t>(entry)];
    const std::string question =
        Format("Do you want to delete: %s from the Pre-Defined list?", controller.name.c_str());
    if (ShowMessageBox(question, MB_YESNO) != IDYES)
        return;
    // Only the name is cleared. The slot itself stays in entries, so the indexes of the other
    // controllers do not move.
    controller.name.clear();
    Rebuild();
}

void CExpansionDeviceSetup::OnCommand(int id)
{
    if (id == kAdd)
        OnAdd();
    else if (id == kDelete)
        OnDelete();
    else if (id == kEdit)
        OnEdit();
}
