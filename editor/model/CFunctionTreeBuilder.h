#pragma once

#include "FunctionTreeNode.h"

#include <string>

class CFxnAccess;
class CJR4Editor;
class CPanelQJ32Fxn;
class IQJPanelMenus;

// What the two function trees show: the panel functions grouped as their
// definition file groups them, and the QJ control functions with the
// menus of the QJ panel being edited; the item data, and the QJ tips.
class CFunctionTreeBuilder
{
public:
    static constexpr const char* kFunctionRoot = "Button Functions";
    static constexpr const char* kQJRoot = "Control Functions";
    static constexpr const char* kMenusText = "Menus";
    static constexpr uint32_t kMenusData = 99 * 65536 + 99;
    static constexpr uint32_t kMenuFunction = 2;
    static constexpr const char* kMenusTip =
        "A list of all menus currently configured in the panel.  Place this on a control if you want to display "
        "the menu";

    static FunctionTreeNode BuildFunctionTree(const CFxnAccess& functions);
    // Kinds 2 and 3 (navigation panels) show by the navigation visibility
    // and have no menus item. Functions that no key can take are left out. A level function's leaves carry the name of
    // the model's level at their position when there is one.
    static FunctionTreeNode BuildQJTree(const CFxnAccess& qjFunctions, int kind, const CJR4Editor* model);
    static bool HasMenusItem(int kind) { return kind != 2 && kind != 3; }
    // The in-use menus of the panel, in the panel's order.
    static std::vector<FunctionTreeNode> BuildMenuItems(const IQJPanelMenus* panel);

    static uint32_t QJItemData(const CPanelQJ32Fxn& definition);
    // The tip of a QJ tree item by its data; empty when it has none.
    static std::string QJInfoTip(const CFxnAccess& qjFunctions, uint32_t data, const IQJPanelMenus* panel);
    // The first definition with that function and subfunction that is
    // visible on ordinary panels.
    static const CPanelQJ32Fxn* FindVisibleFunction(const CFxnAccess& qjFunctions, int function, int subfunction);

private:
    static FunctionTreeNode BuildGroup(const CFxnAccess& functions, int groupIndex);
    static FunctionTreeNode BuildQJTopLevel(const CFxnAccess& qjFunctions, const CPanelQJ32Fxn& top, int kind,
                                            const CJR4Editor* model);
    static std::string QJLeafText(const CPanelQJ32Fxn& top, const CPanelQJ32Fxn& leaf, const CJR4Editor* model);
    static std::string MenuTip(int subfunction, const IQJPanelMenus* panel);
};
