#include "CConfNameFormatter.h"
#include "CJR4Editor.h"
#include "CPanelLineReader.h"
#include "DevicesByGroupName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace
{

using Answers = std::vector<std::vector<const CSrcDestDeviceDef*>>;

// The name a device lists under, found the plain way for every device.
std::string ListedName(const CJR4Editor& model, const CSrcDestDeviceDef& device)
{
    if (device.group == -1)
    {
        std::string stripped = device.longName;
        CConfNameFormatter().StripNumberSuffix(stripped);
        return CPanelLineReader::Trim(stripped);
    }
    GroupName record;
    return model.GetGroupName(device.group, record, 0) != 0 ? record.name : device.longName;
}

// The devices of each name asked for: a walk by keys that looks every
// device's name up and keeps the first most of each name.
Answers PlainAnswers(const CJR4Editor& model, const CSrcDestDeviceList& list, const std::vector<std::string>& groups,
                     size_t most)
{
    Answers answers(groups.size());
    for (int key = list.GetNextUsedKey(-1); key != -1; key = list.GetNextUsedKey(key))
    {
        const CSrcDestDeviceDef* device = list.GetDeviceByKey(key);
        const std::string name = ListedName(model, *device);
        for (size_t asked = 0; asked < groups.size(); ++asked)
        {
            if (groups[asked] == name && answers[asked].size() < most)
                answers[asked].push_back(device);
        }
    }
    return answers;
}

Answers GroupedAnswers(const CJR4Editor& model, const CSrcDestDeviceList& list, const std::vector<std::string>& groups,
                       size_t most)
{
    const DevicesByGroupName byGroup(model, list, groups, most);
    Answers answers;
    for (size_t asked = 0; asked < groups.size(); ++asked)
        answers.emplace_back(byGroup.Of(asked).begin(), byGroup.Of(asked).end());
    return answers;
}

} // namespace

// Grouping by the group table gives the devices of a look-up of every
// device's name, over random edits: groups renamed, one name in several
// group numbers (one past the indexed numbers), numbers the table does not
// know, devices without a group whose names give a group's name, repeated
// keys, devices freed; names asked for twice, blank (an empty keypad unit)
// or held by no device; at most one, three or all of each.
TEST(DevicesByGroupName, GivesTheDevicesALookUpOfEveryDeviceGives)
{
    const std::vector<std::string> names = {"CAM", "VTR", "STUDIO", "SAT", "X", "CAM   01", "ODD 7", ""};
    const std::vector<std::string> deviceNames = {"CAM   01", "CAM   02", "VTR 1", "SAT    3", "STUDIO",
                                                  "ODD 7",    "  7",      "X",     "CAM"};
    const std::vector<int> tableIds = {0, 1, 2, 3, 4, 5000};
    std::mt19937 random(52);
    const auto pick = [&random](size_t below)
    {
        return static_cast<size_t>(random() % below);
    };
    CJR4Editor model;
    for (const int id : tableIds)
    {
        GroupName group{id, names[pick(names.size() - 1)], 3};
        model.AddGroup(group);
    }
    CSrcDestDeviceList& list = model.Sources();
    const std::vector<int> groupsOfDevices = {-1, 0, 1, 2, 3, 4, 5000, 99};
    for (int step = 0; step < 1500; ++step)
    {
        switch (pick(6))
        {
        case 0:
        case 1:
        {
            CSrcDestDeviceDef device;
            device.key = static_cast<int>(pick(60)) - 1;
            device.inUse = 1;
            device.longName = deviceNames[pick(deviceNames.size())];
            device.group = groupsOfDevices[pick(groupsOfDevices.size())];
            list.AddDevice(device);
            break;
        }
        case 2:
            if (SrcDestDeviceEdit device = list.GetDeviceAt(static_cast<int>(pick(60))); device != nullptr)
                device->group = groupsOfDevices[pick(groupsOfDevices.size())];
            break;
        case 3:
            model.Groups().Table(CJR4GroupTables::kGroupTable).FindById(tableIds[pick(tableIds.size())])->name =
                names[pick(names.size() - 1)];
            break;
        case 4:
            if (SrcDestDeviceEdit device = list.GetDeviceAt(static_cast<int>(pick(60))); device != nullptr)
                device->inUse = 0;
            break;
        default:
            break;
        }
        std::vector<std::string> asked;
        for (size_t count = pick(12); count > 0; --count)
            asked.push_back(names[pick(names.size())]);
        const size_t most = std::vector<size_t>{1, 3, SIZE_MAX}[pick(3)];
        ASSERT_EQ(GroupedAnswers(model, list, asked, most), PlainAnswers(model, list, asked, most))
            << "step " << step << " most " << most << " asked " << ::testing::PrintToString(asked);
    }
}

TEST(DevicesByGroupName, ADeviceWithoutAGroupListsUnderItsNameWithoutTheNumber)
{
    EXPECT_EQ(DevicesByGroupName::UngroupedName("SAT    3"), "SAT");
    EXPECT_EQ(DevicesByGroupName::UngroupedName("  7"), "");
    EXPECT_EQ(DevicesByGroupName::UngroupedName("STUDIO"), "STUDIO");
}
