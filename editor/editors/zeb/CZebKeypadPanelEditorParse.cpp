/*
 * Recognises the section headers of a keypad panel's text, sends each section to its reader, and
 * rebuilds the exclude lists from what was read. The keypad sections leave the group names they
 * found in two member lists, and the rebuild compares devices with these and with the listed
 * device names. It therefore has to run after the sections are read.
 */
#include "CZebKeypadPanelEditor.h"

#include "CConfParse.h"
#include "CJR4GroupTables.h"
#include "ZebKeypadSections.h"

#include <algorithm>
#include <unordered_set>

void CZebKeypadPanelEditor::BeforeParse()
{
    // Without this a text that names no default destination would keep the one from the panel read
    // before.
    defaultDestination.assignment1 = -1;
}

bool CZebKeypadPanelEditor::KnowsSection(const std::string& header) const
{
    // Built once, on the first call. A header added here but not in ReadSection goes to
    // CKorEditor::ReadSection.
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
        ReadDestinationSection(text);
    else if (header == "[PANEL_KEY_FUNCTION_DEFINITIONS_START]")
        ReadKeyFunctionSection(text);
    else if (header == "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]")
        keypadSourceGroups = ZebKeypadSections::Read(text, Model(), keyList, KeyCount(), Functions(), false);
    else if (header == "[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]")
        keypadDestinationGroups = ZebKeypadSections::Read(text, Model(), keyList, KeyCount(), Functions(), true);
    else
        CKorEditor::ReadSection(header, text);
}

// The blank line closes a destination section whose writer had no default
// destination: its first device is then no default.
void CZebKeypadPanelEditor::ReadDestinationSection(CConfParse& text)
{
    ReadNameSection(text, true);
    // This check has to follow the read, so that it overrides a default the read may have set.
    if (std::find(destinationNames.begin(), destinationNames.end(), "") != destinationNames.end())
    {
        defaultDestination.assignment1 = -1;
    }
}

void CZebKeypadPanelEditor::RebuildExcludeListsFromText()
{
    // Sets suit the lookup made per device, and a group named by several keypad keys counts once.
    const std::unordered_set<std::string> sourceGroups(keypadSourceGroups.begin(), keypadSourceGroups.end());
    const std::unordered_set<std::string> destinationGroups(keypadDestinationGroups.begin(),
                                                            keypadDestinationGroups.end());
    const ListedNames destinations = ListedNames::Of(destinationNames);
    RebuildExcludeLists(ListedNames::Of(sourceNames), &destinations,
                        [&](const CSrcDestDeviceDef& device, bool destinations)
                        {
                            // The parameter hides the outer list of the same name: here it is the
                            // flag for the side being rebuilt, which picks the group set to
                            // search.
                            const std::string group = DeviceGroupName(device, CJR4GroupTables::kGroupTable);
                            return (destinations ? destinationGroups : sourceGroups).contains(group);
                        });
}
