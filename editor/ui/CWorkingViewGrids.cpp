/*
 * Holds the fixed settings of the working view's grids in one constant table that SpecOf indexes
 * by Grid.
 */
#include "CWorkingViewGrids.h"

namespace
{

// Rows must stay in the order of the Grid enum, since nothing but position ties them to it.
// Several rows share a control id, so an id does not identify a grid.
constexpr CWorkingViewGrids::Spec kSpecs[CWorkingViewGrids::kGridCount] = {
    {8259, 321, 2, 1, 1, "  Destination Devices to Exclude", 1, 30},
    {8259, 321, 2, 1, 1, "   Source Devices to Exclude", 1, 30},
    {8224, 320, 3, 0, 0, "sources", 0, 40},
    {8225, 320, 3, 0, 0, "Destinations", 0, 40},
    {8226, 320, 3, 0, 0, "Source Groups", 0, 40},
    {8226, 320, 3, 0, 0, "Dest Groups", 0, 40},
    {8232, 641, 4, 0, 0, "Source Devices", 0, 30},
    {8233, 641, 4, 0, 0, "Source Devices", 0, 30},
    {8259, 1, 3, 0, 0, "Source Devices", 0, 40},
    {8259, 1, 3, 0, 0, "Destination Devices", 0, 40},
    {8243, 1, 3, 0, 0, "Source Devices", 0, 40},
    {8259, 1, 3, 0, 0, "Destination Devices", 0, 40},
    {8259, 1, 3, 0, 0, "Source Devices", 0, 40},
    {8259, 1, 3, 0, 0, "Destination Devices", 0, 40},
    {8243, 1, 3, 0, 0, "Source Devices", 0, 40},
    {8259, 1, 3, 0, 0, "Destination Devices", 0, 40},
    {8265, 1, 4, 0, 0, "Source Devices", 0, 40},
};

} // namespace

const CWorkingViewGrids::Spec& CWorkingViewGrids::SpecOf(Grid grid)
{
    // There is no range check: kGridCount, which CViewModeRules::PanelGrid returns for no grid,
    // must not be passed.
    return kSpecs[grid];
}
