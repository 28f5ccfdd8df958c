#pragma once

#include "FunctionTreeItem.h"

#include <string>
#include <vector>

class CVarcAppData;

// What the device panes put into the application's drag state for a drop
// on the working view or a double-click: the dragged names, for stored
// devices their models as the second list, the last of each, the kind and
// the delivered flag that tells the editors a drop from a click.
class DragPayload
{
public:
    // Stored devices travel under the same kind number as functions; the
    // overview adds them to the installation and no editor sees them.
    static constexpr int kStoredDevices = 3;

    // Empties both lists; the last parent text stays.
    static void Clear(CVarcAppData& drag);
    // The names, and the last name as well.
    static void ClearWithLastName(CVarcAppData& drag);
    static void AppendName(CVarcAppData& drag, const std::string& name);
    static void AppendNameWithParent(CVarcAppData& drag, const std::string& name, const std::string& parent);
    static void Deliver(CVarcAppData& drag, int kind);

    // The plain device panes: the items' texts are the device names. False
    // as soon as an item has children; the payload then stays unmarked
    // with the names before it.
    static bool FillFromDevices(const std::vector<FunctionTreeItem>& selected, int kind, CVarcAppData& drag);
    // The check-box panes: the checked names in order; delivered only when
    // there is one.
    static void FillFromChecked(const std::vector<std::string>& checkedNames, int kind, CVarcAppData& drag);
};
