/*
 * Holds one menu with a fixed number of partition slots, taken from the current model or from
 * defaults. A new menu has empty slots, which Reset fills; loading does not create partitions, so
 * a menu must be Reset before it is loaded. Each loaded partition goes to the slot named by its
 * own position. Questions about devices pass through AnyPartition to the partitions, while storing
 * and loading share SerializeFields and so keep one field order.
 */
#include "CCfgMenu.h"

#include "CCfgHeader.h"
#include "CfgArchive.h"
#include "ICfgModelContext.h"

const CArchiveClass CCfgMenu::kClass("CCfgMenu", 1);

CCfgMenu::CCfgMenu()
{
    const ICfgModelContext* model = ICfgModelContext::Current();
    controlsPerPartition_ = model ? model->ControlsPerPartition() : kDefaultControls;
    partitions_.resize(static_cast<size_t>(model ? model->PartitionsPerMenu() : kDefaultPartitions));
}

CCfgMenu& CCfgMenu::operator=(const CCfgMenu& other)
{
    if (this == &other)
        return *this;
    word1 = other.word1;
    slot = other.slot;
    uniqueId = other.uniqueId;
    entry15Menu = other.entry15Menu;
    entry0Menu = other.entry0Menu;
    name = other.name;
    description = other.description;
    topLabel = other.topLabel;
    bottomLabel = other.bottomLabel;
    used = other.used;
    layout = other.layout;
    text = other.text;
    workValue = other.workValue;
    workFlag = other.workFlag;
    word16 = other.word16;
    // Slots beyond the smaller menu are ignored, and an empty source slot leaves the target's
    // partition as it was.
    for (size_t index = 0; index < partitions_.size() && index < other.partitions_.size(); ++index)
    {
        if (!other.partitions_[index])
            continue;
        if (!partitions_[index])
            partitions_[index] = std::make_unique<CCfgPartition>(controlsPerPartition_);
        *partitions_[index] = *other.partitions_[index];
    }
    return *this;
}

void CCfgMenu::Reset()
{
    word1 = 0;
    slot = uniqueId = entry0Menu = layout = -1;
    entry15Menu = 15;
    name.clear();
    description.clear();
    topLabel.clear();
    bottomLabel.clear();
    used = false;
    text.clear();
    workValue = workFlag = word16 = 0;
    for (size_t index = 0; index < partitions_.size(); ++index)
    {
        if (!partitions_[index])
            partitions_[index] = std::make_unique<CCfgPartition>(controlsPerPartition_);
        partitions_[index]->Reset();
        // Set after the partition's Reset, so that the slot number is the value that stays.
        partitions_[index]->position = static_cast<int>(index);
    }
}

CCfgPartition* CCfgMenu::Partition(int index) const
{
    // The result is null for an index out of range and also for an empty slot.
    if (index < 0 || index >= SlotCount())
        return nullptr;
    return partitions_[static_cast<size_t>(index)].get();
}

int CCfgMenu::CountPartitionsInUse() const
{
    int count = 0;
    for (const auto& partition : partitions_)
        count += partition && partition->inUse ? 1 : 0;
    return count;
}

int CCfgMenu::CountStoredPartitions() const
{
    int count = 0;
    // Stricter than CountPartitionsInUse: a partition in use but without an id (-1) is not
    // counted.
    for (const auto& partition : partitions_)
        count += partition && partition->inUse && partition->uniqueId != -1 ? 1 : 0;
    return count;
}

template <typename Question>
bool CCfgMenu::AnyPartition(Question question) const
{
    // Stops at the first match; empty slots are skipped, so a menu without partitions answers
    // false.
    for (const auto& partition : partitions_)
        if (partition && question(*partition))
            return true;
    return false;
}

bool CCfgMenu::UsesSource(int deviceKey) const
{
    return AnyPartition([deviceKey](const CCfgPartition& p) { return p.UsesSource(deviceKey); });
}

bool CCfgMenu::HasSourceControls() const
{
    return AnyPartition([](const CCfgPartition& p) { return p.HasSourceControls(); });
}

bool CCfgMenu::UsesDestination(int deviceKey) const
{
    return AnyPartition([deviceKey](const CCfgPartition& p) { return p.UsesDestination(deviceKey); });
}

bool CCfgMenu::HasDestinationControls() const
{
    return AnyPartition([](const CCfgPartition& p) { return p.HasDestinationControls(); });
}

bool CCfgMenu::UsesRouterDevice(int value) const
{
    return AnyPartition([value](const CCfgPartition& p) { return p.UsesRouterDevice(value); });
}

void CCfgMenu::ClearDeviceAssignments()
{
    for (const auto& partition : partitions_)
        if (partition && partition->inUse)
            partition->ClearDeviceAssignments();
}

void CCfgMenu::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        Store(archive);
    else
        Load(archive, kVersion);
}

void CCfgMenu::LoadVersion1(CArchive& archive)
{
    Load(archive, 1);
}

void CCfgMenu::SerializeFields(CArchive& archive, int version)
{
    for (int* field : {&word1, &slot, &uniqueId})
        CfgArchive::Int(archive, *field);
    for (std::string* field : {&name, &description, &topLabel, &bottomLabel})
        CfgArchive::Text(archive, *field);
    CfgArchive::Flag(archive, used);
    for (int* field : {&layout, &entry15Menu, &entry0Menu})
        CfgArchive::Int(archive, *field);
    // Version 1 has no word16, so such a load leaves the member as it was.
    if (version >= kVersion)
        CfgArchive::Int(archive, word16);
}

void CCfgMenu::Store(CArchive& archive)
{
    // A menu without an id writes nothing, not even its class tag, so a count stored by the caller
    // must leave it out.
    if (uniqueId == -1)
        return;
    archive.WriteClass(kClass);
    SerializeFields(archive, kVersion);
    CCfgHeader header;
    header.version = 1;
    header.count = CountStoredPartitions();
    header.SerializeFields(archive);
    for (const auto& partition : partitions_)
        if (partition && partition->inUse)
            partition->Serialize(archive);
    archive.WriteString(text);
}

void CCfgMenu::Load(CArchive& archive, int version)
{
    archive.ReadClass(kClass);
    SerializeFields(archive, version);
    CCfgHeader header;
    header.SerializeFields(archive);
    if (ICfgModelContext* model = ICfgModelContext::Current())
    {
        // The stored ids are replaced by what the model returns; without a model they stay as
        // read.
        uniqueId = model->ClaimId(uniqueId);
        entry0Menu = model->ClaimId(entry0Menu);
    }
    LoadPartitions(archive, header.count);
    text = archive.ReadString();
    workValue = 0;
}

void CCfgMenu::LoadPartitions(CArchive& archive, int count)
{
    // With 4 slots, counts 0 to 4 pass, while -1 or 5 is refused before any partition is read.
    if (count < 0 || count > SlotCount())
        CfgArchive::Refuse("CCfgMenu holds more partitions than it has slots");
    for (int read = 0; read < count; ++read)
    {
        // Read into a temporary, because the target slot is known only once the record's position
        // has been read.
        CCfgPartition partition(controlsPerPartition_);
        partition.Reset();
        partition.Serialize(archive);
        // A record whose position is out of range or names an empty slot is dropped, but only
        // after it was read, so the archive stays in step for the next one.
        if (CCfgPartition* target = Partition(partition.position))
            *target = partition;
    }
}
