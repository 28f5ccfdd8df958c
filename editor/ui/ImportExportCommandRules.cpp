#include "ImportExportCommandRules.h"

bool ImportExportCommandRules::GuardStops(int check4Char, bool tableHasPendingChanges)
{
    return check4Char == 1 && tableHasPendingChanges;
}
