#pragma once

#include "CFxnObj.h"

// One [FUNCTION_GROUP_DEF] entry: GROUPNAME and GROUPNUM.
class CGrpFxn : public CFxnObj
{
public:
    bool ParseKeyValue(const std::string& key, const std::string& value, int version) override;
    std::string SectionName() const override { return "[FUNCTION_GROUP_DEF]"; }
};
