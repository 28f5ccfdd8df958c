#pragma once

// The main window's import and export commands and the check that keeps
// the editable-list commands from running over unsaved table edits (when
// each command is available is the menu items' rule table,
// FileCommandRules).
class ImportExportCommandRules
{
public:
    static constexpr int kLoadPdkList = 32780;
    static constexpr int kImportControllerConf = 32782;
    static constexpr int kSetExportSettings = 32794;
    static constexpr int kExportList = 32795;
    static constexpr int kEditExcludes = 32799;
    static constexpr int kImportDatatek = 32800;
    static constexpr int kImportAllDevices = 32814;
    static constexpr int kUpdateHardwareProfile = 32818;
    static constexpr int kSetHardwareProfile = 32830;
    static constexpr int kClearHardwareProfile = 32831;
    static constexpr int kGetHardwareProfile = 32835;
    static constexpr int kPreviewHardwareProfile = 32837;
    static constexpr int kSetupAlternatePort = 32892;
    static constexpr int kExportCsv = 32828;
    static constexpr int kImportSourceCrosspoints = 32900;
    static constexpr int kImportDestCrosspoints = 32901;
    static constexpr int kExportSourceCrosspoints = 32902;
    static constexpr int kExportDestCrosspoints = 32903;
    static constexpr int kShowSourceCrosspoints = 32904;
    static constexpr int kShowDestCrosspoints = 32905;
    static constexpr int kExportEditableList = 32906;
    static constexpr int kImportEditedList = 32907;
    static constexpr const char* kUnsavedChanges = "Unsaved Changes are still active, you need to save those first";
    static constexpr const char* kPdkLoadFailed = "Error loading PDK device file";

    // True when the editable-list commands must stop: the four-character
    // name check is on and the table holds unsaved changes.
    static bool GuardStops(int check4Char, bool tableHasPendingChanges);
};
