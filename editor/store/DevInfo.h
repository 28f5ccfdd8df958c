#pragma once

#include <string>

// One row of the device-description list ("devDescList.txt").
struct DevInfo
{
    int key = 0;
    std::string name;
    std::string model;
    std::string description;
    std::string area;
    unsigned char updateRequested = 0;
    int updateReason = 0;

    bool operator==(const DevInfo&) const = default;
};

// The text of an update reason code; empty for 0 and for unknown codes.
std::string ReasonText(int code);
// The code of a reason text: 0 for the empty text, -1 for an unknown text.
int ReasonCode(const std::string& text);
