#pragma once

#include "CFxnObj.h"

#include <string>
#include <vector>

class CArchive;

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
    const std::vector<int>& GetStatusIds() const { return statusIds; }

    // One "KEY=value" line of a definition record: capital letters and "_"
    // as the key, quotes dropped from the value. 1 when it set a member.
    int ParseDefinitionLine(const std::string& line);
    // The lines in front of the records of a definition file.
    static std::string HeaderText();
    // Name, id, subfunction, default status, the status ids, visibility and
    // tool tip; group, navigation visibility and the list text stay out.
    void Serialize(CArchive& archive);

    int groupId = 0;
    int subfunctionId = -1;
    int defaultStatusId = 0;
    int statusIdArraySize = 0;
    std::vector<int> statusIds;
    std::string statusIdArrayText;
    int visible = 0;
    int visibleNav = 0;
    std::string tooltip;
};
