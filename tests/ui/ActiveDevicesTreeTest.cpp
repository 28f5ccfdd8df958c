/*
 * Checks how a flat list of active devices becomes a tree of groups, models and devices, in the
 * two layouts FromDiscovery and FromNameService. Lines flattens a tree to indented strings, so one
 * comparison covers nesting, order, list index and image together. Both layouts are fed the same
 * SampleList, which makes their differences visible side by side. The last test covers the helpers
 * that work on item texts, model names and node ids.
 */
#include "ActiveDevicesTree.h"

#include <gtest/gtest.h>

namespace
{

void Add(CActiveDeviceList& list, const std::string& name, const std::string& model, int family, int type,
         int nodeId = 0, const std::string& ip = "127.0.0.2", int port = 6000)
{
    list.AddDevice(name, ip, nodeId, port, 5590, type, 1, family, 0, model, 0);
}

// group/model/device lines, children indented.
std::vector<std::string> Lines(const std::vector<ActiveDevicesTree::Group>& groups)
{
    // A device line such as "    KOR A #2 i3" means index 2 in the source list and image 3.
    std::vector<std::string> lines;
    for (const auto& group : groups)
    {
        lines.push_back(group.text);
        for (const auto& model : group.models)
        {
            lines.push_back("  " + model.text);
            for (const auto& device : model.devices)
                lines.push_back("    " + device.text + " #" + std::to_string(device.index) + " i" +
                                std::to_string(device.image));
        }
    }
    return lines;
}

// The order of the calls fixes the indexes the tests expect: JR4 is 0, kor b 1, the two KOR A 2
// and 3, MC1 4, the simulator 5 and P2 6. A device put in between shifts those after it.
CActiveDeviceList SampleList()
{
    CActiveDeviceList list;
    Add(list, "JR4", "JR4-REV-02", 1, 1);
    Add(list, "kor b", "KOR-32", 1, 4, 12);
    Add(list, "KOR A", "KOR-32", 1, 4, 11);
    Add(list, "KOR A", "KOR-32", 1, 4, 13, "127.0.0.3");
    Add(list, "MC1", "MC 100", 2, 2);
    Add(list, "ZEBQJ_SIMULATOR_#220", "ZEB-QJ32", 1, 2);
    Add(list, "P2", "ZEB-32", 1, 2, 12);
    return list;
}

} // namespace

TEST(ActiveDevicesTree, DiscoveryLayoutShowsRouterDevicesByModel)
{
    // Devices are sorted by name under their model, not kept in list order: KOR A with indexes 2
    // and 3 comes before kor b with index 1. MC1, the one device of family 2, is absent.
    const std::vector<std::string> expected = {
        "Active Devices on Local Network",
        "  JR4-REV-02",
        "    JR4 #0 i3",
        "  KOR-32",
        "    KOR A #2 i3",
        "    KOR A #3 i3",
        "    kor b #1 i3",
        "  ZEB-32",
        "    P2 #6 i9",
        "  ZEB-QJ32",
        "    ZEBQJ_SIMULATOR_#220 #5 i9",
    };
    EXPECT_EQ(Lines(ActiveDevicesTree::FromDiscovery(SampleList())), expected);
}

TEST(ActiveDevicesTree, NameServiceLayoutShowsEveryFamilyAndNodeIdsOfKorPanels)
{
    // Here MC1 gets a group of its own and its model loses the space. The simulator at index 5 is
    // gone, and P2 shows no node id although it has one.
    const std::vector<std::string> expected = {
        "Active Devices on Local Network",
        "  JR4-REV-02",
        "    JR4 #0 i3",
        "  KOR-32",
        "    KOR A (11) #2 i3",
        "    KOR A (13) #3 i3",
        "    kor b (12) #1 i3",
        "  ZEB-32",
        "    P2 #6 i9",
        "Master Devices",
        "  MC100",
        "    MC1 #4 i9",
    };
    EXPECT_EQ(Lines(ActiveDevicesTree::FromNameService(SampleList())), expected);

    // Two devices with the same name and model give one line, with the index of the first, even at
    // different addresses. The two ZEB-QJ32 entries give no line and leave no empty model heading.
    CActiveDeviceList twice;
    Add(twice, "P2", "ZEB-32", 1, 2, 1, "127.0.0.2");
    Add(twice, "P2", "ZEB-32", 1, 2, 2, "127.0.0.3");
    Add(twice, "ZEBQJ_#059", "ZEB-QJ32", 1, 2);
    Add(twice, "ZEBQJ_SIMULATOR_#059", "ZEB-QJ32", 1, 2);
    EXPECT_EQ(Lines(ActiveDevicesTree::FromNameService(twice)),
              (std::vector<std::string>{"Active Devices on Local Network", "  ZEB-32", "    P2 #0 i9"}));
}

TEST(ActiveDevicesTree, ItemTextsModelWordsAndNodeIds)
{
    EXPECT_EQ(ActiveDevicesTree::DeviceName("KOR A (11)"), "KOR A");
    EXPECT_EQ(ActiveDevicesTree::DeviceName("P2"), "P2");
    // A model outside the known families, or an empty one, gives the upper-case "ZEB", which
    // differs from the "zeb" of the real ZEB models.
    const std::pair<const char*, const char*> words[] = {
        {"KOR-SD16", "kor"}, {"KOR-64/8", "kor"}, {"ZEB-256", "zeb"},    {"ZEB-GPIO", "zeb"},
        {"DYM-40", "dym"},   {"BE-4", "dym"},     {"JR4-REV-02", "ZEB"}, {"", "ZEB"},
    };
    for (const auto& [model, word] : words)
        EXPECT_EQ(ActiveDevicesTree::ModelFamilyWord(model), word) << model;

    // The second argument is a list index, not a node id. Index 1 has node 12, as P2 at index 6
    // has; index 2 has node 11 alone. Index 4 has node 0, which JR4 at index 0 has before it.
    CActiveDeviceList list = SampleList();
    EXPECT_TRUE(ActiveDevicesTree::IsNodeIdDuplicated(list, 1)) << "P2 shares node 12";
    EXPECT_FALSE(ActiveDevicesTree::IsNodeIdDuplicated(list, 2));
    EXPECT_FALSE(ActiveDevicesTree::IsNodeIdDuplicated(list, 4)) << "node 0 is first shared with the controller";
}
