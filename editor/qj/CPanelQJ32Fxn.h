#pragma once

#include "CFxnObj.h"

#include <vector>

// One QJ panel function definition: function id (the entry's number),
// group, subfunction, statuses, visibility in the two tree kinds and the
// tool tip. A top-level definition has a subfunction below 0.
class CPanelQJ32Fxn : public CFxnObj
{
public:
    void Reset() override;
    bool ParseKeyValue(const std::string& key, const std::string& value, int version) override;
    std::string SectionName() const override { return "[FUNCTION_DEF]"; }

    int FunctionId() const { return number; }

    int groupId = 0;
    int subfunctionId = -1;
    int defaultStatusId = 0;
    int statusIdArraySize = 0;
    std::vector<int> statusIds;
    int visible = 0;
    int visibleNav = 0;
    std::string tooltip;
};
