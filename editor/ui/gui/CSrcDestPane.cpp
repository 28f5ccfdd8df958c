/*
 * Shows one list of the working view's model, sources or destinations, as a tree, and turns its
 * items into drags, double-click assignments and tips. A change notification reaches
 * OnDeviceListChanged, which refills the tree through FillTree. FillTree and InfoTip get their
 * list from ReloadedDevices, which loads the controller first, while DeviceName reads the model as
 * it stands. The item data holds the device key that leads from an item back to its record.
 */
#include "CSrcDestPane.h"

#include "CJR4Editor.h"
#include "CMultiTree.h"
#include "CVarcAppData.h"
#include "CVarcEditor.h"
#include "CWorkingView.h"
#include "DragPayload.h"
#include "SrcDestPaneTree.h"
#include "Win1252.h"

namespace
{
constexpr uint32_t kNoKey = 0xFFFFFFFF;
constexpr size_t kNameLength = 8;
} // namespace

CSrcDestPane::CSrcDestPane(bool sources, std::unique_ptr<CMultiTree> tree, CWorkingView* view, QWidget* parent)
    : CDeviceTreePane(std::move(tree), view, parent), sources_(sources)
{
    Tree().SetInfoTips(true);
}

void CSrcDestPane::OnInitialUpdate()
{
    // Without a working view there is no model to read, so the pane neither registers for changes
    // nor fills.
    if (WorkingView() == nullptr)
        return;
    RegisterFor({sources_ ? kSourcesChanged : kDestinationsChanged});
    FillTree();
}

void CSrcDestPane::OnDeviceListChanged(int)
{
    FillTree();
}

CSrcDestDeviceList* CSrcDestPane::ReloadedDevices()
{
    if (WorkingView() == nullptr)
        return nullptr;
    CJR4Editor& model = *WorkingView()->GetJR4Editor();
    // With no controller found the callers get null: the tree shrinks to its root and tips are
    // empty.
    if (CVarcEditor().FindControllerName().empty())
        return nullptr;
    // Both panes show the one model: the controller's text is parsed again
    // only when the store holds another text than the model was read from.
    model.LoadController();
    return sources_ ? &model.Sources() : &model.Destinations();
}

void CSrcDestPane::FillTree()
{
    CSrcDestDeviceList* devices = ReloadedDevices();
    // The fallback root has kNoKey and no children, so the pane keeps its heading while there are
    // no devices to list.
    ShowTree(devices != nullptr
                 ? SrcDestPaneTree::Plain(*devices, sources_)
                 : FunctionTreeNode{SrcDestPaneTree::RootText(sources_), SrcDestPaneTree::kRootImage, kNoKey, {}});
}

std::string CSrcDestPane::DeviceName(const QTreeWidgetItem& item) const
{
    if (WorkingView() != nullptr)
    {
        CJR4Editor& model = *WorkingView()->GetJR4Editor();
        const CSrcDestDeviceList& devices = sources_ ? model.Sources() : model.Destinations();
        if (const CSrcDestDeviceDef* device = devices.GetDeviceByKey(static_cast<int>(CMultiTree::GetItemData(&item))))
            return device->longName;
    }
    return ToWin1252(item.text(0)).substr(0, kNameLength);
}

bool CSrcDestPane::FillDragPayload(QWidget*)
{
    std::vector<FunctionTreeItem> selected;
    for (QTreeWidgetItem* item : SelectedItems())
    {
        FunctionTreeItem described;
        described.hasChildren = item->childCount() > 0;
        // An item with children is a group, not a device, so it goes into the payload with empty
        // text and only its flag set.
        described.text = described.hasChildren ? std::string() : DeviceName(*item);
        selected.push_back(described);
    }
    return DragPayload::FillFromDevices(
        selected, sources_ ? CVarcAppData::kDragSources : CVarcAppData::kDragDestinations, TheAppData());
}

void CSrcDestPane::OnDoubleClick()
{
    QTreeWidgetItem* item = Tree().GetFirstSelectedItem();
    if (item != nullptr && item->childCount() == 0)
        AssignDevice(sources_, DeviceName(*item));
}

std::string CSrcDestPane::InfoTip(uint32_t data)
{
    // kNoKey marks an item without a device; returning here also saves loading the controller for
    // it.
    if (data == kNoKey)
        return {};
    CSrcDestDeviceList* devices = ReloadedDevices();
    const CSrcDestDeviceDef* device = devices != nullptr ? devices->GetDeviceByKey(static_cast<int>(data)) : nullptr;
    return device != nullptr ? device->extraText : std::string();
}
