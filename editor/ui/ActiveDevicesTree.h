#pragma once

#include "CActiveDeviceList.h"

#include <string>
#include <vector>

// What the active devices pane shows, without a window: group items by
// device family, model items under them and device items under those, each
// device item carrying its index in the list it was built from. Children
// are sorted as the tree sorts them (without regard to case); groups stay
// in the order met.
class ActiveDevicesTree
{
public:
    static constexpr int kGroupImage = 0;
    static constexpr int kDeviceImage = 3;
    static constexpr int kPanelImage = 9;

    struct Device
    {
        std::string text;
        int index = -1;
        int image = kDeviceImage;
    };
    struct Model
    {
        std::string text;
        std::vector<Device> devices;
    };
    struct Group
    {
        std::string text;
        std::vector<Model> models;
    };

    // The discovery layout: router-family devices only; devices of the same
    // name at another address or port are listed apart.
    static std::vector<Group> FromDiscovery(const CActiveDeviceList& list);
    // The name-service layout: every family; KOR and DYM panels of the
    // router family show their node id; the simulator entries are left out.
    static std::vector<Group> FromNameService(const CActiveDeviceList& list);

    // The item text cut before its first " (": the device name.
    static std::string DeviceName(const std::string& itemText);
    // The word a panel rename sends for the model: "kor", "zeb", "dym" or "ZEB".
    static std::string ModelFamilyWord(const std::string& model);
    static bool IsControllerModel(const std::string& model);
    // The first other entry with the entry's node id is no controller.
    static bool IsNodeIdDuplicated(const CActiveDeviceList& list, int index);

private:
    static Device& AddDevice(std::vector<Group>& groups, const CActiveDeviceList& list, int index,
                             const std::string& text);
    static Model& FindOrAddModel(std::vector<Group>& groups, const CDeviceRecord& entry);
    static void Sort(std::vector<Group>& groups);
};
