/*
 * Turns the model's custom status records into editable pairs and back. Load fills the pairs from
 * the table of their kind, AddNames changes or appends pairs by device name, and Save empties that
 * table and rebuilds it from the pairs as they then stand. Sources carry texts for several levels,
 * destinations one set in slot 0. Loading hands out columns in slot order, while saving places
 * them by level title.
 */
#include "CustomStatusPairs.h"

#include "CConfNameFormatter.h"
#include "CJR4Editor.h"
#include "CSrcDestDeviceList.h"
#include "Format.h"
#include "MessageBox.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace
{

constexpr int kSourceKind = 7;

// Any kind other than 7 is taken as destinations, here and in the tests of the kind below.
int TableOf(int kind)
{
    return kind == kSourceKind ? CJR4Editor::kCustomStatusSources : CJR4Editor::kCustomStatusDestinations;
}

std::string TrimmedBoth(std::string text)
{
    CConfNameFormatter().Trim(text, CConfNameFormatter::trimBoth);
    return text;
}

// The tree shows names without their leading blanks, so names compare
// trimmed on both sides.
int KeyOfName(const CSrcDestDeviceList& devices, const std::string& name)
{
    // The walk over the keys both starts from and ends at -1; of several devices with the same
    // trimmed name the first one reached answers.
    const std::string wanted = TrimmedBoth(name);
    for (int key = devices.GetNextUsedKey(-1); key != -1; key = devices.GetNextUsedKey(key))
        if (TrimmedBoth(devices.GetName8ByKey(key)) == wanted)
            return key;
    return -1;
}

void PutSlot(CustomStatus& record, size_t slot, const CustomStatusPair& pair, size_t column)
{
    // A column the pair has no text for stores empty texts, and the slot still counts as in use.
    record.texts8[slot] = column < pair.texts8.size() ? pair.texts8[column] : std::string();
    record.texts4[slot] = column < pair.texts4.size() ? pair.texts4[column] : std::string();
    record.slotFlags[slot] = 1;
}

} // namespace

void CustomStatusPairs::Load(const CJR4Editor& model)
{
    pairs_.clear();
    const CSrcDestDeviceList& devices = kind_ == kSourceKind ? model.Sources() : model.Destinations();
    for (const CustomStatus& record : model.CustomStatusTable(TableOf(kind_)).Records())
    {
        // A record left at its default index of -1 is no entry and gives no pair.
        if (record.index < 0)
            continue;
        CustomStatusPair pair;
        pair.index = std::to_string(record.index);
        pair.name = devices.GetName8ByKey(record.deviceIndex);
        pair.key = record.deviceIndex;
        pair.texts8.assign(static_cast<size_t>(textColumns_), std::string());
        // The loop below checks its column against texts8 alone, so both lists must have the same
        // length.
        pair.texts4 = pair.texts8;
        size_t column = 0;
        for (size_t slot = 0; slot < CustomStatus::kSlotCount && column < pair.texts8.size(); ++slot)
        {
            // Unused source slots take up no column: with only slots 0 and 3 in use, their texts
            // land in columns 0 and 1.
            if (kind_ == kSourceKind && record.slotFlags[slot] != 1)
                continue;
            pair.texts8[column] = record.texts8[slot];
            pair.texts4[column] = record.texts4[slot];
            ++column;
            // A destination has its texts in slot 0 alone, which is read whatever its flag says.
            if (kind_ != kSourceKind)
                break;
        }
        pairs_.push_back(pair);
    }
}

// Each pair gets a record of its own, so that no slot carries the texts of
// the pair saved before it.
void CustomStatusPairs::Save(CJR4Editor& model, const std::vector<std::string>& columnTitles) const
{
    const int table = TableOf(kind_);
    model.ResetCustomStatusRecords(table);
    model.ClearCustomStatusCount(table);
    for (const CustomStatusPair& pair : pairs_)
    {
        CustomStatus record;
        record.deviceIndex = pair.key;
        record.index = std::atoi(pair.index.c_str());
        if (kind_ != kSourceKind)
            PutSlot(record, 0, pair, 0);
        else
            PutLevels(model, record, pair, columnTitles);
        model.AddCustomStatus(record, table);
    }
}

// Each level of the model takes the texts of the first column of its name.
void CustomStatusPairs::PutLevels(const CJR4Editor& model, CustomStatus& record, const CustomStatusPair& pair,
                                  const std::vector<std::string>& columnTitles)
{
    LevelConfigData level;
    for (int position = 0; position < model.GetLevelCount(); ++position)
    {
        // Level numbers 1 to 16 map to slots 0 to 15; the range test keeps PutSlot inside the
        // record's arrays.
        if (!model.GetLevel(position, level) || level.number < 1 || level.number > CustomStatus::kSlotCount)
            continue;
        const auto titled = std::find(columnTitles.begin(), columnTitles.end(), level.name);
        if (titled != columnTitles.end())
            PutSlot(record, static_cast<size_t>(level.number - 1), pair,
                    static_cast<size_t>(titled - columnTitles.begin()));
    }
}

int CustomStatusPairs::LowestFreeIndex() const
{
    std::set<int> used;
    for (const CustomStatusPair& pair : pairs_)
        used.insert(std::atoi(pair.index.c_str()));
    // Indexes 0, 1 and 3 in use give 2. An index text that does not start with a number counts as
    // 0.
    int index = 0;
    while (used.count(index) != 0)
        ++index;
    return index;
}

int CustomStatusPairs::FindName(const std::string& name) const
{
    for (size_t position = 0; position < pairs_.size(); ++position)
        if (TrimmedBoth(pairs_[position].name) == TrimmedBoth(name))
            return static_cast<int>(position);
    return -1;
}

int CustomStatusPairs::AddNames(const std::vector<std::string>& names, int row, const CSrcDestDeviceList& devices,
                                bool& modified)
{
    for (const std::string& name : names)
    {
        const int listed = FindName(name);
        if (listed >= 0)
        {
            if (listed * 2 != row)
                ShowMessageBox(Format("The Device: %s is already in the List", name.c_str()));
            // The row stays where it is, so the next name still aims at the same pair.
            continue;
        }
        // Each pair fills two list rows, so row 5 becomes 4 and means pair 2.
        row -= row % 2;
        const int key = KeyOfName(devices, name);
        if (key == -1)
            continue;
        size_t position = static_cast<size_t>(row / 2);
        if (position >= pairs_.size())
        {
            position = pairs_.size();
            CustomStatusPair added;
            // The free index is sought before the new pair joins the list, as its own empty index
            // would otherwise count as 0.
            added.index = std::to_string(LowestFreeIndex());
            added.texts8.assign(static_cast<size_t>(textColumns_), std::string());
            added.texts4 = added.texts8;
            pairs_.push_back(added);
        }
        pairs_[position].name = name;
        pairs_[position].key = key;
        modified = true;
        // The next name goes to the following pair: after pair 2 the row is 6. A position past the
        // end was first cut to the pair just appended, so no gap arises.
        row = static_cast<int>(position) * 2 + 2;
    }
    return row;
}
