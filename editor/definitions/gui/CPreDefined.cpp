/*
 * Shows named controllers in a tree and lets the user add, edit and delete them. The entries live
 * in the caller's record, and each confirmed step writes straight into it, then rebuilds the tree.
 * Entries are addressed by slot, their position in the record, which each top-level item carries
 * as data because the tree shows them in an order of its own.
 */
#include "CPreDefined.h"

#include "CPreDefinedEdit.h"
#include "Format.h"
#include "MessageBox.h"
#include "NamedSlots.h"
#include "SlotTree.h"
#include "PreDefinedArgs.h"
#include "PreDefinedEntries.h"
#include "Win1252.h"

#include <QTimer>
#include <QTreeWidget>

namespace
{

constexpr DialogRect kTreeRect{7, 7, 160, 140};
constexpr DialogControl kControls[] = {
    {ControlKind::PushButton, CPreDefined::kAdd, "Add", {175, 7, 50, 14}},
    {ControlKind::PushButton, CPreDefined::kEdit, "Edit", {175, 25, 50, 14}},
    {ControlKind::PushButton, CPreDefined::kDelete, "Delete", {175, 43, 50, 14}},
    {ControlKind::PushButton, IDOK, "OK", {175, 115, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {175, 133, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Pre-defined controllers", 233, 154, kControls};

} // namespace

// The record is held by reference and must outlive the dialog. The tree is a child widget, so Qt
// deletes it with the dialog.
CPreDefined::CPreDefined(PreDefinedArgs& args, QWidget* parent)
    : CDialog(kResourceId, parent), args_(args), tree_(new QTreeWidget(this))
{
    Build(kTemplate);
    tree_->setObjectName(ControlName(kTree));
    tree_->setGeometry(DialogUnits::ToPixels(kTreeRect));
    tree_->setHeaderHidden(true);
}

bool CPreDefined::OnInitDialog()
{
    FillTree();
    // The zero timer delays the edit dialog until the event loop runs again. Opened directly, it
    // would hold up this function, and with it the opening of this dialog, until it was closed.
    if (!args_.controllerName.empty())
        QTimer::singleShot(0, this, [this] { AddEntry(args_.controllerName); });
    return true;
}

void CPreDefined::FillTree()
{
    tree_->clear();
    for (int slot : NamedSlots::ShownOrder(args_.entries))
    {
        const PreConfiguredController& entry = args_.entries[static_cast<size_t>(slot)];
        auto* item = new QTreeWidgetItem(tree_, {FromWin1252(entry.name)});
        item->setData(0, Qt::UserRole, slot);
        new QTreeWidgetItem(item, {FromWin1252(Format("ip = %s", entry.ip.c_str()))});
        new QTreeWidgetItem(item, {FromWin1252(Format("tier port = %d", entry.portN))});
        new QTreeWidgetItem(item, {FromWin1252(Format("config port = %d", entry.portC))});
    }
}

void CPreDefined::AddEntry(const std::string& name)
{
    CPreDefinedEdit edit(this);
    edit.name = name;
    edit.nmsPort = PreDefinedEntries::kDefaultNmsPort;
    edit.configPort = PreDefinedEntries::kDefaultConfigPort;
    if (edit.DoModal() != IDOK)
        return;
    // The slot is sought with the name as confirmed, which may differ from the one offered. A
    // negative slot leaves the record unchanged.
    const int slot = NamedSlots::SlotForNew(args_.entries, edit.name);
    if (slot < 0)
        return;
    args_.entries[static_cast<size_t>(slot)] =
        PreDefinedEntries::MakeEntry(edit.name, edit.ipAddress, edit.nmsPort, edit.configPort);
    FillTree();
}

void CPreDefined::OnEdit()
{
    // A negative slot means there is no entry to work on, so the method ends before indexing the
    // record.
    const int slot = SlotTree::SelectedSlot(*tree_, "Highlight a name in list to edit.");
    if (slot < 0)
        return;
    PreConfiguredController& entry = args_.entries[static_cast<size_t>(slot)];
    CPreDefinedEdit edit(this);
    edit.name = entry.name;
    edit.ipAddress = entry.ip;
    edit.nmsPort = entry.portN;
    edit.configPort = entry.portC;
    if (edit.DoModal() != IDOK)
        return;
    // The fields are overwritten in place, so a renamed entry keeps its slot.
    entry.name = edit.name;
    entry.ip = edit.ipAddress;
    entry.portN = edit.nmsPort;
    entry.portC = edit.configPort;
    FillTree();
}

void CPreDefined::OnDelete()
{
    const int slot = SlotTree::SelectedSlot(*tree_, "Highlight a name in list to delete.");
    if (slot < 0)
        return;
    PreConfiguredController& entry = args_.entries[static_cast<size_t>(slot)];
    // Deleting only empties the name. The slot stays in the record, so the other entries keep
    // their positions.
    if (ShowMessageBox(Format("Do you want to delete: %s from the Pre-Defined list?", entry.name.c_str()), MB_YESNO) ==
        IDYES)
        entry.name.clear();
    FillTree();
}

void CPreDefined::OnCommand(int id)
{
    if (id == kAdd)
        AddEntry("");
    else if (id == kEdit)
        OnEdit();
    else if (id == kDelete)
        OnDelete();
}
