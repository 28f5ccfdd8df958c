/*
 * Shows a panel's source or destination table as a tree with check images and writes clicks
 * straight back into that table. FillTree builds the tree from the system model and the bound
 * panel, so it runs again whenever either may have changed. A click flips one entry or a whole
 * branch, after which the images above it are worked out from the table. Drags and double-clicks
 * go the other way, turning tree items into device names. The sources_ flag, fixed at
 * construction, picks the table, the device list and the drag kind throughout.
 */
#include "CSrcDestCheckPane.h"

#include "CCfgPanelQJ32.h"
#include "CJR4Editor.h"
#include "CMultiTree.h"
#include "CVarcAppData.h"
#include "CWorkingView.h"
#include "DragPayload.h"
#include "Format.h"
#include "MessageBox.h"
#include "PaneImages.h"
#include "SrcDestPaneTree.h"
#include "Win1252.h"

#include <QCursor>

namespace
{
constexpr size_t kNameLength = 8;

// Entries the panel does not offer put nothing on a key: the user is told
// why instead of seeing the drop come to nothing.
void TellNotTicked(const QTreeWidgetItem& item, bool sources)
{
    ShowMessageBox(Format("%s is not ticked in the %s pane: only ticked entries are offered on the panel and can be "
                          "put on its keys.",
                          ToWin1252(item.text(0)).c_str(), sources ? "Source Devices" : "Destination Devices"),
                   MB_OK);
}
} // namespace

CSrcDestCheckPane::CSrcDestCheckPane(bool sources, std::unique_ptr<CMultiTree> tree, CWorkingView* view,
                                     QWidget* parent)
    : CDeviceTreePane(std::move(tree), view, parent), sources_(sources)
{
    Tree().SetInfoTips(true);
}

QImage CSrcDestCheckPane::ImageAt(int image) const
{
    return PaneImages::CheckImage(image);
}

void CSrcDestCheckPane::OnInitialUpdate()
{
    // Registers for the panel change key; OnDeviceListChanged answers by refilling the tree,
    // whatever key it is given.
    RegisterFor({kPanelChanged});
    FillTree();
}

void CSrcDestCheckPane::OnDeviceListChanged(int)
{
    FillTree();
}

CJR4Editor* CSrcDestCheckPane::Model() const
{
    return WorkingView() != nullptr ? WorkingView()->GetJR4Editor() : nullptr;
}

void CSrcDestCheckPane::SetQJPanel(CCfgPanelQJ32* panel)
{
    panel_ = panel;
    // The controller is loaded before the refill because FillTree reads the model. When the panel
    // is null the load is skipped and the refill leaves a bare root.
    if (Model() != nullptr && panel != nullptr)
        Model()->LoadController();
    FillTree();
}

void CSrcDestCheckPane::FillTree()
{
    if (Model() == nullptr || panel_ == nullptr)
    {
        ShowTree({SrcDestPaneTree::RootText(sources_), SrcDestPaneTree::kUnchecked, 0, {}});
        return;
    }
    FunctionTreeNode root = SrcDestPaneTree::Checked(*Model(), *panel_, sources_);
    ShowTree(root);
}

void CSrcDestCheckPane::OnClick()
{
    // The click arrives without a position, so the cursor's present place is converted to viewport
    // coordinates, which itemAt and visualItemRect use.
    OnCheckClick(Tree().viewport()->mapFromGlobal(QCursor::pos()));
}

void CSrcDestCheckPane::OnCheckClick(QPoint viewportPoint)
{
    QTreeWidgetItem* item = Tree().itemAt(viewportPoint);
    if (panel_ == nullptr || item == nullptr)
        return;
    const QRect cell = Tree().visualItemRect(item);
    // Only the icon's width at the left of the item reacts. With the item at 20 and icons 16 wide,
    // x from 20 to 35 flips the check, and a click on the text further right changes nothing.
    const QRect icon(cell.left(), cell.top(), Tree().iconSize().width(), cell.height());
    if (!icon.contains(viewportPoint))
        return;
    // Any image other than kChecked turns into checked, so a second click is needed to clear an
    // item that did not start out checked.
    const int state =
        ImageOf(item) == SrcDestPaneTree::kChecked ? SrcDestPaneTree::kUnchecked : SrcDestPaneTree::kChecked;
    if (item->parent() == nullptr)
        SetBranch(item, state);
    else if (SrcDestPaneTree::IsGroupData(CMultiTree::GetItemData(item)))
        SetBranch(item, state);
    else
        SetEntry(item, state);
    // The root image is derived from the table, so this must follow the flag changes above. It
    // also replaces the image that SetBranch gave the root when the root itself was clicked.
    if (QTreeWidgetItem* root = Tree().topLevelItem(0))
        SetImage(root, SrcDestPaneTree::RootState(SrcDestPaneTree::Table(*panel_, sources_)));
}

// A group takes the state with all its entries; the root with all groups.
void CSrcDestCheckPane::SetBranch(QTreeWidgetItem* item, int state)
{
    // The image of a group is set directly, without asking the table, since all entries below are
    // given the same state. Flags are written for entries only; groups have none of their own
    // here.
    SetImage(item, state);
    for (int child = 0; child < item->childCount(); ++child)
    {
        QTreeWidgetItem* below = item->child(child);
        if (SrcDestPaneTree::IsGroupData(CMultiTree::GetItemData(below)))
            SetBranch(below, state);
        else
        {
            SetImage(below, state);
            SrcDestPaneTree::SetEntryFlag(SrcDestPaneTree::Table(*panel_, sources_),
                                          SrcDestPaneTree::KeyOf(CMultiTree::GetItemData(below)), state);
        }
    }
}

void CSrcDestCheckPane::SetEntry(QTreeWidgetItem* item, int state)
{
    // The table is changed first. If it does not take the flag, the entry and its group keep their
    // images, so the tree does not show a check the panel lacks.
    if (!SrcDestPaneTree::SetEntryFlag(SrcDestPaneTree::Table(*panel_, sources_),
                                       SrcDestPaneTree::KeyOf(CMultiTree::GetItemData(item)), state))
        return;
    SetImage(item, state);
    RefreshGroupImage(item->parent());
}

void CSrcDestCheckPane::RefreshGroupImage(QTreeWidgetItem* group)
{
    SetImage(group, SrcDestPaneTree::GroupState(SrcDestPaneTree::Table(*panel_, sources_),
                                                SrcDestPaneTree::GroupOf(CMultiTree::GetItemData(group))));
}

// The key doubles as the index into the panel's table, and a slot counts only if it holds that
// same key. Otherwise the tree text is cut to 8 characters, so "Projector 1" would give
// "Projecto".
std::string CSrcDestCheckPane::EntryName(const QTreeWidgetItem& item) const
{
    const int key = SrcDestPaneTree::KeyOf(CMultiTree::GetItemData(&item));
    if (panel_ != nullptr)
    {
        const auto& table = SrcDestPaneTree::Table(*panel_, sources_);
        if (key < static_cast<int>(table.size()) && table[static_cast<size_t>(key)].key == key)
            return table[static_cast<size_t>(key)].GetName8();
    }
    return ToWin1252(item.text(0)).substr(0, kNameLength);
}

bool CSrcDestCheckPane::FillDragPayload(QWidget* target)
{
    std::vector<std::string> names;
    for (QTreeWidgetItem* item : SelectedItems())
    {
        if (item->childCount() == 0)
        {
            if (ImageOf(item) == SrcDestPaneTree::kChecked)
                names.push_back(EntryName(*item));
            continue;
        }
        // A collapsed group's checked entries travel with it; an expanded
        // group's entries are met by the walk as selected items.
        for (int index = 0; index < item->childCount(); ++index)
        {
            QTreeWidgetItem* child = item->child(index);
            if (ImageOf(child) != SrcDestPaneTree::kChecked || child->isSelected())
                continue;
            child->setSelected(true);
            if (!item->isExpanded())
                names.push_back(EntryName(*child));
        }
    }
    // The payload is filled even when names is empty, so it reflects this drag and not an earlier
    // one.
    DragPayload::FillFromChecked(names, sources_ ? CVarcAppData::kDragSources : CVarcAppData::kDragDestinations,
                                 TheAppData());
    const std::vector<QTreeWidgetItem*> selected = SelectedItems();
    // The message appears only when something was selected but nothing could be carried, and the
    // drop did not end inside this pane. A null target counts as outside.
    if (names.empty() && !selected.empty() && (target == nullptr || !isAncestorOf(target)))
        TellNotTicked(*selected.front(), sources_);
    return true;
}

void CSrcDestCheckPane::OnDoubleClick()
{
    TheAppData().dragKind = sources_ ? CVarcAppData::kDragSources : CVarcAppData::kDragDestinations;
    QTreeWidgetItem* item = Tree().GetFirstSelectedItem();
    // An item with children assigns nothing. A single entry goes by the same EntryName that a drag
    // uses.
    if (item != nullptr && item->childCount() == 0)
        AssignDevice(sources_, EntryName(*item));
}

// The tip comes from the system model's device list, not from the panel's table, so it does not
// depend on the check. Groups, a missing model and a key without a device give an empty tip.
std::string CSrcDestCheckPane::InfoTip(uint32_t data)
{
    if (SrcDestPaneTree::IsGroupData(data) || Model() == nullptr)
        return {};
    const CSrcDestDeviceList& devices = sources_ ? Model()->Sources() : Model()->Destinations();
    const CSrcDestDeviceDef* device = devices.GetDeviceByKey(SrcDestPaneTree::KeyOf(data));
    return device != nullptr ? device->extraText : std::string();
}
