#pragma once

#include "PreConfiguredController.h"

#include <array>
#include <string>
#include <vector>

// The user preferences kept in "varc.ini", with their defaults. One program-wide
// instance, reached through TheSettings(); it outlives every document.
class CVarcSettings
{
public:
    // One row of an event table: the label the settings dialogs show and the
    // active text, "1" when the event is on.
    struct EventRow
    {
        std::string label;
        std::string active;

        bool operator==(const EventRow&) const = default;
    };

    // One pair of the other-vendor name exclusion list.
    struct DataExc
    {
        std::string name;
        std::string replacement;

        bool operator==(const DataExc&) const = default;
    };

    static constexpr int kBackupEventCount = 4;
    static constexpr int kExportEventCount = 2;
    static constexpr int kTempFileEventCount = 2;
    static constexpr int kHotKeyCount = 12;
    static constexpr int kPreConfiguredControllerCount = 100;

    std::string backupDirectory = "c:\\qvl\\temp\\varcdatastore\\Backup";
    std::array<EventRow, kBackupEventCount> backupEvents{{
        {"On Select from Menu", "1"},
        {"On Open", "0"},
        {"On Program", "0"},
        {"On Close", "0"},
    }};
    int allowRenameBackup = 0;
    std::string exportDirectory = "c:\\qvl\\temp\\varcdatastore\\Export";
    std::array<EventRow, kExportEventCount> exportEvents{{
        {"Manual (On Select from Menu)", "1"},
        {"Automatic (On Every change in the Src/Dest List)", "0"},
    }};
    std::array<EventRow, kTempFileEventCount> tempFileEvents{{
        {"Manual (On Select from Menu)", "1"},
        {"Automatic (On Varc startup)", "0"},
    }};
    std::vector<DataExc> excludeList;
    int check4Char = 0;
    int deviceTooltip = 0;
    int printDestinationColumnSize = 10;
    int enableAddNewGroupMsg = 1;
    std::array<PreConfiguredController, kPreConfiguredControllerCount> preConfiguredControllers{};
    int deviceDescTooltip = 0;
    int restoreTieLines = 0;
    std::array<int, kHotKeyCount> hotKeyEnables{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int filterByAbs = 1;
    // SNMP communities the controller text carries; a setting rather than a
    // constant in the code, with the values the controllers ship with.
    std::string snmpReadCommunity = "wombat";
    std::string snmpWriteCommunity = "lantern";

    bool operator==(const CVarcSettings&) const = default;
};

CVarcSettings& TheSettings();
