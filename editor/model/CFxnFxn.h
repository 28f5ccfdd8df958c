#pragma once

#include "CFxnObj.h"

#include <cstdint>

// One [FUNCTION_DEF] entry of the panel functions: its group (number), its
// operation code, the texts and label of its key and the names of its
// colours, resolved to colour values after loading (0x00BBGGRR).
class CFxnFxn : public CFxnObj
{
public:
    void Reset() override;
    bool ParseKeyValue(const std::string& key, const std::string& value, int version) override;
    std::string SectionName() const override { return "[FUNCTION_DEF]"; }

    std::string topText;
    std::string middleText;
    std::string bottomText;
    int dualKey = 0;
    std::string label;
    int opcode = 0;
    std::string textColorName;
    std::string buttonColorName;
    uint32_t textColor = 0;
    uint32_t buttonColor = 0;
};
