/*
 * Builds the three levels of the active devices pane from a flat device list. Both layouts walk
 * the list once, find or create the group and model for an entry, add the device unless an equal
 * one is there already, and sort at the end. Devices refer back to the list by index, so a result
 * is good only as long as that list keeps its order. The remaining functions answer questions
 * about item texts, model names and node ids without using the tree.
 */
#include "ActiveDevicesTree.h"

#include "CVarcApp.h"

#include <algorithm>
#include <strings.h>

namespace
{

constexpr int kRouterFamily = 1;
constexpr const char* kSimulatorNames[] = {"ZEBQJ_#059", "ZEBQJ_SIMULATOR_#059", "ZEBQJ_SIMULATOR_#220"};
constexpr const char* kKorModels[] = {"KOR-32", "KOR-XY/16", "KOR-2", "KOR-SX/16", "KOR-MX/16", "KOR-64/8", "KOR-SD16"};
constexpr const char* kZebModels[] = {
    "ZEB-XY",   "ZEB-MX",  "ZEB-SX",   "ZEB-16",  "ZEB-32",  "ZEB-36",  "ZEB-36-2", "ZEB-48",   "ZEB-64",
    "ZEB-2",    "ZEB-72",  "ZEB-72-2", "ZEB-80",  "ZEB-96",  "ZEB-112", "ZEB-128",  "ZEB-144",  "ZEB-160",
    "ZEB-176",  "ZEB-192", "ZEB-208",  "ZEB-224", "ZEB-240", "ZEB-256", "ZEB-UMD",  "ZEB-QJ32", "ZEB-QJ80",
    "ZEB-QJ16", "ZEBMMA",  "ZEBMMB",   "ZEBDTA",  "ZEBDTB",  "ZEB-1",   "ZEB-GPIO",
};
constexpr const char* kDymModels[] = {"DYM-16160", "DYM-1605", "DYM-30", "DYM-1602", "DYM-260", "DYM-1610",
                                      "DYM-1600",  "DYMD",     "BE-4",   "DYM-1910", "DYM-40"};

template <std::size_t N>
bool Contains(const char* const (&list)[N], const std::string& text)
{
    return std::any_of(std::begin(list), std::end(list), [&text](const char* entry) { return text == entry; });
}

// Texts that differ only in case count as equal here, so the stable sorts leave them in the order
// of the list.
bool TreeOrder(const std::string& left, const std::string& right)
{
    return strcasecmp(left.c_str(), right.c_str()) < 0;
}

// Model items are compared without their spaces, so "ZEB 16" and "ZEB16" share one item.
std::string WithoutSpaces(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// Types 4 and 5 have this meaning only within the router family; an entry of another family with
// the same type number keeps its plain name.
bool IsKorOrDymPanel(const CDeviceRecord& entry)
{
    return entry.family == kRouterFamily && (entry.type == 4 || entry.type == 5);
}

} // namespace

// The reference points into the nested vectors: adding another group, or another model to the same
// group, may move them and leave it dangling.
ActiveDevicesTree::Model& ActiveDevicesTree::FindOrAddModel(std::vector<Group>& groups, const CDeviceRecord& entry)
{
    const std::string title = CVarcApp::GetFamilyName(entry.family);
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.text == title; });
    // The insertion may reallocate the vector, so the iterator is taken anew from its result.
    if (group == groups.end())
        group = groups.insert(groups.end(), Group{title, {}});
    const std::string model = WithoutSpaces(entry.model);
    auto found =
        std::find_if(group->models.begin(), group->models.end(), [&](const Model& m) { return m.text == model; });
    if (found == group->models.end())
        found = group->models.insert(group->models.end(), Model{model, {}});
    return *found;
}

ActiveDevicesTree::Device& ActiveDevicesTree::AddDevice(std::vector<Group>& groups, const CActiveDeviceList& list,
                                                        int index, const std::string& text)
{
    Model& model = FindOrAddModel(groups, list.At(index));
    model.devices.push_back(Device{text, index, list.At(index).type == 2 ? kPanelImage : kDeviceImage});
    return model.devices.back();
}

std::vector<ActiveDevicesTree::Group> ActiveDevicesTree::FromDiscovery(const CActiveDeviceList& list)
{
    std::vector<Group> groups;
    for (int index = 0; index < list.Count(); ++index)
    {
        const CDeviceRecord& entry = list.At(index);
        if (entry.family != kRouterFamily)
            continue;
        // This creates the group and model if needed, so the lookup inside AddDevice finds them
        // again and inserts neither. The reference therefore stays good over that call.
        const Model& model = FindOrAddModel(groups, entry);
        const bool listed = std::any_of(model.devices.begin(), model.devices.end(),
                                        [&](const Device& device)
                                        {
                                            // A device item holds only its text and index, so
                                            // address and port are read back from the list. One
                                            // name at two ports gives two items; an exact repeat
                                            // gives one.
                                            const CDeviceRecord& shown = list.At(device.index);
                                            return device.text == entry.name && shown.ipAddress == entry.ipAddress &&
                                                   shown.configPort == entry.configPort;
                                        });
        if (!listed)
            AddDevice(groups, list, index, entry.name);
    }
    Sort(groups);
    return groups;
}

std::vector<ActiveDevicesTree::Group> ActiveDevicesTree::FromNameService(const CActiveDeviceList& list)
{
    std::vector<Group> groups;
    for (int index = 0; index < list.Count(); ++index)
    {
        const CDeviceRecord& entry = list.At(index);
        if (Contains(kSimulatorNames, entry.name))
            continue;
        // The duplicate check below compares this finished text within one model, not the bare
        // name. The first entry with a given text stays, and its index is the one the item
        // carries.
        const std::string text =
            IsKorOrDymPanel(entry) ? FormatNameAndNumber(entry.name, static_cast<unsigned>(entry.nodeId)) : entry.name;
        const Model& model = FindOrAddModel(groups, entry);
        const bool listed = std::any_of(model.devices.begin(), model.devices.end(),
                                        [&text](const Device& device) { return device.text == text; });
        if (!listed)
            AddDevice(groups, list, index, text);
    }
    Sort(groups);
    return groups;
}

// Must run after the last device is added. Items move as a whole, so each device keeps its list
// index wherever it ends up.
void ActiveDevicesTree::Sort(std::vector<Group>& groups)
{
    for (Group& group : groups)
    {
        std::stable_sort(group.models.begin(), group.models.end(),
                         [](const Model& left, const Model& right) { return TreeOrder(left.text, right.text); });
        for (Model& model : group.models)
            std::stable_sort(model.devices.begin(), model.devices.end(),
                             [](const Device& left, const Device& right) { return TreeOrder(left.text, right.text); });
    }
}

std::string ActiveDevicesTree::DeviceName(const std::string& itemText)
{
    // "Panel A (12)" gives "Panel A". Without " (" find returns npos, and substr then keeps the
    // whole text.
    return itemText.substr(0, itemText.find(" ("));
}

// The match is exact, including case, and the table entries have no spaces, as the tree's model
// texts have none. The capital "ZEB" is the answer for a model in none of the tables, distinct
// from the "zeb" of a listed one.
std::string ActiveDevicesTree::ModelFamilyWord(const std::string& model)
{
    if (Contains(kKorModels, model))
        return "kor";
    if (Contains(kZebModels, model))
        return "zeb";
    if (Contains(kDymModels, model))
        return "dym";
    return "ZEB";
}

bool ActiveDevicesTree::IsControllerModel(const std::string& model)
{
    return model == "PRE-DEFINED" || model == "JR4-REV-02";
}

bool ActiveDevicesTree::IsNodeIdDuplicated(const CActiveDeviceList& list, int index)
{
    for (int other = 0; other < list.Count(); ++other)
    {
        // The entry itself is skipped, as it would match its own node id.
        if (other != index && list.GetNodeId(other) == list.GetNodeId(index))
            return !IsControllerModel(list.GetModel(other));
    }
    return false;
}
