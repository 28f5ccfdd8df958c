/*
 * Builds the chassis and panel lists of the master-control dialog and splits an item's text back
 * into name and model. Build adds the on-line devices first, because AddConfigured checks the
 * files it finds against the items already listed, and puts the "New" entries last. Each item's
 * data is either an index into the active-device list or a negative marker, and DetailsOf relies
 * on it. The device list must therefore stay unchanged between Build and DetailsOf, or an index
 * may point to another device.
 */
#include "MasterControlTree.h"

#include "CActiveDeviceList.h"
#include "PathMapping.h"

#include <algorithm>
#include <filesystem>
#include <strings.h>

namespace
{

constexpr const char* kWhiteSpace = " \t\r\n";

std::string TrimmedRight(const std::string& text)
{
    const size_t last = text.find_last_not_of(kWhiteSpace);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(kWhiteSpace);
    return first == std::string::npos ? std::string() : TrimmedRight(text.substr(first));
}

// Case is ignored, so "UNIT.CONFGX" counts as a chassis file.
bool HasExtension(const std::filesystem::path& file, const char* extension)
{
    return strcasecmp(file.extension().string().c_str(), extension) == 0;
}

// The base names of the folder's files with the extension, in name order.
std::vector<std::string> BaseNamesWithExtension(const std::string& folder, const char* extension)
{
    std::vector<std::string> names;
    std::error_code error;
    // With the error code overload, a folder that cannot be opened gives an empty range and so no
    // names, instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(ResolvePath(folder), error))
        if (entry.is_regular_file(error) && HasExtension(entry.path(), extension))
            names.push_back(entry.path().stem().string());
    // The directory iterator delivers files in no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

// Compares the parts split from the text, not the text itself, so spacing around the model does
// not matter. Case does.
bool GroupHolds(const std::vector<MasterControlTree::Item>& group, const std::string& name, const std::string& model)
{
    return std::any_of(group.begin(), group.end(),
                       [&](const MasterControlTree::Item& item) {
                           return MasterControlTree::NameOf(item.text) == name &&
                                  MasterControlTree::ModelOf(item.text) == model;
                       });
}

} // namespace

MasterControlTree::Groups MasterControlTree::Build(const CActiveDeviceList& devices, const std::string& storeFolder)
{
    Groups groups;
    AddOnLine(devices, groups);
    AddConfigured(storeFolder, FenDeviceKind::Chassis, groups);
    AddConfigured(storeFolder, FenDeviceKind::Panel, groups);
    groups.chassis.push_back({NewItemText(FenDeviceKind::Chassis), kNewData});
    groups.panels.push_back({NewItemText(FenDeviceKind::Panel), kNewData});
    return groups;
}

std::string MasterControlTree::NewItemText(FenDeviceKind kind)
{
    return kind == FenDeviceKind::Chassis ? "New Chassis" : "New Panel";
}

void MasterControlTree::AddOnLine(const CActiveDeviceList& devices, Groups& groups)
{
    for (int index = 0; index < devices.Count(); ++index)
    {
        if (devices.GetFamily(index) != kMasterControlFamily)
            continue;
        // NameOf and ModelOf depend on this layout. An empty model gives "Unit(  )", which splits
        // into "Unit" and an empty model.
        const std::string text = devices.GetName(index) + "( " + devices.GetModel(index) + " )";
        if (devices.GetTypeAt(index) == kChassisType)
            groups.chassis.push_back({text, index});
        else if (devices.GetTypeAt(index) == kPanelType)
            groups.panels.push_back({text, index});
    }
}

// A file is left out when an item without a model already shows its name:
// the same device configured earlier, or on line without a model.
void MasterControlTree::AddConfigured(const std::string& storeFolder, FenDeviceKind kind, Groups& groups)
{
    const bool chassis = kind == FenDeviceKind::Chassis;
    std::vector<Item>& group = chassis ? groups.chassis : groups.panels;
    // Holds searches both groups, so a chassis file "Unit" also keeps a panel file "Unit" out, as
    // chassis are added first. An on-line "Unit( X )" has a model and does not hide the file.
    for (const std::string& name :
         BaseNamesWithExtension(storeFolder, chassis ? kChassisFileExtension : kPanelFileExtension))
        if (!Holds(groups, name, std::string()))
            group.push_back({name, kConfiguredData});
}

std::string MasterControlTree::NameOf(const std::string& text)
{
    // Without a "(" find returns npos, and substr then takes the whole text.
    return TrimmedRight(text.substr(0, text.find('(')));
}

std::string MasterControlTree::ModelOf(const std::string& text)
{
    const size_t open = text.find('(');
    if (open == std::string::npos)
        return std::string();
    std::string model = text.substr(open + 1);
    // Removes every ")", not just the last one, before the surrounding blanks are trimmed.
    model.erase(std::remove(model.begin(), model.end(), ')'), model.end());
    return Trimmed(model);
}

bool MasterControlTree::Holds(const Groups& groups, const std::string& name, const std::string& model)
{
    return GroupHolds(groups.chassis, name, model) || GroupHolds(groups.panels, name, model);
}

MasterControlTree::Details MasterControlTree::DetailsOf(const Item& item, const CActiveDeviceList& devices)
{
    // This marker is negative too, so it has to be handled before the range check, which returns
    // blank details for group and "New" items and for stale indexes past the end.
    if (item.data == kConfiguredData)
        return {NameOf(item.text), "", "", "", ModelOf(item.text), "", ""};
    if (item.data < 0 || item.data >= devices.Count())
        return {};
    const int index = item.data;
    return {devices.GetName(index),
            "Master Control",
            devices.GetIpAddress(index),
            std::to_string(devices.GetConfigPort(index)),
            devices.GetModel(index),
            std::to_string(devices.GetTypeAt(index)),
            std::to_string(devices.GetNodeId(index))};
}
