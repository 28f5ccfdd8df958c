#pragma once

#include <string>

class CArchive;

// One router of the older router-definition document. Nothing in the
// editor gives its fields a meaning of their own; only their kinds are
// fixed: a label that is never kept, five numbers, four texts and a sixth
// number that starts at -1.
class CRouterDefinition
{
public:
    // Stores or loads every field but the label, in the document's order:
    // value6, text2, value2, value1, text4, value3, value5, text1, text3,
    // value4.
    void Serialize(CArchive& archive);

    std::string label;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;
    int value5 = 0;
    std::string text1;
    std::string text2;
    std::string text3;
    std::string text4;
    int value6 = -1;
};
