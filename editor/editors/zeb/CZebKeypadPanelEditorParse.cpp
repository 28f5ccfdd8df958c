#include "CZebKeypadPanelEditor.h"

#include "CConfParse.h"
#include "CFxnAccess.h"
#include "CJR4Editor.h"
#include "CPanelLineReader.h"
#include "ZebKeypadUnit.h"

#include <unordered_set>

void CZebKeypadPanelEditor::BeforeParse()
{
    defaultDestination.assignment1 = -1;
}

bool CZebKeypadPanelEditor::KnowsSection(const std::string& header) const
{
    static const std::unordered_set<std::string> kKnown = {
        "[FLASH_VERSION_DATA_START]",
        "[VARC_MISC_DEFINITIONS_START]",
        "[ROUTER_SOURCE_DEFINITIONS_START]",
        "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]",
        "[ROUTER_LOGICAL_TO_PHYSICAL_DEFINITIONS_START]",
        "[PANEL_KEY_FUNCTION_DEFINITIONS_START]",
        "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]",
        "[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]",
        "[ROUTER_PRIMARY_OUTPUT_DEFINITION_EXCLUDE_START]",
        "[ROUTER_SOURCE_DEFINITIONS_EXCLUDE_START]",
    };
    return kKnown.contains(header);
}

void CZebKeypadPanelEditor::ReadSection(const std::string& header, CConfParse& text)
{
    if (header == "[ROUTER_SOURCE_DEFINITIONS_START]")
        ReadNameSection(text, false);
    else if (header == "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]")
        ReadNameSection(text, true);
    else if (header == "[PANEL_KEY_FUNCTION_DEFINITIONS_START]")
        ReadKeyFunctionSection(text);
    else if (header == "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]")
        ReadKeypadSection(text, false);
    else if (header == "[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]")
        ReadKeypadSection(text, true);
    else
        CKorEditor::ReadSection(header, text);
}

void CZebKeypadPanelEditor::ReadKeypadSection(CConfParse& text, bool destinations)
{
    std::vector<std::string>& groups = destinations ? keypadDestinationGroups : keypadSourceGroups;
    groups.clear();
    const CJR4Editor& model = Model();
    std::unordered_set<std::string> usedGroups;
    const CSrcDestDeviceList& list = destinations ? model.Destinations() : model.Sources();
    for (int slot = list.GetNextUsedSlot(-1); slot != -1; slot = list.GetNextUsedSlot(slot))
    {
        const CSrcDestDeviceDef* device = list.GetDeviceAt(slot);
        std::string groupText = device->longName;
        model.Groups().GetGroupNameText(device->group, groupText, 0);
        usedGroups.insert(groupText);
    }
    CPanelLineReader lines(text);
    std::vector<std::string> fields;
    while (lines.NextFields(fields))
    {
        if (fields.size() < 3)
        {
            continue;
        }
        const std::string group = fields[0];
        if (!usedGroups.contains(group))
        {
            continue;
        }
        const int index = FindKeypadKey(ZebKeypadUnit::Parse(fields[2]));
        if (index != -1)
        {
            keyList.SetButtonText(index, destinations ? 2 : 1, group);
        }
        groups.push_back(group);
    }
}

int CZebKeypadPanelEditor::FindKeypadKey(int unit)
{
    if (unit < 0)
    {
        return -1;
    }
    for (int index = 0; index < KeyCount(); ++index)
    {
        if (keyList.GetFunctionGroup(index) != kKeypadGroup)
        {
            continue;
        }
        const std::string name = Functions().GetFunctionName(keyList.GetFunctionNumber(index), kKeypadGroup);
        if (ZebKeypadUnit::Parse(name) == unit)
        {
            keyList.SetButtonText(index, 3, name);
            return index;
        }
    }
    return -1;
}
