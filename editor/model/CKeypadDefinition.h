#pragma once

#include <string>

// One keypad of a KOR panel, as the KOR editor writes it into its text.
struct CKeypadDefinition
{
    int word = 0;
    std::string text1;
    std::string text2;
    std::string text3;
    std::string text4;
    std::string text5;
    std::string text6;
    int lastWord = -1;
};
