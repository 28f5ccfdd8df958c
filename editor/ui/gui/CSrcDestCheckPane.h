#pragma once

#include "CDeviceTreePane.h"

class CCfgPanelQJ32;
class CJR4Editor;

// A check-box device pane: the sources (or destinations) of the QJ panel
// being edited, by group, each checked when the panel offers it. A click
// on a check image changes the panel at once; a drag or a double-click
// assigns the checked devices to keys.
class CSrcDestCheckPane : public CDeviceTreePane
{
public:
    static constexpr int kPanelChanged = 5;

    CSrcDestCheckPane(bool sources, std::unique_ptr<CMultiTree> tree, CWorkingView* view, QWidget* parent);

    void OnInitialUpdate();
    // Binds the pane to the panel being edited, with the system model
    // reloaded from the stored controller, and refills it; null unbinds it.
    void SetQJPanel(CCfgPanelQJ32* panel);
    void FillTree();
    // A click at a point of the tree's viewport: on a check image it
    // flips the check of the item (a group or the root: of all below).
    void OnCheckClick(QPoint viewportPoint);

protected:
    void OnDeviceListChanged(int key) override;
    bool FillDragPayload(QWidget* target) override;
    void OnDoubleClick() override;
    void OnClick() override;
    std::string InfoTip(uint32_t data) override;
    QImage ImageAt(int image) const override;

private:
    CJR4Editor* Model() const;
    void SetBranch(QTreeWidgetItem* item, int state);
    void SetEntry(QTreeWidgetItem* item, int state);
    void RefreshGroupImage(QTreeWidgetItem* group);
    std::string EntryName(const QTreeWidgetItem& item) const;

    bool sources_;
    CCfgPanelQJ32* panel_ = nullptr;
};
