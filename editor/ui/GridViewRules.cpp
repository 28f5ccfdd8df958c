/*
 * Sorts view names into kinds and derives the grid's paste and selection rules from the kind, so a
 * new view name needs an entry in KindOf alone.
 */
#include "GridViewRules.h"

#include "CVarcAppData.h"

namespace GridViewRules
{

GridViewKind KindOf(const std::string& viewName)
{
    // Names match exactly, including case; an unlisted or empty name ends up as Other.
    if (viewName == "ZEB-QJ32" || viewName == "ZEB-QJ80" || viewName == "ZEB-QJ16")
        return GridViewKind::QJ;
    if (viewName == "ZEB-GPIO")
        return GridViewKind::Gpio;
    if (viewName == "ZEB-32" || viewName == "ZEB-48")
        return GridViewKind::ZebSource;
    if (viewName == "categoryeditor" || viewName == "bineditor")
        return GridViewKind::BinsCategories;
    return GridViewKind::Other;
}

std::string CurrentView()
{
    return TheAppData().currentView;
}

GridViewKind CurrentKind()
{
    return KindOf(CurrentView());
}

const char* FieldSeparators(GridViewKind kind)
{
    // "a,b" stays one field in QJ and Gpio views but becomes two elsewhere.
    return kind == GridViewKind::QJ || kind == GridViewKind::Gpio ? "\t" : "\t,";
}

bool KeepsSelectionStartColumn(const std::string& viewName)
{
    const GridViewKind kind = KindOf(viewName);
    return kind == GridViewKind::QJ || kind == GridViewKind::BinsCategories || kind == GridViewKind::Gpio;
}

} // namespace GridViewRules
