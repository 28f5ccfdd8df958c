/*
 * Finds device names that lead to the same transfer file by comparing what CVarcDoc::ConfFileName
 * gives for each. A single name is checked by walking the store until another device with the same
 * file turns up, and that device is named in the refusal. A whole run is checked by grouping the
 * store's names by file, then dropping the devices that are not active. An empty string stands for
 * "nothing to refuse" in all the results.
 */
#include "TransferFileNames.h"

#include "CQvlDataStore.h"
#include "CVarcDoc.h"
#include "CVarcEditor.h"
#include "Format.h"
#include "Joined.h"
#include "MessageBox.h"

#include <algorithm>
#include <unordered_map>

namespace
{

// The devices a run over the installation sends: every catalogued device
// but unfinished edits.
std::vector<std::string> RunDevices(const CQvlDataStore& store)
{
    std::vector<std::string> names;
    std::string name;
    // The walk starts at -1, hands each returned index back in and ends on a negative one; name is
    // overwritten by each call.
    for (int index = store.GetNextDevice(-1, name); index >= 0; index = store.GetNextDevice(index, name))
        if (!CVarcEditor::IsStoreKey(name))
            names.push_back(name);
    return names;
}

} // namespace

std::string TransferFileNames::SharedWith(const CQvlDataStore& store, const std::string& name,
                                          const std::string& ownName)
{
    const std::string file = CVarcDoc::ConfFileName(name);
    std::string other;
    // ownName is compared exactly, so a device being renamed does not clash with itself. With an
    // empty ownName a stored device of the very same name counts as a clash too.
    for (int index = store.GetNextDevice(-1, other); index >= 0; index = store.GetNextDevice(index, other))
        if (other != ownName && CVarcDoc::ConfFileName(other) == file)
            return other;
    return std::string();
}

std::string TransferFileNames::NameRefusal(const CQvlDataStore& store, const std::string& name,
                                           const std::string& ownName)
{
    const std::string other = SharedWith(store, name, ownName);
    if (other.empty())
        return std::string();
    return Format("%s cannot be used: its transfer file %s is that of the device %s. Names that differ only in letter "
                  "case or in characters other than letters, digits and \"_\" share one transfer file.",
                  name.c_str(), CVarcDoc::ConfFileName(name).c_str(), other.c_str());
}

bool TransferFileNames::Refuses(const CQvlDataStore& store, const std::string& name, const std::string& ownName)
{
    const std::string refusal = NameRefusal(store, name, ownName);
    if (!refusal.empty())
        ShowMessageBox(refusal, MB_OK);
    return !refusal.empty();
}

std::vector<std::vector<std::string>> TransferFileNames::SharingGroups(const std::vector<std::string>& names)
{
    std::vector<std::vector<std::string>> groups;
    std::unordered_map<std::string, std::size_t> groupOfFile;
    for (const std::string& name : names)
    {
        // The size of groups is the index a new group will get; for a file already seen,
        // try_emplace keeps the earlier index. "KP-1", "X", "kp.1" give the groups {KP-1, kp.1}
        // and {X}, and the second is dropped below.
        const auto [entry, added] = groupOfFile.try_emplace(CVarcDoc::ConfFileName(name), groups.size());
        if (added)
            groups.emplace_back();
        groups[entry->second].push_back(name);
    }
    // Erased only after the loop, because groupOfFile holds positions in groups that an earlier
    // erase would shift.
    std::erase_if(groups, [](const std::vector<std::string>& group) { return group.size() < 2; });
    return groups;
}

std::string TransferFileNames::RunRefusal(CQvlDataStore& store)
{
    std::string refusal;
    for (std::vector<std::string> group : SharingGroups(RunDevices(store)))
    {
        // Any answer but 1 counts as not active. The group is a copy, so three sharing names with
        // one active device shrink to one and cause no refusal.
        std::erase_if(group, [&store](const std::string& name) { return store.IsDeviceActive(name) != 1; });
        if (group.size() > 1)
            refusal += Format("The devices %s share the transfer file %s.\n", Joined(group).c_str(),
                              CVarcDoc::ConfFileName(group.front()).c_str());
    }
    if (refusal.empty())
        return refusal;
    return refusal + "Nothing was sent: rename all but one of each, then send again.";
}
