#pragma once

#include <string>

// The grid's commands follow the application's current view, not the grid:
// every grid shown while a view is current gets that view's rules.
enum class GridViewKind
{
    QJ,
    Gpio,
    ZebSource,
    BinsCategories,
    Other
};

namespace GridViewRules
{
GridViewKind KindOf(const std::string& viewName);
GridViewKind CurrentKind();
std::string CurrentView();
// Pasted fields split at any of these characters.
const char* FieldSeparators(GridViewKind kind);
// Views where a selection may start right of column 1.
bool KeepsSelectionStartColumn(const std::string& viewName);
} // namespace GridViewRules
