#pragma once

#include "PreConfiguredController.h"

#include <string>

// A controller row of the settings' pre-defined table, as the tests use it.
inline PreConfiguredController PreDefinedController(const std::string& name, const std::string& ip = "127.0.0.9")
{
    PreConfiguredController controller;
    controller.category = 1;
    controller.tier = 1;
    controller.family = 1;
    controller.service = 0;
    controller.model = "PRE-DEFINED";
    controller.portC = 5001;
    controller.portN = 5590;
    controller.ip = ip;
    controller.name = name;
    return controller;
}
