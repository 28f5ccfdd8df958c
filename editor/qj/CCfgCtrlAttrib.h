#pragma once

#include "CArchiveClass.h"

#include <string>

class CArchive;

// The attributes of one QJ key: its texts, status, colour parameters and
// the choices of the attribute sheet (stored version 4).
class CCfgCtrlAttrib
{
public:
    static constexpr int kVersion = 4;
    static const CArchiveClass kClass;

    // Every field to its new value but the second device key, which a
    // reset leaves as it is.
    void Reset();
    void Serialize(CArchive& archive);

    void SetStatusName(const std::string& text) { statusName = text; }
    // The function name is kept in the work text.
    void SetFunctionName(const std::string& text) { workText = text; }
    std::string GetStatusName() const { return statusName; }

    int word1 = 0;
    int index = 0;
    int word3 = -1;
    int statusId = -1;
    std::string workText;
    std::string statusName;
    std::string primaryText;
    std::string secondaryText;
    std::string auxText;
    int param4 = -1;
    int param5 = -1;
    int alternateValue = -1;
    int workValue = -1;
    int category = -1;
    int secondDeviceKey = -1;
    int listChoice = -1;
    int partitionChoice = 0;
    int salvo = 0;
    std::string extraText;
};
