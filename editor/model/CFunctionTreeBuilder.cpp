/*
 * Turns loaded function definitions into trees of plain nodes, and finds the tip for a QJ node
 * from its data. Every node carries one 32-bit value: the group or function number in the upper 16
 * bits, the opcode, subfunction or menu number in the lower. The QJ tree is built in two passes
 * over the same list: top-level definitions first, then for each the leaves sharing its group id.
 * QJInfoTip later splits the same value again, so packing and splitting must change together.
 */
#include "CFunctionTreeBuilder.h"

#include "CFxnAccess.h"
#include "CFxnFxn.h"
#include "CJR4Editor.h"
#include "CPanelQJ32Fxn.h"
#include "Format.h"
#include "IQJPanelMenus.h"
#include "LevelConfigData.h"
#include "QJFunctionAssigner.h"

#include <algorithm>
#include <cctype>

namespace
{
// For these functions a leaf's subfunction is also the position of a level in the model, which
// QJLeafText uses to add the level's name.
constexpr int kLevelFunctions[] = {3, 23, 42};
// For these functions the subfunction is a menu number, so the tip comes from the panel and not
// from the definitions.
constexpr int kMenuTipFunctions[] = {2, 41, 43};
// Subfunction halves above this stand for a top-level item.
constexpr int kHighestSubfunction = 5000;

bool IsOneOf(int value, const int (&list)[3])
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Null when the entry is not a QJ definition, so callers test the result before using it.
const CPanelQJ32Fxn* QJAt(const CFxnAccess& qjFunctions, int index)
{
    return dynamic_cast<const CPanelQJ32Fxn*>(qjFunctions.Functions().GetAt(index));
}

// The unsigned char parameters matter: tolower is undefined for negative values, which plain char
// can give for bytes above 127.
bool TextBefore(const FunctionTreeNode& left, const FunctionTreeNode& right)
{
    return std::lexicographical_compare(left.text.begin(), left.text.end(), right.text.begin(), right.text.end(),
                                        [](unsigned char a, unsigned char b)
                                        { return std::tolower(a) < std::tolower(b); });
}

bool IsVisible(const CPanelQJ32Fxn& definition, int kind)
{
    return (CFunctionTreeBuilder::HasMenusItem(kind) ? definition.visible : definition.visibleNav) == 1;
}
} // namespace

FunctionTreeNode CFunctionTreeBuilder::BuildFunctionTree(const CFxnAccess& functions)
{
    FunctionTreeNode root{kFunctionRoot, FunctionTreeNode::kBranchImage, 0, {}};
    for (int index = 0; index < functions.GetGroupCount(); ++index)
    {
        root.children.push_back(BuildGroup(functions, index));
    }
    return root;
}

FunctionTreeNode CFunctionTreeBuilder::BuildGroup(const CFxnAccess& functions, int groupIndex)
{
    const CFxnObj& group = *functions.Groups().GetAt(groupIndex);
    // Group 3 with opcode 5 becomes 3 * 65536 + 5 = 196613.
    const uint32_t groupData = static_cast<uint32_t>(group.number) << 16;
    FunctionTreeNode node{group.name, FunctionTreeNode::kBranchImage, groupData, {}};
    // The source and destination groups stand for themselves.
    if (group.number == 1 || group.number == 2)
    {
        return node;
    }
    const CFxnObjList& list = functions.Functions();
    for (int index = list.FindIndexByNumber(0, group.number); index >= 0;
         index = list.FindIndexByNumber(index + 1, group.number))
    {
        // An entry of another type still gets a leaf, with 0 in place of its opcode.
        const auto* function = dynamic_cast<const CFxnFxn*>(list.GetAt(index));
        const uint32_t opcode = function ? static_cast<uint32_t>(function->opcode) : 0;
        node.children.push_back({list.GetAt(index)->name, FunctionTreeNode::kLeafImage, groupData + opcode, {}});
    }
    return node;
}

FunctionTreeNode CFunctionTreeBuilder::BuildQJTree(const CFxnAccess& qjFunctions, int kind, const CJR4Editor* model)
{
    FunctionTreeNode root{kQJRoot, FunctionTreeNode::kBranchImage, 0, {}};
    for (int index = 0; index < qjFunctions.GetFunctionCount(); ++index)
    {
        const CPanelQJ32Fxn* top = QJAt(qjFunctions, index);
        // A negative subfunction marks a top-level function. Leaves are passed over here, because
        // BuildQJTopLevel collects them under their parent.
        if (!top || top->subfunctionId >= 0 || !IsVisible(*top, kind))
        {
            continue;
        }
        FunctionTreeNode node = BuildQJTopLevel(qjFunctions, *top, kind, model);
        // A function that no key can take is not offered.
        if (!node.children.empty() || QJFunctionAssigner::CanPlace(node.data))
        {
            root.children.push_back(std::move(node));
        }
    }
    // Added before the sort, so the entry takes its alphabetical place among the functions. It has
    // no children here; BuildMenuItems makes the menu nodes separately.
    if (HasMenusItem(kind))
    {
        root.children.push_back({kMenusText, FunctionTreeNode::kBranchImage, kMenusData, {}});
    }
    // The tree control's own sort: by text, ignoring case.
    std::stable_sort(root.children.begin(), root.children.end(), TextBefore);
    return root;
}

FunctionTreeNode CFunctionTreeBuilder::BuildQJTopLevel(const CFxnAccess& qjFunctions, const CPanelQJ32Fxn& top,
                                                       int kind, const CJR4Editor* model)
{
    FunctionTreeNode node{top.name, FunctionTreeNode::kBranchImage, QJItemData(top), {}};
    const CFxnObjList& list = qjFunctions.Functions();
    // Each search resumes one past the last hit and ends on a negative index. The top-level
    // function shares the group id too, but its negative subfunction keeps it from becoming its
    // own child.
    for (int index = list.FindIndexByGroupId(0, top.groupId); index >= 0;
         index = list.FindIndexByGroupId(index + 1, top.groupId))
    {
        const CPanelQJ32Fxn* leaf = QJAt(qjFunctions, index);
        if (leaf && leaf->subfunctionId >= 0 && IsVisible(*leaf, kind) &&
            QJFunctionAssigner::CanPlace(QJItemData(*leaf)))
        {
            node.children.push_back(
                {QJLeafText(top, *leaf, model), FunctionTreeNode::kLeafImage, QJItemData(*leaf), {}});
        }
    }
    return node;
}

std::string CFunctionTreeBuilder::QJLeafText(const CPanelQJ32Fxn& top, const CPanelQJ32Fxn& leaf,
                                             const CJR4Editor* model)
{
    LevelConfigData level;
    // Without a model, or when it has no such level, the leaf keeps its plain name. With a level
    // named "HD", a leaf "Level 1" reads "Level 1 (HD)".
    if (model && IsOneOf(top.FunctionId(), kLevelFunctions) && model->GetLevel(leaf.subfunctionId, level))
    {
        return leaf.name + Format(" (%s)", level.name.c_str());
    }
    return leaf.name;
}

std::vector<FunctionTreeNode> CFunctionTreeBuilder::BuildMenuItems(const IQJPanelMenus* panel)
{
    std::vector<FunctionTreeNode> items;
    // The panel test sits in the loop condition, so a null panel gives an empty list.
    for (int position = 0; panel && position < panel->MenuCount(); ++position)
    {
        const QJMenuRecord* menu = panel->MenuAt(position);
        if (menu && menu->inUse)
        {
            const uint32_t data = (kMenuFunction << 16) + (static_cast<uint32_t>(menu->number) & 0xFFFF);
            items.push_back({menu->name, FunctionTreeNode::kLeafImage, data, {}});
        }
    }
    return items;
}

uint32_t CFunctionTreeBuilder::QJItemData(const CPanelQJ32Fxn& definition)
{
    // The mask keeps a negative subfunction out of the function half. Function 5 with subfunction
    // -1 gives 5 * 65536 + 65535; unmasked, the addition would wrap and leave function 4 in the
    // upper half.
    return (static_cast<uint32_t>(definition.FunctionId()) << 16) +
           (static_cast<uint32_t>(definition.subfunctionId) & 0xFFFF);
}

std::string CFunctionTreeBuilder::QJInfoTip(const CFxnAccess& qjFunctions, uint32_t data, const IQJPanelMenus* panel)
{
    const int function = static_cast<int>(data >> 16);
    const int low = static_cast<int>(data & 0xFFFF);
    // A packed -1 comes back as 65535, above the limit, and so turns into -1 again.
    const int subfunction = low > kHighestSubfunction ? -1 : low;
    if (subfunction >= 0 && IsOneOf(function, kMenuTipFunctions))
    {
        return MenuTip(subfunction, panel);
    }
    // A top-level item is looked up by function number alone, a leaf by both halves and
    // ordinary-panel visibility.
    const CPanelQJ32Fxn* definition =
        subfunction < 0 ? dynamic_cast<const CPanelQJ32Fxn*>(qjFunctions.Functions().FindByNumber(function))
                        : FindVisibleFunction(qjFunctions, function, subfunction);
    if (!definition)
    {
        return {};
    }
    // kMenusData splits into function 99 and subfunction 99, so it passes through the look-up
    // above before the fixed text replaces the definition's tooltip.
    return data == kMenusData ? kMenusTip : definition->tooltip;
}

std::string CFunctionTreeBuilder::MenuTip(int subfunction, const IQJPanelMenus* panel)
{
    // A null panel and an unknown menu number both end in an empty tip.
    const QJMenuRecord* menu = panel ? panel->MenuByNumber(subfunction) : nullptr;
    return menu ? menu->description : std::string();
}

const CPanelQJ32Fxn* CFunctionTreeBuilder::FindVisibleFunction(const CFxnAccess& qjFunctions, int function,
                                                               int subfunction)
{
    for (int index = 0; index < qjFunctions.GetFunctionCount(); ++index)
    {
        const CPanelQJ32Fxn* definition = QJAt(qjFunctions, index);
        if (definition && definition->FunctionId() == function && definition->visible == 1 &&
            definition->subfunctionId == subfunction)
        {
            return definition;
        }
    }
    return nullptr;
}
