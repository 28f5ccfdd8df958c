/*
 * Takes the keys of one panel function entry, a pair per call: each known key overwrites one
 * field, so a repeated key leaves its last value.
 */
#include "CFxnFxn.h"

void CFxnFxn::Reset()
{
    CFxnObj::Reset();
    label.clear();
    opcode = 0;
    dualKey = 0;
}

bool CFxnFxn::ParseKeyValue(const std::string& key, const std::string& value, int)
{
    // Keys match exactly, case included. DUAL_BUTTON gives 1 for "YES" alone; "yes" gives 0.
    if (key == "FUNCTIONNAME")
        name = value;
    else if (key == "GROUPNUM")
        number = LeadingNumber(value);
    else if (key == "FUNCTIONOPCODE")
        opcode = LeadingNumber(value);
    else if (key == "FUNCTIONLABEL")
        label = value;
    else if (key == "FUNCTIONTEXTCOLOR")
        textColorName = value;
    else if (key == "FUNCTIONBUTTONCOLOR")
        buttonColorName = value;
    else if (key == "TOP_TEXT")
        topText = value;
    else if (key == "MIDDLE_TEXT")
        middleText = value;
    else if (key == "BOTTOM_TEXT")
        bottomText = value;
    else if (key == "DUAL_BUTTON")
        dualKey = value == "YES" ? 1 : 0;
    else
        return false;
    return true;
}
