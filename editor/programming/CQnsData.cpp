/*
 * Keeps a device's identity within the limits of its stored fields and translates between a
 * panel's model text and the stored model with its module mask. SetModel folds a sized ZEB text
 * into "ZEB-64" plus a mask, and GetModel expands that pair again through ExpandModel, which knows
 * fewer sizes than the mask table. UpdateFromActiveList looks the record up by its current name,
 * model and type and then overwrites it through the same setters, so the cuts and the mask rule
 * apply to live data too.
 */
#include "CQnsData.h"

#include "ByteOrder.h"
#include "Format.h"
#include "ILiveDeviceLists.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr std::size_t kMaxName = 16;
constexpr std::size_t kMaxIpAddress = 19;
constexpr std::size_t kMaxModel = 19;
constexpr std::size_t kWireMaskOffset = 144;
const char* const kSizedZebModel = "ZEB-64";

// ZEB models that are panels of their own and keep their text.
constexpr const char* kFixedZebModels[] = {
    "ZEB-XY",   "ZEB-MX",   "ZEB-SX", "ZEB-UMD", "ZEB-36", "ZEB-36-2", "ZEB-72",   "ZEB-72-2", "ZEB-48", "ZEB-QJ32",
    "ZEB-QJ80", "ZEB-QJ16", "ZEB-32", "ZEB-2",   "ZEBMMA", "ZEBMMB",   "ZEB-GPIO", "ZEBDTA",   "ZEBDTB", "ZEB-1",
};

// Sized ZEB panels: one mask bit per 16 keys.
constexpr std::pair<const char*, uint16_t> kSizedZebMasks[] = {
    {"ZEB-16", 0x0001},  {"ZEB-64", 0x000F},  {"ZEB-80", 0x001F},  {"ZEB-96", 0x003F},  {"ZEB-112", 0x007F},
    {"ZEB-128", 0x00FF}, {"ZEB-144", 0x01FF}, {"ZEB-160", 0x03FF}, {"ZEB-176", 0x07FF}, {"ZEB-192", 0x0FFF},
    {"ZEB-208", 0x1FFF}, {"ZEB-224", 0x3FFF}, {"ZEB-240", 0x7FFF}, {"ZEB-256", 0xFFFF},
};

constexpr const char* kControllerModels[] = {"JR4-REV-02", "JR4-TOV3", "PRE-DEFINED"};

// Texts are kept as the stored layout's NUL-terminated fields: cut at an
// embedded NUL and at the field's length.
std::string FieldText(const std::string& text, std::size_t maxLength)
{
    // Without a NUL find returns npos, so min picks maxLength, and substr copes with shorter
    // texts. "AB", NUL, "CD" with a limit of 16 gives "AB".
    return text.substr(0, std::min(maxLength, text.find('\0')));
}

bool IsFixedZebModel(const std::string& model)
{
    // The model is a std::string, so == compares the characters and not the pointers; the whole
    // text must match, including case.
    return std::any_of(std::begin(kFixedZebModels), std::end(kFixedZebModels),
                       [&model](const char* fixed) { return model == fixed; });
}

uint16_t SizedZebMask(const std::string& model)
{
    for (const auto& [sized, mask] : kSizedZebMasks)
    {
        if (model == sized)
            return mask;
    }
    // A ZEB text in neither table ends here: SetModel then stores "ZEB-64" with mask 0, which
    // reads back as plain "ZEB-64".
    return 0;
}

bool IsControllerModel(const std::string& model)
{
    return std::any_of(std::begin(kControllerModels), std::end(kControllerModels),
                       [&model](const char* controller) { return model == controller; });
}

// Look-up order: a pre-defined controller first, then by the kind of
// device (controllers in the discovery list, other devices in the name
// service's list while the store has a controller).
bool FindLiveEntry(ILiveDeviceLists& lists, const std::string& name, const std::string& model, int type,
                   CDeviceRecord& entry)
{
    // Both look-ups must succeed; if either fails, the search goes on with the device's own model.
    if (lists.FindPreDefined(name, "PRE-DEFINED", type, entry) &&
        lists.FindDiscoveredUnique(name, "PRE-DEFINED", type, entry))
        return true;
    if (IsControllerModel(model))
        return lists.FindDiscoveredUnique(name, model, type, entry);
    if (lists.StoreHoldsController())
        return lists.FindNameServiceUnique(name, model, type, entry);
    return lists.FindDiscoveredUnique(name, model, type, entry);
}

} // namespace

void CQnsData::SetName(const std::string& name)
{
    name_ = FieldText(name, kMaxName);
}

void CQnsData::SetIpAddress(const std::string& ipAddress)
{
    ipAddress_ = FieldText(ipAddress, kMaxIpAddress);
}

std::string CQnsData::GetModel() const
{
    // Only this model goes through ExpandModel. The "-2" variants are stored with their full text,
    // and ExpandModel would return an empty text for other models.
    if (model_ == kSizedZebModel)
        return ExpandModel(model_, GetModuleMask());
    return model_;
}

void CQnsData::SetModel(const std::string& model)
{
    std::string stored = model;
    uint16_t mask = 0;
    // "ZEB-128" becomes "ZEB-64" with mask 0x00FF, while "ZEB-36-2" is a fixed model and keeps its
    // text with mask 0. A text shorter than three characters simply fails the comparison.
    if (model.compare(0, 3, "ZEB") == 0 && !IsFixedZebModel(model))
    {
        stored = kSizedZebModel;
        mask = SizedZebMask(model);
    }
    model_ = FieldText(stored, kMaxModel);
    // Written for every model, so a mask left from an earlier sized panel cannot survive a change
    // of model.
    SetModuleMask(mask);
}

uint16_t CQnsData::GetModuleMask() const
{
    return ByteOrder::GetBE16(moduleMask_.data());
}

void CQnsData::SetModuleMask(uint16_t mask)
{
    ByteOrder::PutBE16(moduleMask_.data(), mask);
}

void CQnsData::SetNodeId(int32_t nodeId)
{
    nodeId_ = nodeId;
    // Keeps bits 0 to 7 only: 300 gives 44, and -1 gives 255.
    nodeIdLowByte_ = static_cast<uint8_t>(nodeId & 0xFF);
}

void CQnsData::CopyFrom(const CQnsData& other)
{
    // Copying a record onto itself must leave it unchanged, and the way through the model text
    // below could alter the mask.
    if (this == &other)
        return;
    type_ = other.type_;
    family_ = other.family_;
    SetName(other.name_);
    SetIpAddress(other.ipAddress_);
    // The copy gets the mask of the expanded text, not the source's bits: a source holding 0x001F
    // reads as "ZEB-128", so the copy holds 0x00FF.
    SetModel(other.GetModel());
    SetNodeId(other.nodeId_);
    configPort_ = other.configPort_;
}

int CQnsData::UpdateFromActiveList()
{
    ILiveDeviceLists* lists = LiveDeviceLists();
    CDeviceRecord entry;
    // The search uses the record's present name, model and type, so it must come before the
    // assignments below. The result goes into a local entry, which keeps the record intact on a
    // miss.
    if (lists == nullptr || !FindLiveEntry(*lists, name_, GetModel(), type_, entry))
        return 0;
    SetIpAddress(entry.ipAddress);
    configPort_ = entry.configPort;
    family_ = static_cast<int16_t>(entry.family);
    type_ = static_cast<int16_t>(entry.type);
    // "PRE-DEFINED" is not kept as a model; the record takes "JR4-REV-02", which IsControllerModel
    // accepts as well.
    SetModel(entry.model == "PRE-DEFINED" ? std::string("JR4-REV-02") : entry.model);
    SetNodeId(entry.nodeId);
    return 1;
}

std::string CQnsData::ExpandModel(const std::string& model, uint16_t mask)
{
    if (model == kSizedZebModel)
    {
        const bool low = (mask & 0x000F) != 0;
        const bool middle = (mask & 0x00F0) != 0;
        const bool high = (mask & 0x0F00) != 0;
        // Any bit in a group of four counts for the whole group: 0x001F (ZEB-80) gives "ZEB-128",
        // 0x01FF (ZEB-144) gives "ZEB-192", and 0x0001 (ZEB-16) gives "ZEB-64".
        if (low && middle)
            return high ? "ZEB-192" : "ZEB-128";
        return "ZEB-64";
    }
    if (model == "ZEB-72")
        return (mask & 0x0002) != 0 ? "ZEB-72-2" : "ZEB-72";
    if (model == "ZEB-36")
        return (mask & 0x0002) != 0 ? "ZEB-36-2" : "ZEB-36";
    return "";
}

std::string CQnsData::ExpandWireModel(const std::string& model, std::span<const uint8_t> record)
{
    // Other models must return here, since ExpandModel would turn them into an empty text.
    if (model != kSizedZebModel && model != "ZEB-72" && model != "ZEB-36")
        return model;
    // The mask needs 144 + 2 = 146 bytes. A shorter record counts as mask 0, which leaves each of
    // the three models with its plain text.
    const uint16_t mask =
        record.size() >= kWireMaskOffset + 2 ? ByteOrder::GetBE16(record.data() + kWireMaskOffset) : 0;
    return ExpandModel(model, mask);
}

std::string DeviceFamilyName(int family)
{
    switch (family)
    {
    case 1:
        return "Router";
    case 2:
        return "Master Control";
    case 3:
        return "Machine Control";
    case 4:
        return "Miscellaneous";
    default:
        return "Device Family Unknown";
    }
}

std::string DeviceTypeName(int type)
{
    switch (type)
    {
    case 1:
        return "Controller";
    case 2:
        return "Panel";
    case 3:
        return "Signal Processor";
    case 4:
        return "KOR Panel";
    case 5:
        return "DYM Panel";
    default:
        // The number is kept in the text, so a record whose type was never set shows "Unknown
        // device type -1".
        return Format("Unknown device type %d", type);
    }
}
