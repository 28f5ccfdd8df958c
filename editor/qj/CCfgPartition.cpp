/*
 * Keeps the keys of one menu partition, makes each only when it is needed, and answers which
 * sources, destinations and router devices they use. A key's function, and for some functions its
 * look-up, decides which kind of device its device key names. Storing first brings the fields in
 * line with the partition's kind and then writes words, key count, keys and text; loading reads in
 * the same order and puts each key in the slot given by its position. Colours, ids and device
 * tables are checked against the model current on the thread, and most work goes on without one.
 */
#include "CCfgPartition.h"

#include "CCfgHeader.h"
#include "CCfgPanelQJ32.h"
#include "CfgArchive.h"
#include "ICfgModelContext.h"

namespace
{
constexpr int kColourKind = 1;
// Keys with this function count as source keys and as destination keys alike, and UsesSource also
// compares their second device key.
constexpr int kSourcePairFunction = 33;
constexpr int kSourceFunction = 5;
constexpr int kSourceSelectFunction = 21;
constexpr int kDestinationSelectFunction = 22;

bool IsSourceKey(const CCfgControls& control)
{
    return control.function == kSourcePairFunction || control.function == kSourceFunction ||
           CCfgPartition::IsSourceSelectOfDevice(control);
}

bool IsDestinationKey(const CCfgControls& control)
{
    return control.function == kSourcePairFunction || control.function == 6 || control.function == 7 ||
           CCfgPartition::IsDestinationSelectOfDevice(control);
}

// Reaches further than the source and destination tests above, since it also covers other
// look-ups. Function 22 with look-up 5 is cleared by ClearDeviceAssignments, though
// IsDestinationKey says no to it.
bool HoldsDeviceAssignment(const CCfgControls& control)
{
    switch (control.function)
    {
    case kSourcePairFunction:
    case 6:
    case 7:
    case kSourceFunction:
        return true;
    case kSourceSelectFunction:
        return control.lookupKey == 4 || control.lookupKey == 6;
    case kDestinationSelectFunction:
        return control.lookupKey >= 4 && control.lookupKey <= 7;
    default:
        return false;
    }
}

// A colour the model doesn't define becomes -1. Without a model nothing can be checked, so the
// colour passes unchanged.
int ColourOrUnset(const ICfgModelContext* model, int colour)
{
    if (!model || colour == -1 || model->IsDefinedColour(colour))
        return colour;
    return -1;
}
} // namespace

const CArchiveClass CCfgPartition::kClass("CCfgPartition", 1);

bool CCfgPartition::IsSourceSelectOfDevice(const CCfgControls& control)
{
    return control.function == kSourceSelectFunction && control.lookupKey == 6;
}

bool CCfgPartition::IsDestinationSelectOfDevice(const CCfgControls& control)
{
    return control.function == kDestinationSelectFunction && (control.lookupKey == 6 || control.lookupKey == 7);
}

// Only empty slots are made here, no keys; a negative count gives none.
CCfgPartition::CCfgPartition(int slotCount)
{
    controls_.resize(static_cast<size_t>(slotCount > 0 ? slotCount : 0));
}

CCfgPartition& CCfgPartition::operator=(const CCfgPartition& other)
{
    if (this == &other)
        return *this;
    word1 = other.word1;
    position = other.position;
    kind = other.kind;
    text = other.text;
    colour1 = other.colour1;
    inUse = other.inUse;
    uniqueId = other.uniqueId;
    word9 = other.word9;
    word10 = other.word10;
    word11 = other.word11;
    colour2 = other.colour2;
    controlCount = other.controlCount;
    text2 = other.text2;
    text3 = other.text3;
    // Slots beyond the shorter of the two partitions keep their keys as they are.
    for (size_t slot = 0; slot < controls_.size() && slot < other.controls_.size(); ++slot)
    {
        std::unique_ptr<CCfgControls>& control = controls_[slot];
        // A key is made only where the other partition has one. Where it has none, a key already
        // here is reset instead of deleted, so pointers handed out by Control stay valid.
        if (other.controls_[slot])
        {
            if (!control)
                control = std::make_unique<CCfgControls>();
            *control = *other.controls_[slot];
        }
        else if (control)
            ResetKey(*control, slot);
    }
    return *this;
}

void CCfgPartition::Reset()
{
    word1 = 0;
    position = -1;
    kind = 0;
    text.clear();
    colour1 = kDefaultColour;
    inUse = 0;
    uniqueId = -1;
    word9 = word10 = colour2 = -1;
    word11 = 0;
    controlCount = 0;
    text2.clear();
    text3.clear();
    // Keys are reset in place and not released, so their addresses survive a reset.
    for (size_t slot = 0; slot < controls_.size(); ++slot)
        if (controls_[slot])
            ResetKey(*controls_[slot], slot);
}

// Gives the state that an empty slot stands for. Control uses it for new keys, so a key made late
// can't be told from one that was reset.
void CCfgPartition::ResetKey(CCfgControls& control, size_t slot)
{
    control.Reset();
    control.position = static_cast<int>(slot);
    control.attributes.index = static_cast<int>(slot);
}

// Although const, this fills an empty slot. The scans in this class read controls_ directly and so
// don't create keys just by looking.
CCfgControls* CCfgPartition::Control(int slot) const
{
    if (slot < 0 || slot >= SlotCount())
        return nullptr;
    std::unique_ptr<CCfgControls>& control = controls_[static_cast<size_t>(slot)];
    if (!control)
    {
        control = std::make_unique<CCfgControls>();
        ResetKey(*control, static_cast<size_t>(slot));
    }
    return control.get();
}

std::vector<int> CCfgPartition::KeyPositions() const
{
    std::vector<int> positions(controls_.size());
    for (size_t slot = 0; slot < controls_.size(); ++slot)
        positions[slot] = controls_[slot] ? controls_[slot]->position : static_cast<int>(slot);
    return positions;
}

void CCfgPartition::SetKeyPositions(const std::vector<int>& positions)
{
    // With no keys made, positions {0, 5, 2} create only the key of slot 1 and place it at 5. A
    // key that exists is always written, as it may have to move back to its own slot.
    for (size_t slot = 0; slot < controls_.size() && slot < positions.size(); ++slot)
        if (controls_[slot] || positions[slot] != static_cast<int>(slot))
            Control(static_cast<int>(slot))->position = positions[slot];
}

int CCfgPartition::CountUsedControls() const
{
    int used = 0;
    for (const auto& control : controls_)
        used += control && control->HasFunction() ? 1 : 0;
    return used;
}

// The pointers refer to keys the partition still owns, so they mustn't outlive it.
std::vector<CCfgControls*> CCfgPartition::UsedControls() const
{
    std::vector<CCfgControls*> used;
    for (const auto& control : controls_)
        if (control && control->HasFunction())
            used.push_back(control.get());
    return used;
}

bool CCfgPartition::UsesSource(int deviceKey) const
{
    for (const auto& control : controls_)
    {
        if (!control)
            continue;
        // The second device key is compared for this function only; for other functions its value
        // is ignored.
        if (control->function == kSourcePairFunction && control->attributes.secondDeviceKey == deviceKey)
            return true;
        if (IsSourceKey(*control) && control->deviceKey == deviceKey)
            return true;
    }
    return false;
}

bool CCfgPartition::HasSourceControls() const
{
    for (const auto& control : controls_)
        if (control && IsSourceKey(*control))
            return true;
    return false;
}

bool CCfgPartition::UsesDestination(int deviceKey) const
{
    for (const auto& control : controls_)
        if (control && IsDestinationKey(*control) && control->deviceKey == deviceKey)
            return true;
    return false;
}

bool CCfgPartition::HasDestinationControls() const
{
    for (const auto& control : controls_)
        if (control && IsDestinationKey(*control))
            return true;
    return false;
}

// Looks the device up in the tables of the model's first panel, so the answer depends on the
// current model and is false without one.
bool CCfgPartition::UsesRouterDevice(int value) const
{
    const ICfgModelContext* model = ICfgModelContext::Current();
    const CCfgPanelQJ32* panel = model ? model->FirstPanel() : nullptr;
    if (!panel)
        return false;
    for (const auto& control : controls_)
    {
        // The device key indexes a table row below, so it has to lie within the table first.
        if (!control || control->position < 0 || control->deviceKey < 0 ||
            control->deviceKey >= CCfgPanelQJ32::kTableSize)
            continue;
        const bool source = control->function == kSourcePairFunction || control->function == kSourceFunction;
        const bool destination = control->function == 6 || control->function == 7;
        if (!source && !destination)
            continue;
        // A key with function 6 and device key 12 is judged by row 12 of the destinations.
        // Function 33 goes by the source table.
        const QJDeviceTable& table = source ? panel->sources : panel->destinations;
        if (table[static_cast<size_t>(control->deviceKey)].group == value)
            return true;
    }
    return false;
}

void CCfgPartition::ClearDeviceAssignments()
{
    for (const auto& control : controls_)
    {
        // Keys with a negative position are passed over and keep their assignment.
        if (!control || !control->HasFunction() || control->position < 0 || !HoldsDeviceAssignment(*control))
            continue;
        // Only the device references go; the function stays, so the key still counts as used.
        control->deviceKey = -1;
        control->attributes.secondDeviceKey = -1;
        control->word4 = -1;
    }
}

void CCfgPartition::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        Store(archive);
    else
        Load(archive);
}

// One list serves both directions, and its order is the archive layout: word11 comes before
// word10. Reordering it would make stored partitions read back wrongly.
void CCfgPartition::SerializeWords(CArchive& archive)
{
    for (int* field : {&word1, &position, &uniqueId, &kind, &inUse, &colour1, &colour2, &word9, &word11, &word10})
        CfgArchive::Int(archive, *field);
}

// Storing isn't a pure read: it recounts the keys and may overwrite colours and words of this
// partition before they are written.
void CCfgPartition::Store(CArchive& archive)
{
    // Nothing at all is written, not even the class, so whoever announces a number of partitions
    // must leave this one out.
    if (uniqueId == -1)
        return;
    controlCount = 0;
    if (kind == 0)
    {
        // For a partition of keys the colours and words are set to fixed values, so whatever they
        // held before isn't stored. This has to precede SerializeWords.
        controlCount = CountUsedControls();
        word11 = 0;
        colour1 = colour2 = word9 = word10 = -1;
    }
    else if (kind == kColourKind)
        CheckColours();
    archive.WriteClass(kClass);
    SerializeWords(archive);
    CCfgHeader header;
    header.version = 1;
    header.count = controlCount;
    header.SerializeFields(archive);
    // Only a partition of keys counts its keys, so only its keys follow the
    // count that the reader goes by.
    if (kind == 0)
        for (const auto& control : controls_)
            if (control && control->HasFunction())
                control->Serialize(archive);
    // Only text is stored; text2 and text3 aren't, and Load leaves them as they were.
    archive.WriteString(text);
}

// Used before storing colour partitions and after loading any kind, so an undefined colour is
// dropped both ways. With both colours at -1 the model isn't asked.
void CCfgPartition::CheckColours()
{
    if (colour1 == -1 && colour2 == -1)
        return;
    const ICfgModelContext* model = ICfgModelContext::Current();
    colour1 = ColourOrUnset(model, colour1);
    colour2 = ColourOrUnset(model, colour2);
}

void CCfgPartition::Load(CArchive& archive)
{
    archive.ReadClass(kClass);
    SerializeWords(archive);
    if (ICfgModelContext* model = ICfgModelContext::Current())
        uniqueId = model->ClaimId(uniqueId);
    CCfgHeader header;
    header.SerializeFields(archive);
    // Must be set before LoadControls, which takes the number of keys to read from it.
    controlCount = header.count;
    CheckColours();
    LoadControls(archive);
    text = archive.ReadString();
}

// Writes only the slots named by the records and empties no others, so the partition should be
// reset beforehand.
void CCfgPartition::LoadControls(CArchive& archive)
{
    // Compared with the slots of this partition, so an archive made with more keys than fit here
    // is refused before any key is read.
    if (controlCount < 0 || controlCount > SlotCount())
        CfgArchive::Refuse("CCfgPartition holds more keys than it has slots");
    for (int read = 0; read < controlCount; ++read)
    {
        CCfgControls control;
        control.Serialize(archive);
        // The key has been read completely by now, so skipping it keeps the archive in step.
        // controlCount still includes it.
        if (control.position < 0 || control.position >= SlotCount())
            continue;
        // Position decides the slot: a key stored from slot 1 with position 5 comes back in slot
        // 5. If two records share a position, the later one remains.
        auto& slot = controls_[static_cast<size_t>(control.position)];
        if (!slot)
            slot = std::make_unique<CCfgControls>();
        *slot = control;
    }
}
