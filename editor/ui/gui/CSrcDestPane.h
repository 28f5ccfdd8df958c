#pragma once

#include "CDeviceTreePane.h"

class CSrcDestDeviceList;

// A plain device pane: every source (or every destination) of the system
// model under one root, dragged or double-clicked onto the key of the
// panel being edited.
class CSrcDestPane : public CDeviceTreePane
{
public:
    // The main window's notification that refills the pane.
    static constexpr int kSourcesChanged = 5;
    static constexpr int kDestinationsChanged = 4;

    CSrcDestPane(bool sources, std::unique_ptr<CMultiTree> tree, CWorkingView* view, QWidget* parent);

    void OnInitialUpdate();
    void FillTree();
    bool IsSources() const { return sources_; }

protected:
    void OnDeviceListChanged(int key) override;
    bool FillDragPayload(QWidget* target) override;
    void OnDoubleClick() override;
    std::string InfoTip(uint32_t data) override;

private:
    // The model's list once the model holds the controller's stored text;
    // null without a working view or without a controller.
    CSrcDestDeviceList* ReloadedDevices();
    // The device name the item stands for: its device record's, the text's
    // first eight characters when the key has no record.
    std::string DeviceName(const QTreeWidgetItem& item) const;

    bool sources_;
};
