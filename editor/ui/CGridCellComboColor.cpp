/*
 * Extends the combo cell with colours. Names go to the base options and colours stay here, matched
 * by index, so both lists must be filled together.
 */
#include "CGridCellComboColor.h"

bool CGridCellComboColor::Edit(int row, int col, const QRect& rect, QPoint, int, unsigned firstChar)
{
    // The base request already carries the names; only kind and colours differ.
    InPlaceEditRequest request = EditRequest(row, col, rect, firstChar);
    request.kind = InPlaceEditRequest::kColourCombo;
    request.colours = colours_;
    OpenEditor(request);
    return true;
}

void CGridCellComboColor::SetOptions(const std::list<SColorAndName>& options)
{
    std::vector<std::string> names;
    colours_.clear();
    for (const SColorAndName& option : options)
    {
        names.push_back(option.name);
        colours_.push_back(option.colour);
    }
    CGridCellCombo::SetOptions(names);
}
