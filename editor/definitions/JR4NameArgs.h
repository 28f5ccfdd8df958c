#pragma once

#include <string>

// The JR-4 name dialog: on IDOK the name typed.
struct JR4NameArgs
{
    std::string name;
};
