/*
 * Keeps the rules of pairing two devices and works straight on the caller's LinkDeviceFields
 * through a reference, so each change is in the caller's data at once. The constructor brings the
 * pair into primary-secondary order, choosing, clearing and exchanging act on that order, and
 * Accept or Cancel sets the role the caller reads. The name found first at construction stays in
 * ownName_ and tells later on which side the edited device stands.
 */
#include "CLinkDeviceChoice.h"

#include "CDeviceLinkMap.h"
#include "CDeviceListModel.h"
#include "CJR4Editor.h"
#include "Format.h"
#include "MessageBox.h"

#include <strings.h>
#include <utility>

namespace
{
constexpr const char* kBlank = "<BLANK>";
} // namespace

// ownName_ is copied in the initialiser list, before the body may exchange the names; taken later
// it would hold the other device when the role is 0. Role 0 has the edited device as secondary,
// role 1 as primary; with another role there is no partner.
CLinkDeviceChoice::CLinkDeviceChoice(LinkDeviceFields& fields) : fields_(fields), ownName_(fields.firstName)
{
    if (fields_.role == 0)
    {
        std::swap(fields_.firstName, fields_.secondName);
        std::swap(fields_.firstIndex, fields_.secondIndex);
    }
    else if (fields_.role != 1)
    {
        fields_.secondName.clear();
        fields_.secondIndex = -1;
    }
}

const CDeviceLinkMap* CLinkDeviceChoice::LinkMap() const
{
    if (!fields_.model)
        return nullptr;
    return fields_.listType == LinkDeviceFields::kSources ? &fields_.model->SourceLinks() : &fields_.model->DestLinks();
}

std::vector<CLinkDeviceChoice::Entry> CLinkDeviceChoice::Groups() const
{
    std::vector<Entry> groups{{kBlank, -1}};
    if (fields_.model)
        for (const GroupName& group : fields_.model->Groups().Table(0).Records())
            if (!group.name.empty())
                groups.push_back({group.name, group.id});
    return groups;
}

std::vector<CLinkDeviceChoice::Entry> CLinkDeviceChoice::DevicesOfGroup(int groupId) const
{
    std::vector<Entry> devices{{kBlank, -1}};
    if (fields_.list)
        for (const devEntry& entry : fields_.list->Entries())
            if (entry.row != -1 && entry.group8 == groupId)
                devices.push_back({entry.name8, entry.index});
    return devices;
}

// The first refusal that applies wins and leaves the fields untouched. Without a model LinkMap()
// is null and the check for a device in use is passed over.
bool CLinkDeviceChoice::ChooseDevice(const std::string& name, int index)
{
    const char* refusal = nullptr;
    if (!fields_.secondName.empty())
        refusal = "Please Clear Present Device Link\nbefore establishing a New Link.";
    else if (name == fields_.firstName)
        refusal = "Can not link device to itself.\nPlease make a different selection.";
    else if (LinkMap() && LinkMap()->Find(index))
        refusal = "The Secondary device you chose is already in use\nPlease make a different selection.";
    if (refusal)
    {
        ShowMessageBox(refusal);
        return false;
    }
    fields_.secondName = name;
    fields_.secondIndex = index;
    return true;
}

bool CLinkDeviceChoice::Clear()
{
    // An exchange may have put the edited device into the secondary box; the names are compared
    // without regard to case.
    if (strcasecmp(fields_.secondName.c_str(), ownName_.c_str()) == 0 && !ownName_.empty())
    {
        ShowMessageBox(
            Format("You can not delete device: %s. This Device is the one being edited", fields_.secondName.c_str()));
        return false;
    }
    // Only a link found in the map goes into the clear queue, linkToId before masterId; a pair
    // chosen just now is simply blanked.
    if (const DeviceLinkRecord* link = LinkMap() ? LinkMap()->Find(fields_.firstIndex) : nullptr)
    {
        fields_.clearQueue.push_back(link->linkToId);
        fields_.clearQueue.push_back(link->masterId);
        fields_.clearFlag = 1;
    }
    fields_.secondName.clear();
    fields_.secondIndex = -1;
    fields_.role = -1;
    return true;
}

bool CLinkDeviceChoice::Swap()
{
    if (fields_.secondName.empty())
    {
        ShowMessageBox("Primary device can not be blank");
        return false;
    }
    std::swap(fields_.firstName, fields_.secondName);
    std::swap(fields_.firstIndex, fields_.secondIndex);
    // 1 - role exchanges 0 and 1; a role of -1 has to be left alone, or it would become 2.
    if (fields_.role == 0 || fields_.role == 1)
        fields_.role = 1 - fields_.role;
    return true;
}

void CLinkDeviceChoice::Accept()
{
    if (fields_.firstName == ownName_)
        fields_.role = 1;
    else if (fields_.secondName == ownName_)
        fields_.role = 0;
    else
        fields_.role = LinkDeviceFields::kInNeitherBox;
}

void CLinkDeviceChoice::Cancel()
{
    fields_.firstIndex = -1;
    fields_.firstName.clear();
    fields_.secondName.clear();
    fields_.secondIndex = -1;
    fields_.role = -1;
    fields_.clearFlag = 0;
}
