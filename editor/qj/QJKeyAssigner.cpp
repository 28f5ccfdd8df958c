/*
 * Puts named devices into the keys of a partition and works out which row comes next.
 * AssignSource, AssignDestination and Drop all end in Assign, which finds the key, tests it if
 * asked, has WriteSource or WriteDestination fill it in and then applies the default status. Rows
 * are counted from 1 here but controls from 0, so each access subtracts one. Drop feeds the next
 * row of one Assign into the following one.
 */
#include "QJKeyAssigner.h"

#include "CCfgBaseEditor.h"
#include "CCfgPartition.h"
#include "CJR4Editor.h"
#include "MessageBox.h"
#include "QJKeyRules.h"

namespace
{

constexpr int kSourceGroupKey = 21;
constexpr int kDestinationGroupKey = 22;

int DeviceKey(const CSrcDestDeviceList& list, const std::string& name)
{
    return list.FindKeyByTrimmedName(name);
}

} // namespace

QJKeyAssigner::Group QJKeyAssigner::GroupOf(const CJR4Editor* controller, bool sources, const std::string& device)
{
    // Without a controller the result is the default group: id -1 and an empty name.
    if (controller == nullptr)
        return {};
    const CSrcDestDeviceList& list = sources ? controller->Sources() : controller->Destinations();
    const CSrcDestDeviceDef* found = list.GetDeviceByName(device);
    Group group;
    group.id = found != nullptr ? found->group : -1;
    controller->Groups().GetGroupNameText(group.id, group.name, CJR4GroupTables::kGroupTable);
    return group;
}

void QJKeyAssigner::ClaimPartition(CCfgBaseEditor& pool, CCfgPartition& partition)
{
    // Only an id of -1 is replaced, so claiming a partition again keeps its id and uses up no new
    // one.
    if (partition.uniqueId == -1)
        partition.uniqueId = pool.AllocId();
    partition.inUse = 1;
}

QJKeyAssigner::Result QJKeyAssigner::AssignSource(CCfgPartition& partition, int row, const std::string& name,
                                                  bool check) const
{
    return Assign(partition, row, name, check, true);
}

QJKeyAssigner::Result QJKeyAssigner::AssignDestination(CCfgPartition& partition, int row, const std::string& name,
                                                       bool check) const
{
    return Assign(partition, row, name, check, false);
}

QJKeyAssigner::Result QJKeyAssigner::Assign(CCfgPartition& partition, int row, const std::string& name, bool check,
                                            bool source) const
{
    // A row outside 1..256, or one without a key, returns unwritten with the row unchanged and
    // lastRow still kNoRow.
    CCfgControls* key = row >= 1 && row <= QJKeyRules::kKeyRows ? partition.Control(row - 1) : nullptr;
    if (key == nullptr)
        return {false, row};
    const int kind = source ? QJKeyRules::kSource : QJKeyRules::kDestination;
    // The test comes before any write, so a refused key keeps its old content. Without the check,
    // the key's present function doesn't stop the assignment.
    if (check && !QJKeyRules::IsCompatible(*key, kind))
    {
        ShowMessageBox(source ? "Button Function not compatible with sources"
                              : "Button Function not compatible with destinations");
        return {false, row};
    }
    if (source)
        WriteSource(*key, name);
    else
        WriteDestination(*key, name);
    // Has to follow the write, because the default status belongs to the function that the key has
    // just been given.
    key->ApplyDefaultStatus(model_);
    // With the check the next row skips keys that refuse the kind and is -1 when none is left;
    // without it the next row is simply one further, and 256 leads to 0.
    const int next =
        check ? QJKeyRules::NextCompatibleRow(partition, row, kind) : (row + 1 > QJKeyRules::kKeyRows ? 0 : row + 1);
    return {true, next, row};
}

void QJKeyAssigner::WriteSource(CCfgControls& key, const std::string& name) const
{
    // A missing controller gives device key -1, but the name is still written below.
    const int deviceKey = controller_ != nullptr ? DeviceKey(controller_->Sources(), name) : -1;
    // A combo key holds its destination in the main device fields, so a source goes into the
    // second device fields and the label stays that of the destination.
    if (key.function == QJKeyRules::kCombo)
    {
        key.attributes.secondDeviceKey = deviceKey;
        key.secondDeviceName = name;
        key.word4 = kDestinationLabel;
        return;
    }
    if (key.function == kSourceGroupKey)
    {
        // Only sub-value 6 stands for one particular group; keys with other sub-values select
        // through menus or categories and are left as they are.
        if (key.lookupKey == 6)
            WriteGroup(key, true, name);
        return;
    }
    // The function number is held twice, in the key and in its attributes, and both are set
    // together.
    key.function = QJKeyRules::kSource;
    key.attributes.word3 = QJKeyRules::kSource;
    key.deviceKey = deviceKey;
    key.deviceName = name;
    key.word4 = kSourceLabel;
}

void QJKeyAssigner::WriteDestination(CCfgControls& key, const std::string& name) const
{
    const int deviceKey = controller_ != nullptr ? DeviceKey(controller_->Destinations(), name) : -1;
    if (key.function == kDestinationGroupKey && (key.lookupKey == 6 || key.lookupKey == 7))
    {
        WriteGroup(key, false, name);
        return;
    }
    // A preset destination stays a preset one, and a combo key keeps its source half. Any other
    // key becomes a fixed destination and loses its second device name.
    const bool keepsType = key.function == QJKeyRules::kDestination || key.function == QJKeyRules::kPresetDestination ||
                           key.function == QJKeyRules::kCombo;
    if (!keepsType)
    {
        key.function = QJKeyRules::kDestination;
        key.attributes.word3 = QJKeyRules::kDestination;
        key.secondDeviceName.clear();
    }
    key.deviceKey = deviceKey;
    key.deviceName = name;
    key.word4 = kDestinationLabel;
}

// A group key shows the device's group, by id and name.
void QJKeyAssigner::WriteGroup(CCfgControls& key, bool sources, const std::string& name) const
{
    // The key stores the group's id in place of a device key, so the dropped device itself can't
    // be read back from it.
    const Group group = GroupOf(controller_, sources, name);
    key.deviceKey = group.id;
    key.deviceName = group.name;
    key.secondDeviceName.clear();
    key.word4 = kGroupLabel;
}

QJKeyAssigner::Result QJKeyAssigner::Drop(CCfgPartition& partition, int row, const std::vector<std::string>& names,
                                          bool sources) const
{
    const CCfgControls* key = row >= 1 ? partition.Control(row - 1) : nullptr;
    const int kind = sources ? QJKeyRules::kSource : QJKeyRules::kDestination;
    // The first key decides for the whole drop: if it refuses, one message appears and no name is
    // written.
    if (key == nullptr || !QJKeyRules::IsCompatible(*key, kind))
    {
        ShowMessageBox(sources ? "Button Function not compatible with source"
                               : "Button Function not compatible with destinations");
        return {false, row};
    }
    // Starts at the drop row, so an empty list of names returns that row with nothing written.
    Result result{false, row};
    for (const std::string& name : names)
    {
        // Names left over when no compatible row remains are discarded. Example: three names
        // dropped on row 3, with row 4 incompatible, go to rows 3, 5 and 6.
        if (result.nextRow < 1)
            break;
        const Result step = Assign(partition, result.nextRow, name, true, sources);
        result = {result.written || step.written, step.nextRow, step.written ? step.lastRow : result.lastRow};
    }
    return result;
}
