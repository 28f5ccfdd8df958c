/*
 * Maps class names to functions that build the cells. A new cell class must be added to the table
 * before it can be created by name. The result has no grid or coordinates yet; the caller sets
 * them.
 */
#include "CGridCellFactory.h"

#include "CGridCellComboColor.h"
#include "CGridCellIcon.h"
#include "CGridDefaultCell.h"

#include <functional>
#include <map>

namespace
{
// Gives every cell class the same function signature, so that one map can hold them all.
template <class Cell>
std::unique_ptr<CGridCellBase> Make()
{
    return std::make_unique<Cell>();
}

const std::map<std::string, std::function<std::unique_ptr<CGridCellBase>()>>& Creators()
{
    // Built once, on the first call, and shared by later lookups.
    static const std::map<std::string, std::function<std::unique_ptr<CGridCellBase>()>> creators = {
        {CGridCell::kClassName, Make<CGridCell>},
        {CGridDefaultCell::kClassName, Make<CGridDefaultCell>},
        {CGridCellCheck::kClassName, Make<CGridCellCheck>},
        {CGridCellIcon::kClassName, Make<CGridCellIcon>},
        {CGridCellCombo::kClassName, Make<CGridCellCombo>},
        {CGridCellComboColor::kClassName, Make<CGridCellComboColor>},
    };
    return creators;
}
} // namespace

std::unique_ptr<CGridCellBase> CGridCellFactory::Create(const std::string& className)
{
    const auto found = Creators().find(className);
    return found == Creators().end() ? nullptr : found->second();
}
