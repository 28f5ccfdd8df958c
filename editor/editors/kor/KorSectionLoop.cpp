/*
 * Walks the headers of a panel text and hands the parser to the reader registered for each. A
 * reader takes its lines from that same parser and must leave the next header unread, or the loop
 * misses that section. The started flag decides whether a header is read or fails the text.
 */
#include "KorSectionLoop.h"

#include "CConfParse.h"

#include <algorithm>

int KorSectionLoop::Run(CConfParse& parser) const
{
    bool started = false;
    int result = 1;
    std::string header;
    while (parser.ReadSection(header) == 1)
    {
        if (header == "[CONFIG_DEFINITION_DATA_START]")
        {
            started = true;
            continue;
        }
        // The end header decides by the start header alone; the gathered result counts only for a
        // text that runs out without it.
        if (header == "[END_CONFIG_FILE]")
            return started ? 1 : 0;
        const auto reader =
            std::find_if(readers.begin(), readers.end(), [&](auto& entry) { return entry.first == header; });
        // The skipped list matters only before the start. Afterwards a skipped header and an
        // unknown one are passed over alike.
        const bool isSkipped = std::find(skipped.begin(), skipped.end(), header) != skipped.end();
        if (!started && (reader != readers.end() || (isSkipped && skippedBeforeStartStops)))
            return 0;
        if (!started && isSkipped)
            result = 0;
        else if (reader != readers.end())
            reader->second(parser);
    }
    return result;
}

// Headers are compared letter for letter, so respelling one here, DEFINITONS for instance, would
// stop it from matching texts that carry it.
std::vector<std::string> KorSectionLoop::SharedSkipped()
{
    return {"[MACHINE_CONTROL_DEFINITIONS_START]",
            "[AUDIO_ONLY_DEFINITIONS_START]",
            "[DEVICE_TALLY_DEFINITONS_START]",
            "[CONTROL_PANEL_TYPE_DEFINITIONS_START]",
            "[ROUTER_SERIAL_CONFIGURATION_DEFINITIONS_START]",
            "[ETHERNET_CONFIGURATION_DEFINITIONS_START]",
            "[LOGFILE_TARGET_DEFINITIONS_START]"};
}

std::vector<std::string> KorSectionLoop::Kor32Skipped()
{
    std::vector<std::string> skipped{"[ROUTER_SOURCE_DEFINITIONS_START]", "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]",
                                     "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]"};
    for (const std::string& header : SharedSkipped())
        skipped.push_back(header);
    return skipped;
}
