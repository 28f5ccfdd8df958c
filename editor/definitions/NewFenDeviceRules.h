#pragma once

#include "FenDeviceKind.h"
#include "MasterControlTree.h"

#include <string>
#include <vector>

// What the new master-control device dialog offers and accepts.
class NewFenDeviceRules
{
public:
    enum class Field
    {
        None,
        Name,
        Model,
    };

    // Why OK is refused and where the focus goes; an empty message accepts.
    struct Refusal
    {
        std::string message;
        Field field = Field::None;
    };

    static std::string TypeText(FenDeviceKind kind);
    static std::vector<std::string> Models(FenDeviceKind kind);
    // The name is refused when an item of the tree already has it with the
    // same model; the same name with another model is another device.
    static Refusal Check(const std::string& name, const std::string& model, const MasterControlTree::Groups& shown);
};
