#pragma once

#include "CFunctionTreePane.h"

class CFxnAccess;
class CCfgPanelQJ32;
class CQJPanelMenus;
class IQJPanelMenus;

// The "Control Functions" pane: the QJ control functions and the menus of
// the QJ panel being edited. Functions are dragged onto the panel's
// controls, double-clicked onto the selected one, or inserted on several
// rows at once with a right click; hovering shows their tips.
class CFunctionQJView : public CFunctionTreePane
{
public:
    CFunctionQJView(const CFxnAccess& qjFunctions, CVarcAppData& drag, QWidget* parent = nullptr);
    ~CFunctionQJView() override;

    // Rebuilds the whole tree for a panel kind.
    void FillTree(int kind);
    // Rebuilds the children of "Menus" from the panel's menus; the panel is
    // also the one whose menus the tips describe.
    void FillMenus(const IQJPanelMenus* panel);
    // The same from a QJ panel, whose menus the view keeps a copy of; null
    // empties the menus.
    void FillMenus(const CCfgPanelQJ32* panel);
    QTreeWidgetItem* MenusItem() const { return menusItem_; }
    std::string ItemTip(uint32_t data) { return InfoTip(data); }

protected:
    bool IsQJTree() const override { return true; }
    void OnDoubleClick() override;
    std::string InfoTip(uint32_t data) override;
    void OnRightPress(QPoint point) override;

private:
    const CFxnAccess& qjFunctions_;
    const IQJPanelMenus* panel_ = nullptr;
    std::unique_ptr<CQJPanelMenus> panelMenus_;
    QTreeWidgetItem* root_ = nullptr;
    QTreeWidgetItem* menusItem_ = nullptr;
};
