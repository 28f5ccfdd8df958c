#pragma once

#include "FenDeviceKind.h"

#include <string>
#include <vector>

class CActiveDeviceList;

// What the master-control dialog lists under "Chassis" and "Panels": the
// on-line master-control devices of the active-device list, then the devices
// configured before (their configurator files in the data-store folder),
// then "New Chassis" / "New Panel". An item's data tells which it is.
class MasterControlTree
{
public:
    static constexpr int kGroupData = -1;
    static constexpr int kNewData = -2;
    static constexpr int kConfiguredData = -3;
    static constexpr int kMasterControlFamily = 2;
    static constexpr int kChassisType = 3;
    static constexpr int kPanelType = 2;
    static constexpr const char* kRootText = "Master Control Devices";
    static constexpr const char* kChassisText = "Chassis";
    static constexpr const char* kPanelsText = "Panels";
    static constexpr const char* kChassisFileExtension = ".confgx";
    static constexpr const char* kPanelFileExtension = ".conffen";

    struct Item
    {
        std::string text;
        // Index in the active-device list, or one of the k...Data values.
        int data;
    };

    struct Groups
    {
        std::vector<Item> chassis;
        std::vector<Item> panels;
    };

    // The detail fields of a selected item, in the dialog's order.
    struct Details
    {
        std::string name;
        std::string family;
        std::string address;
        std::string port;
        std::string model;
        std::string type;
        std::string lomaId;
    };

    static Groups Build(const CActiveDeviceList& devices, const std::string& storeFolder);
    static std::string NewItemText(FenDeviceKind kind);

    // An item's text is "name( model )": the name is the text before the
    // first "(", the model the rest without ")"; no "(" gives no model.
    static std::string NameOf(const std::string& text);
    static std::string ModelOf(const std::string& text);
    // Whether an item of either group splits into this name and model.
    static bool Holds(const Groups& groups, const std::string& name, const std::string& model);

    static Details DetailsOf(const Item& item, const CActiveDeviceList& devices);

private:
    static void AddOnLine(const CActiveDeviceList& devices, Groups& groups);
    static void AddConfigured(const std::string& storeFolder, FenDeviceKind kind, Groups& groups);
};
