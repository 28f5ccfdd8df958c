/*
 * Configures CMembershipPage for the source ids of categories; the page's behaviour stays in that
 * base class. The template gives the buttons, and kSetup tells the base which ids, side and prompt
 * belong together.
 */
#include "CCatPropPageSrc.h"

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::PushButton, CCatPropPageSrc::kSave, "Save", {284, 188, 50, 14}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, CCatPropPageSrc::kCancel, "Cancel", {340, 188, 50, 14}, ControlStyle::kOwnerDraw},
};
constexpr DialogTemplate kTemplate{"Sources", 400, 208, kControls};
// The button ids must match those in kControls, because both refer to the same two controls.
const CMembershipPage::Setup kSetup{kTemplate,
                                    CCatPropPageSrc::kGrid,
                                    CCatPropPageSrc::kSave,
                                    CCatPropPageSrc::kCancel,
                                    MembershipSide::kSourceCategories,
                                    CMembershipPage::kSourceCorner,
                                    "Changes have been made to the Source  Category table.\n\nSAVE?    "};

} // namespace

CCatPropPageSrc::CCatPropPageSrc(IDefinitionViewHost& host) : CMembershipPage(kResourceId, kSetup, host) {}
