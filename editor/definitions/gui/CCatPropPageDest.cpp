/*
 * Configures CMembershipPage for the destination ids of categories, with no behaviour of its own.
 * The constructor hands over kSetup, which links the template, the control ids, the side and the
 * save prompt.
 */
#include "CCatPropPageDest.h"

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::PushButton, CCatPropPageDest::kSave, "Save", {284, 188, 50, 14}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, CCatPropPageDest::kCancel, "Cancel", {340, 188, 50, 14}, ControlStyle::kOwnerDraw},
};
constexpr DialogTemplate kTemplate{"Destinations", 400, 208, kControls};
// Save and Cancel have ids of their own here, not IDOK and IDCANCEL, so kSetup must name them.
const CMembershipPage::Setup kSetup{kTemplate,
                                    CCatPropPageDest::kGrid,
                                    CCatPropPageDest::kSave,
                                    CCatPropPageDest::kCancel,
                                    MembershipSide::kDestCategories,
                                    CMembershipPage::kDestCorner,
                                    "Changes have been made to the Destination Category table.\n\nSAVE?    "};

} // namespace

CCatPropPageDest::CCatPropPageDest(IDefinitionViewHost& host) : CMembershipPage(kResourceId, kSetup, host) {}
