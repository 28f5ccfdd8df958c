#pragma once

#include <string>

// One entry of a KOR panel's keypad device list.
struct CKeypadListElement
{
    std::string text1;
    std::string text2;
};
