/*
 * Supplies the texts and models for the new device dialog and checks its input against the devices
 * already shown.
 */
#include "NewFenDeviceRules.h"

std::string NewFenDeviceRules::TypeText(FenDeviceKind kind)
{
    return kind == FenDeviceKind::Chassis ? "Chassis" : "Panel";
}

std::vector<std::string> NewFenDeviceRules::Models(FenDeviceKind kind)
{
    if (kind == FenDeviceKind::Chassis)
        return {"PL2020 REV A"};
    return {"FEN40 REV A", "HUF400 REV A", "Chassis GX400 REV A", "Proc GX400_P REV A"};
}

// The first failing check decides message and focus. Holds covers both groups, so a chassis can
// block a panel of equal name and model. Items listed without a model never clash, because an
// empty model is refused earlier.
NewFenDeviceRules::Refusal NewFenDeviceRules::Check(const std::string& name, const std::string& model,
                                                    const MasterControlTree::Groups& shown)
{
    if (name.empty())
        return {"Device name can not be blank", Field::Name};
    if (model.empty())
        return {"Please select a device model", Field::Model};
    if (MasterControlTree::Holds(shown, name, model))
        return {"this device name already exists", Field::Name};
    return {};
}
