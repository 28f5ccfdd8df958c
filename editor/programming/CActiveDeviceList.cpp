/*
 * Keeps device records in an array of slots of which only the first count_ are in use; the rest
 * are blank spares. Records are appended without a check for duplicates and found by a search from
 * the front, so of two equal names the first is found unless a unique search is asked for. Names
 * are compared without their outer spaces, addresses and ports exactly. Index searches give -1 for
 * no match, while searches that fill a record leave it reset. Records from the settings carry
 * preDefined 1, which lets them be removed as a group.
 */
#include "CActiveDeviceList.h"

#include "CVarcSettings.h"
#include "Format.h"

#include <cstring>

namespace
{

constexpr const char* kPreDefinedModel = "PRE-DEFINED";
constexpr const char* kControllerModel = "JR4-REV-02";
// Longer names from the settings are cut to this length when they are added, so a search has to
// use the cut name.
constexpr std::size_t kPreDefinedNameLength = 20;
constexpr std::size_t kModelCompareLength = 20;

// Strips spaces only, not tabs, and gives an empty string for text made of spaces alone.
std::string TrimSpaces(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    // For "  AB " the first letter is at 2 and the last at 3, so two characters are taken.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The caller trims the wanted name once before its loop; the entry's name is trimmed here, since
// Append stores records as they come.
bool SameName(const CDeviceRecord& entry, const std::string& trimmedName)
{
    return TrimSpaces(entry.name) == trimmedName;
}

// strncmp over the given number of characters: a controller's model text
// matches by its head, so a revision suffix does not matter.
bool SameModelPrefix(const std::string& given, const char* model)
{
    return std::strncmp(given.c_str(), model, kModelCompareLength) == 0;
}

} // namespace

// Leaves blank slots ready, so the first records can be added without growing the array.
void CActiveDeviceList::Reset()
{
    entries_.assign(kInitialSlots, CDeviceRecord());
    count_ = 0;
}

void CActiveDeviceList::Assign(const CActiveDeviceList& other)
{
    // Without this test Reset would empty the list before it is copied onto itself.
    if (this == &other)
        return;
    Reset();
    entries_ = other.entries_;
    count_ = other.count_;
}

void CActiveDeviceList::AddDevice(const std::string& name, const std::string& ipAddress, int32_t nodeId,
                                  int32_t configPort, int32_t nameServicePort, int32_t type, int32_t tier,
                                  int32_t family, int32_t service, const std::string& model, int32_t preDefined)
{
    CDeviceRecord entry;
    // Name and model are stored trimmed, the address as given. The tier goes into the field kind
    // and the service into flag.
    entry.name = TrimSpaces(name);
    entry.ipAddress = ipAddress;
    entry.nodeId = nodeId;
    entry.configPort = configPort;
    entry.nameServicePort = nameServicePort;
    entry.type = type;
    entry.kind = tier;
    entry.family = family;
    entry.flag = service;
    entry.model = TrimSpaces(model);
    entry.preDefined = preDefined;
    Append(entry);
}

// The record must not be a reference into this list, because growing the array can move the slots
// before the record is copied.
void CActiveDeviceList::Append(const CDeviceRecord& entry)
{
    while (count_ >= SlotCount())
        entries_.resize(entries_.size() + kGrowth);
    entries_[static_cast<std::size_t>(count_)] = entry;
    ++count_;
}

bool CActiveDeviceList::HasEqualEntry(const CDeviceRecord& entry) const
{
    for (int index = 0; index < count_; ++index)
    {
        if (At(index) == entry)
            return true;
    }
    return false;
}

// The order of the entries does not matter. Both directions are checked because of duplicates:
// with A, A against A, B the first list is found entirely in the second, but B is not found in the
// first.
bool CActiveDeviceList::IsEqual(const CActiveDeviceList& other) const
{
    if (this == &other)
        return true;
    if (count_ != other.count_)
        return false;
    for (int index = 0; index < count_; ++index)
    {
        if (!other.HasEqualEntry(At(index)) || !HasEqualEntry(other.At(index)))
            return false;
    }
    return true;
}

void CActiveDeviceList::AppendPreDefined()
{
    AppendPreDefined(TheSettings().preConfiguredControllers.data(), CVarcSettings::kPreConfiguredControllerCount);
}

void CActiveDeviceList::AppendPreDefined(const PreConfiguredController* table, int tableSize)
{
    // The first empty name ends the table, so entries after a gap are not added.
    for (int index = 0; index < tableSize && !table[index].name.empty(); ++index)
    {
        const PreConfiguredController& controller = table[index];
        // The node ID is set to 0, and the final 1 is the mark that RemovePreDefined and the
        // pre-defined searches look for.
        AddDevice(controller.name.substr(0, kPreDefinedNameLength), controller.ip, 0, controller.portC,
                  controller.portN, controller.category, controller.tier, controller.family, controller.service,
                  controller.model, 1);
    }
}

void CActiveDeviceList::RemovePreDefined()
{
    // Going backwards, an erase only moves entries that were already looked at. The blank slot
    // added at the end keeps the number of slots unchanged while count_ falls by one.
    for (int index = count_ - 1; index >= 0; --index)
    {
        if (At(index).preDefined != 1)
            continue;
        entries_.erase(entries_.begin() + index);
        entries_.emplace_back();
        --count_;
    }
}

// An invalid index gives an empty text here and in the other text getters; the number getters give
// -1.
std::string CActiveDeviceList::GetName(int index) const
{
    return IsValid(index) ? At(index).name : std::string();
}

std::string CActiveDeviceList::GetIpAddress(int index) const
{
    return IsValid(index) ? At(index).ipAddress : std::string();
}

std::string CActiveDeviceList::GetModel(int index) const
{
    return IsValid(index) ? At(index).model : std::string();
}

int32_t CActiveDeviceList::GetConfigPort(int index) const
{
    return IsValid(index) ? At(index).configPort : -1;
}

int32_t CActiveDeviceList::GetNameServicePort(int index) const
{
    return IsValid(index) ? At(index).nameServicePort : -1;
}

int32_t CActiveDeviceList::GetNodeId(int index) const
{
    return IsValid(index) ? At(index).nodeId : -1;
}

int32_t CActiveDeviceList::GetFamily(int index) const
{
    return IsValid(index) ? At(index).family : -1;
}

int32_t CActiveDeviceList::GetTypeAt(int index) const
{
    return IsValid(index) ? At(index).type : -1;
}

int CActiveDeviceList::FindByName(const std::string& name) const
{
    const std::string wanted = TrimSpaces(name);
    // An empty name finds nothing, even if the list holds a record without a name.
    if (wanted.empty())
        return -1;
    for (int index = 0; index < count_; ++index)
    {
        if (SameName(At(index), wanted))
            return index;
    }
    return -1;
}

// Gives -1 both for an unknown name and for one that occurs more than once, so the caller cannot
// tell the two apart.
int CActiveDeviceList::FindByNameUnique(const std::string& name) const
{
    const int found = FindByName(name);
    if (found < 0)
        return -1;
    const std::string wanted = TrimSpaces(name);
    for (int index = found + 1; index < count_; ++index)
    {
        if (SameName(At(index), wanted))
            return -1;
    }
    return found;
}

int CActiveDeviceList::FindPreDefinedByName(const std::string& name) const
{
    // Unlike in FindByName, an empty name is not refused here and would match a pre-defined record
    // without a name.
    const std::string wanted = TrimSpaces(name);
    for (int index = 0; index < count_; ++index)
    {
        if (At(index).preDefined == 1 && SameName(At(index), wanted))
            return index;
    }
    return -1;
}

int CActiveDeviceList::FindByAddress(const std::string& name, const std::string& ipAddress, int32_t configPort) const
{
    const std::string wanted = TrimSpaces(name);
    for (int index = 0; index < count_; ++index)
    {
        const CDeviceRecord& entry = At(index);
        // All three must agree in the same entry. The address is compared as text, so two
        // spellings of one address differ.
        if (SameName(entry, wanted) && entry.ipAddress == ipAddress && entry.configPort == configPort)
            return index;
    }
    return -1;
}

int CActiveDeviceList::FindPanelByAddress(const std::string& name, const std::string& ipAddress, int32_t configPort,
                                          int32_t nodeId) const
{
    return FindPanel(name, nullptr, ipAddress, configPort, nodeId);
}

int CActiveDeviceList::FindPanelByAddressAndModel(const std::string& name, const std::string& model,
                                                  const std::string& ipAddress, int32_t configPort,
                                                  int32_t nodeId) const
{
    return FindPanel(name, &model, ipAddress, configPort, nodeId);
}

int CActiveDeviceList::FindPanel(const std::string& name, const std::string* model, const std::string& ipAddress,
                                 int32_t configPort, int32_t nodeId) const
{
    const std::string wanted = TrimSpaces(name);
    for (int index = 0; index < count_; ++index)
    {
        const CDeviceRecord& entry = At(index);
        // A null model accepts every entry. A given one must be equal in full and is not trimmed
        // here, though AddDevice stores models trimmed.
        const bool modelMatches = model == nullptr || entry.model == *model;
        if (SameName(entry, wanted) && entry.ipAddress == ipAddress && entry.configPort == configPort &&
            entry.nodeId == nodeId && modelMatches)
            return index;
    }
    return -1;
}

bool CActiveDeviceList::GetDeviceByName(const std::string& name, CDeviceRecord& entry) const
{
    // Cleared first, so after a failed search the caller holds a blank record and not its former
    // contents.
    entry.Reset();
    const int index = FindByName(name);
    if (index < 0)
        return false;
    entry = At(index);
    return true;
}

// Takes the index straight from a search, so a negative one simply means no match. The type must
// be equal, and the model must be equal or one of the two names treated as the same controller.
// Asking for PRE-DEFINED also accepts a listed JR4-REV-02; the reverse is accepted only with
// bothWays.
bool CActiveDeviceList::CopyIfMatches(int index, const std::string& model, int type, bool bothWays,
                                      CDeviceRecord& entry) const
{
    if (index < 0 || At(index).type != type)
        return false;
    const std::string& listed = At(index).model;
    const bool controllerAlias = (SameModelPrefix(model, kPreDefinedModel) && listed == kControllerModel) ||
                                 (bothWays && SameModelPrefix(model, kControllerModel) && listed == kPreDefinedModel);
    if (listed != model && !controllerAlias)
        return false;
    entry = At(index);
    return true;
}

bool CActiveDeviceList::FindDevice(const std::string& name, const std::string& model, int type,
                                   CDeviceRecord& entry) const
{
    entry.Reset();
    // Only the first entry with the name is tested; a later one with the right model or type is
    // not tried.
    return CopyIfMatches(FindByName(name), model, type, false, entry);
}

bool CActiveDeviceList::FindDeviceUnique(const std::string& name, const std::string& model, int type,
                                         CDeviceRecord& entry) const
{
    entry.Reset();
    // A name listed twice fails here, even if just one of the entries has the wanted model.
    return CopyIfMatches(FindByNameUnique(name), model, type, true, entry);
}

bool CActiveDeviceList::FindPreDefined(const std::string& name, const std::string& model, int type,
                                       CDeviceRecord& entry) const
{
    entry.Reset();
    const int index = FindPreDefinedByName(name);
    // The two controller model names are not treated as the same here; the model must be equal in
    // full.
    if (index < 0 || At(index).model != model || At(index).type != type)
        return false;
    entry = At(index);
    return true;
}

std::string FormatNameAndNumber(const std::string& text, unsigned number)
{
    // The text "Panel" with 3 gives "Panel (3)".
    return Format("%s (%u)", text.c_str(), number);
}
