/*
 * Holds the table of a replicate dialog, with one row per level giving the step, option and
 * attribute for the copies. The constructor loads the model's levels and then a row for each
 * titled level column, filled from the device being copied. OnCellEdited keeps the rows consistent
 * after an edit, CheckCount judges the number of copies, and Collect turns the texts into numbers
 * in the caller's arguments. Sources and destinations use the columns differently, which sources_
 * decides throughout.
 */
#include "CReplicateLevelTable.h"

#include "CDeviceListModel.h"
#include "CJR4Editor.h"
#include "CSrcDestEditor.h"
#include "DeviceLevelText.h"
#include "Format.h"
#include "LevelOptionText.h"
#include "MessageBox.h"
#include "ReplicateDialogRules.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int kMaxCount = 999;
constexpr int kSalvoCount = 128;

const std::vector<std::string> kAudioAttributes{"Normal",      "Swap",         "Mix",       "Mono Left",  "Mono Right",
                                                "Invert Left", "Invert Right", "Mute Left", "Mute Right", "Mute"};
const std::vector<std::string> kDataAttributes{"Tributary NonStd", "Controller NonStd", "Auto Dest NonStd",
                                               "Auto Src NonStd",  "Tributary Std",     "Controller Std",
                                               "Auto Dest Std",    "Auto Src Std"};
const std::vector<std::string> kVideoAttributes{"Rate 143", "Rate 177", "Rate 270", "Rate 360"};
// Video codes start here, so code 12 is slot 2, "Rate 270"; audio and data codes start at 0.
constexpr int kFirstVideoCode = 10;

bool IsAudio(const std::string& type)
{
    return type == "Analog Audio Left" || type == "Analog Audio Right" || type == "AES Audio";
}

bool IsData(const std::string& type)
{
    return type == "Data (Auto-disconnect)" || type == "Data (Manual-disconnect)";
}

// The attribute texts of a signal type by code, from its first code.
const std::vector<std::string>* AttributesOf(const std::string& type, int& firstCode)
{
    firstCode = 0;
    if (IsAudio(type))
        return &kAudioAttributes;
    if (IsData(type))
        return &kDataAttributes;
    firstCode = kFirstVideoCode;
    return type == "Digital Video" ? &kVideoAttributes : nullptr;
}

bool StartsWithDigit(const std::string& text)
{
    return !text.empty() && text[0] >= '0' && text[0] <= '9';
}
} // namespace

CReplicateLevelTable::CReplicateLevelTable(const DeviceReplicateArgs& args)
    : args_(args), sources_(args.editorId == CDeviceListModel::kSources)
{
    // Has to run before the rows are loaded, because LoadRow looks its level up in levels_.
    // Without a model the loop does nothing and no level is found later.
    for (int position = 0; args.model && position < args.model->GetLevelCount(); ++position)
    {
        LevelConfigData level;
        args.model->GetLevel(position, level);
        levels_.push_back(level);
    }
    for (int column = CDeviceListModel::kFirstLevelColumn; args.list && column < args.list->ColumnCount(); ++column)
        if (!DeviceLevelText::TrimLeft(args.list->HeaderText(column)).empty())
            LoadRow(column);
}

// Accepts levels numbered 1 to 16 only, so that callers may use number - 1 as an index into the
// sixteen-slot arrays and as a bit position. The pointer leads into levels_ and is null when
// nothing matches.
const LevelConfigData* CReplicateLevelTable::LevelNamed(const std::string& name) const
{
    const std::string trimmed = DeviceLevelText::TrimLeft(name);
    const auto found = std::find_if(levels_.begin(), levels_.end(),
                                    [&](const LevelConfigData& level)
                                    { return level.name == trimmed && level.number >= 1 && level.number <= 16; });
    return found == levels_.end() ? nullptr : &*found;
}

void CReplicateLevelTable::LoadRow(int column)
{
    // A row starts with a step of 1 and no option or attribute.
    Row row{DeviceLevelText::TrimLeft(args_.list->HeaderText(column)), "1", "", ""};
    const std::string cell =
        args_.row < 0 ? std::string() : DeviceLevelText::TrimLeft(args_.list->RowText(args_.row, column));
    // A source cell that does not begin with a digit holds an option and no input number, so the
    // step gives way to the option's text.
    if (sources_ && !cell.empty() && !StartsWithDigit(cell))
    {
        row.number.clear();
        row.option = LevelOptionText::Text(DeviceLevelText::Parse(cell, true));
    }
    const LevelConfigData* level = LevelNamed(row.level);
    if (!sources_ && level && args_.model && args_.row >= 0)
    {
        const std::string name8 = args_.list->RowText(args_.row, 2);
        const int key = args_.model->Destinations().FindKeyByName(name8);
        std::array<std::string, 16> pools;
        DestTiePool codes;
        // Starts with -1 in all slots, which AttributeText shows as blank if neither the model nor
        // the editor supplies codes.
        CPendingDestTable::Record pending = CPendingDestTable::Empty(name8);
        // A destination found in the model is read from there; one without a key may still be
        // waiting in the editor's pending tables, which are searched by name.
        if (key >= 0)
        {
            args_.model->GetDestTiePoolNames(key, pools);
            if (args_.model->GetDestAttributes(key, codes))
                pending.values = codes.values;
        }
        else if (args_.editor)
        {
            args_.editor->GetPendingTiePoolNames(name8, pools, 16);
            args_.editor->FindPendingAttributes(name8, pending);
        }
        const std::string pool = DeviceLevelText::Trim(pools[static_cast<size_t>(level->number - 1)]);
        // A pool named "$" is shown as no pool.
        row.option = pool == "$" ? std::string() : pool;
        row.attribute = AttributeText(level->type, pending.values[static_cast<size_t>(level->number - 1)]);
    }
    rows_.push_back(row);
}

// Gives an empty text for a code outside the type's list. For "Digital Video" code 11 is slot 1,
// "Rate 177", while code 9 gives slot -1 and so a blank.
std::string CReplicateLevelTable::AttributeText(const std::string& signalType, int code)
{
    int first = 0;
    const std::vector<std::string>* texts = AttributesOf(signalType, first);
    const int slot = code - first;
    return texts && code >= 0 && slot >= 0 && slot < static_cast<int>(texts->size())
               ? (*texts)[static_cast<size_t>(slot)]
               : std::string();
}

// The reverse of AttributeText: "Rate 270" in the video list becomes 10 + 2 = 12. A blank or
// unknown text, or a type without attributes, gives -1.
int CReplicateLevelTable::AttributeCode(const std::string& signalType, const std::string& text)
{
    int first = 0;
    const std::vector<std::string>* texts = AttributesOf(signalType, first);
    if (!texts || text.empty())
        return -1;
    const auto found = std::find(texts->begin(), texts->end(), text);
    return found == texts->end() ? -1 : first + static_cast<int>(found - texts->begin());
}

int CReplicateLevelTable::PoolIdNamed(const std::string& name) const
{
    if (!args_.model || name.empty())
        return -1;
    for (const poolentry& pool : args_.model->TiePools().pools)
        if (pool.name == name)
            return pool.index;
    return -1;
}

// A fromLevels of -1 becomes 0, because as a mask -1 has all bits set and would match each level.
int CReplicateLevelTable::PoolMaskNamed(const std::string& name) const
{
    if (!args_.model || name.empty())
        return 0;
    for (const poolentry& pool : args_.model->TiePools().pools)
        if (pool.name == name)
            return pool.fromLevels == -1 ? 0 : pool.fromLevels;
    return 0;
}

std::vector<std::string> CReplicateLevelTable::Choices(int row, int column) const
{
    std::vector<std::string> choices;
    const LevelConfigData* level =
        row >= 0 && row < static_cast<int>(rows_.size()) ? LevelNamed(rows_[static_cast<size_t>(row)].level) : nullptr;
    if (column == kOption && sources_)
    {
        choices = {"", "Disconnect", "Tieline"};
        // The salvo numbers run from 0 to 127, first for the plain entries and then for the save
        // entries.
        for (int salvo = 0; salvo < kSalvoCount; ++salvo)
            choices.push_back(Format("Salvo # %d", salvo));
        for (int salvo = 0; salvo < kSalvoCount; ++salvo)
            choices.push_back(Format("Salvo Save # %d", salvo));
    }
    else if (column == kOption && level && args_.model)
    {
        choices.push_back("");
        // Offers the pools whose mask has the level's bit, bit 2 (value 4) for level 3. The mask
        // is looked up by name, so pools sharing a name share the first one's mask, and the name
        // is listed once.
        for (const poolentry& pool : args_.model->TiePools().pools)
            if (!pool.name.empty() && PoolMaskNamed(pool.name) & (1 << (level->number - 1)) &&
                std::find(choices.begin(), choices.end(), pool.name) == choices.end())
                choices.push_back(pool.name);
    }
    else if (column == kAttribute && level)
    {
        int first = 0;
        if (const std::vector<std::string>* texts = AttributesOf(level->type, first))
            choices = *texts;
    }
    return choices;
}

// Expects the new text to be in the row already, with oldText holding what it replaced.
void CReplicateLevelTable::OnCellEdited(int row, int column, const std::string& oldText)
{
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    Row& edited = rows_[static_cast<size_t>(row)];
    if (sources_)
    {
        // A source level has either a step or an option, so filling one empties the other;
        // emptying one leaves the other alone.
        if (column == kNumber && !edited.number.empty())
            edited.option.clear();
        else if (column == kOption && !edited.option.empty())
            edited.number.clear();
        return;
    }
    if (column != kOption)
        return;
    // A pool spans several levels, so it is taken off all rows that show it, not just the edited
    // one.
    if (!oldText.empty())
        for (Row& other : rows_)
            if (other.option == oldText)
                other.option.clear();
    const std::string pool = edited.option;
    const int mask = PoolMaskNamed(pool);
    // The new pool then goes to each row whose level it covers: with a mask of 5, choosing it on
    // level 1 also sets level 3. An empty choice has mask 0 and sets nothing.
    for (Row& other : rows_)
        if (const LevelConfigData* level = LevelNamed(other.level); level && (mask & (1 << (level->number - 1))))
            other.option = pool;
}

// Checks the entered range first, then the room in the device list, then the numbers left in the
// device's names. From the second check on, a refusal also writes the possible number back into
// count: with 500 asked for and 20 allowed, count becomes 20 and the dialog stays open.
CReplicateLevelTable::OkResult CReplicateLevelTable::CheckCount(int& count, bool linked) const
{
    if (count < 1 || count > kMaxCount)
    {
        ShowMessageBox(Format("Please enter an integer between %d and %d.", 1, kMaxCount));
        return kStayOpen;
    }
    const int rows = args_.list ? args_.list->RowCount() : 0;
    const int fits = ReplicateDialogRules::AllowedByDeviceLimit(rows, count, linked);
    // A positive result is a lower number that still fits, 0 means no room at all, and a negative
    // one raises no objection.
    if (fits > 0)
    {
        ShowMessageBox(Format("You can only replicate this device %d times", fits));
        count = fits;
        return kStayOpen;
    }
    if (fits == 0)
    {
        ShowMessageBox(Format("You cannot replicate this device. You have reached the maximum number of devices (%d)",
                              ReplicateDialogRules::kMaxDevices));
        // With the list full no other number would help, so this case closes the dialog and does
        // not wait for a new entry.
        count = 0;
        return kCloseWithoutCopies;
    }
    const int capacity = ReplicateDialogRules::Capacity(args_.parts.number8, args_.parts.number4);
    if (capacity >= count)
        return kAccept;
    std::string refusal;
    if (linked)
    {
        count =
            std::max(capacity, ReplicateDialogRules::Capacity(args_.linkedParts.number8, args_.linkedParts.number4));
        refusal = Format("You can only replicate this device (and its linked device) %d times", count);
    }
    else
    {
        count = capacity;
        refusal = Format("You can only replicate this device %d times", count);
    }
    // The reason taken from the names is added only when not a single copy is possible.
    if (count == 0)
        refusal += ReplicateDialogRules::WhyNoCopies(args_.parts.number8, args_.parts.number4);
    ShowMessageBox(refusal);
    return kStayOpen;
}

void CReplicateLevelTable::Collect(DeviceReplicateArgs& args) const
{
    // These defaults remain for levels that have no row or whose row names no known level: a step
    // of 1, no pool and no attribute.
    args.increments.fill(1);
    args.tiePools.fill(-1);
    args.attributes.fill(-1);
    for (const Row& row : rows_)
    {
        const LevelConfigData* level = LevelNamed(row.level);
        if (!level)
            continue;
        // The slot follows the level's number and not the row's position, so level 3 fills slot 2
        // wherever its row stands.
        const size_t slot = static_cast<size_t>(level->number - 1);
        const std::string number = DeviceLevelText::Trim(row.number);
        // A number wins over an option. With the number blank, a source takes the value of its
        // option and a destination gets a step of 0.
        args.increments[slot] =
            !number.empty() ? std::atoi(number.c_str()) : (sources_ ? LevelOptionText::Value(row.option) : 0);
        if (!sources_)
        {
            args.tiePools[slot] = PoolIdNamed(row.option);
            args.attributes[slot] = AttributeCode(level->type, row.attribute);
        }
    }
}
