#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CConfParse;

// The section loop of a panel text: "[CONFIG_DEFINITION_DATA_START]"
// starts the data, a header the editor reads is handed to its reader once
// started and fails the text before, headers the editor knows but passes
// over are skipped, "[END_CONFIG_FILE]" ends the text, and any other header
// is passed over with its lines.
struct KorSectionLoop
{
    using Reader = std::function<void(CConfParse&)>;

    std::vector<std::pair<std::string, Reader>> readers;
    std::vector<std::string> skipped;
    // A skipped header before the start fails the text at once (true), or
    // only marks it failed and reading goes on (false).
    bool skippedBeforeStartStops = true;

    // The headers the keypad panels pass over.
    static std::vector<std::string> SharedSkipped();
    // The headers the KOR-32 family passes over.
    static std::vector<std::string> Kor32Skipped();

    // 1 when the text was accepted, else 0.
    int Run(CConfParse& parser) const;
};
