/*
 * Configures CMembershipPage for source bins, with no behaviour of its own. The template places
 * Save and Cancel, and kSetup adds the grid id, the side to edit and the question about unsaved
 * changes.
 */
#include "CBinPropertyPageSrc.h"

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::PushButton, CBinPropertyPageSrc::kSave, "Save", {284, 188, 50, 14}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, CBinPropertyPageSrc::kCancel, "Cancel", {340, 188, 50, 14}, ControlStyle::kOwnerDraw},
};
constexpr DialogTemplate kTemplate{"Sources", 400, 208, kControls};
// The side and corner constants must both be the source ones, or the page would mix the two
// tables.
const CMembershipPage::Setup kSetup{kTemplate,
                                    CBinPropertyPageSrc::kGrid,
                                    CBinPropertyPageSrc::kSave,
                                    CBinPropertyPageSrc::kCancel,
                                    MembershipSide::kSourceBins,
                                    CMembershipPage::kSourceCorner,
                                    "Changes have been made to the Source Bin table.\n\nSAVE?    "};

} // namespace

CBinPropertyPageSrc::CBinPropertyPageSrc(IDefinitionViewHost& host) : CMembershipPage(kResourceId, kSetup, host) {}
