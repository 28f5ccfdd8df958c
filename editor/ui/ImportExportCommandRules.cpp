/*
 * Decides from the values passed in whether an import or export command is available and whether
 * unsaved table edits hold it back.
 */
#include "ImportExportCommandRules.h"

bool ImportExportCommandRules::IsEnabled(int id, const std::string& currentView, bool manualExportActive)
{
    switch (id)
    {
    case kImportControllerConf:
    case kImportAllDevices:
    case kImportDatatek:
    case kEditExcludes:
    case kLoadPdkList:
        return currentView == "mainview";
    case kExportList:
        return manualExportActive;
    case kExportEditableList:
    case kImportEditedList:
        return currentView == "srcdesteditor";
    default:
        // Ids without a rule above stay enabled in every view.
        return true;
    }
}

bool ImportExportCommandRules::GuardStops(int check4Char, bool tableHasPendingChanges)
{
    return check4Char == 1 && tableHasPendingChanges;
}
