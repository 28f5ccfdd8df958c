#include "GroupNameRules.h"

#include "DefinitionText.h"
#include "DeviceNameRules.h"
#include "SeparatedFieldText.h"

#include <algorithm>
#include <cstdlib>

namespace
{

using DefinitionText::Length;
using DefinitionText::Trimmed;

} // namespace

GroupNameRules::Proposal GroupNameRules::ProposeGroup(const std::string& deviceName, int width)
{
    Proposal proposal;
    std::string group = deviceName;
    CConfNameFormatter().StripNumberSuffix(group);
    proposal.group = Trimmed(group, CConfNameFormatter::trimBoth);
    // A name of blanks (an empty 4-character name as the list pads it)
    // proposes an empty group, never one of blanks.
    if (proposal.group.empty())
        proposal.group = Trimmed(deviceName, CConfNameFormatter::trimBoth);
    proposal.size = width - Length(proposal.group);
    const int extensionLength = Length(deviceName) - Length(proposal.group);
    if (extensionLength >= 1 && extensionLength <= width - 1)
        proposal.extension = Trimmed(deviceName.substr(deviceName.size() - static_cast<size_t>(extensionLength)),
                                     CConfNameFormatter::trimBoth);
    return proposal;
}

std::string GroupNameRules::CheckNewGroup(const std::string& name, const std::string& sizeText, int width,
                                          const std::vector<std::string>& listedNames, bool& focusOnSize)
{
    focusOnSize = false;
    if (name.empty())
        return "Group name can't be blank";
    if (std::find(listedNames.begin(), listedNames.end(), name) != listedNames.end())
        return "Group Name is duplicate in the list";
    const std::string unreadable = UnreadableGroup(name, width);
    if (!unreadable.empty())
        return unreadable;
    focusOnSize = true;
    if (sizeText.empty())
        return "Extension size can't be blank";
    const int maximum = width - Length(name);
    if (std::atoi(sizeText.c_str()) > maximum)
        return "The extension size can not be more than " + std::to_string(maximum);
    return std::string();
}

std::string GroupNameRules::UnreadableGroup(const std::string& name, int width)
{
    const bool eightCharacters = width == DeviceNameRules::kWidth8;
    const std::string label = eightCharacters ? "group name" : "4 character group name";
    // An 8-character group begins the names of its devices, and so their
    // lines of the panel texts.
    const std::string refusal = eightCharacters ? SeparatedFieldText::LineMarkRefusal(label, name) : std::string();
    // The panel texts split a group at a comma too, and a QJ panel's
    // configuration text ends it at a double quote.
    return refusal.empty() ? SeparatedFieldText::Refusal(label, name, SeparatedFieldText::Commas::refused) : refusal;
}

int GroupNameRules::MinExtension(const std::vector<std::string>& deviceNames, int presentSize)
{
    int minimum = 0;
    for (const std::string& name : deviceNames)
    {
        const size_t tail = std::min(name.size(), static_cast<size_t>(std::max(presentSize, 0)));
        const std::string digits = Trimmed(name.substr(name.size() - tail), CConfNameFormatter::trimLeading);
        minimum = std::max(minimum, Length(digits));
    }
    return minimum;
}

int GroupNameRules::NextGroupId(const std::vector<int>& ids)
{
    int largest = -1;
    for (int id : ids)
        largest = std::max(largest, id);
    return largest + 1;
}
