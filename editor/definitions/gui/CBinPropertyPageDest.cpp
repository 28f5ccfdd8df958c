/*
 * Describes the destination bin page as data and leaves its behaviour to CMembershipPage. The
 * constructor passes on the host and kSetup, which joins the button template to the control ids,
 * the membership side and the save prompt.
 */
#include "CBinPropertyPageDest.h"

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::PushButton, CBinPropertyPageDest::kSave, "Save", {284, 188, 50, 14}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, CBinPropertyPageDest::kCancel, "Cancel", {340, 188, 50, 14}, ControlStyle::kOwnerDraw},
};
constexpr DialogTemplate kTemplate{"Destinations", 400, 208, kControls};
// The grid is known here by id alone; the template lists just the two buttons.
const CMembershipPage::Setup kSetup{kTemplate,
                                    CBinPropertyPageDest::kGrid,
                                    CBinPropertyPageDest::kSave,
                                    CBinPropertyPageDest::kCancel,
                                    MembershipSide::kDestBins,
                                    CMembershipPage::kDestCorner,
                                    "Changes have been made to the Destination Bin table.\n\nSAVE?    "};

} // namespace

CBinPropertyPageDest::CBinPropertyPageDest(IDefinitionViewHost& host) : CMembershipPage(kResourceId, kSetup, host) {}
