/*
 * Checks the typed fields of a tie-line pool and builds the texts to return. Check runs the field
 * checks in a fixed order and stops at the first that fails; they show their messages through
 * Refuse and may write their output before they fail, so result is complete only after kPassed. A
 * blank index, name, capacity or alarm falls back to the value the pool was opened with; without
 * one, the index becomes a free one and the others are refused.
 */
#include "TiePoolRules.h"

#include "Format.h"
#include "IndexedRows.h"
#include "MessageBox.h"
#include "SeparatedFieldText.h"

namespace
{

// Returning false lets a check show its message and fail in one return expression.
bool Refuse(const char* message)
{
    ShowMessageBox(message, MB_OK);
    return false;
}

} // namespace

// given and pools are kept as references and must outlive this object.
TiePoolRules::TiePoolRules(const TiePoolRow& given, const std::vector<TiePoolRow>& pools, int tieLineRows,
                           const std::string& maxTieLines)
    : given_(given), pools_(pools), tieLineRows_(tieLineRows), maxTieLines_(maxTieLines)
{
}

int TiePoolRules::FreeIndex(const std::vector<TiePoolRow>& pools)
{
    for (int index = 1; index <= kMaxPoolIndex; ++index)
    {
        bool used = false;
        for (const TiePoolRow& pool : pools)
            used = used || IndexedRows::NumberOr(pool.index, 0) == index;
        if (!used)
            return index;
    }
    return 0;
}

bool TiePoolRules::CheckIndex(const std::string& field, std::string& index) const
{
    index = field.empty() ? (given_.index.empty() ? std::to_string(FreeIndex(pools_)) : given_.index) : field;
    // An index left as it was skips the duplicate search, where the pool's own row could match.
    if (field.empty() || field == given_.index)
        return true;
    // Text without a number reads as 0 and fails the range test.
    const int number = IndexedRows::NumberOr(field, 0);
    if (number < 1 || number > kMaxPoolIndex)
        return Refuse("Index number has to be between 1 and 32");
    for (const TiePoolRow& pool : pools_)
        if (IndexedRows::NumberOr(pool.index, 0) == number)
            return Refuse("Index number is duplicate");
    return true;
}

bool TiePoolRules::CheckName(std::string field, std::string& name) const
{
    // Only leading spaces go; a text of spaces alone becomes empty. Trailing spaces stay and count
    // in the duplicate search.
    field.erase(0, field.find_first_not_of(' ') == std::string::npos ? field.size() : field.find_first_not_of(' '));
    if (field.empty())
    {
        name = given_.name;
        return !name.empty() || Refuse("Pool name can't be blank");
    }
    name = field;
    // The controller text's reader splits the quoted name at a comma.
    const std::string unwritable = SeparatedFieldText::CommaRefusal("pool name", field);
    if (!unwritable.empty())
        return Refuse(unwritable.c_str());
    if (field != given_.name)
        for (const TiePoolRow& pool : pools_)
            if (pool.name == field)
                return Refuse("Pool Name is duplicate");
    return true;
}

// The other pools' capacities and this one may not pass 500 together, and
// a changed capacity must still hold the pool's tie lines.
bool TiePoolRules::CheckCapacity(const std::string& field, std::string& capacity) const
{
    if (field.empty())
    {
        capacity = given_.capacity;
        return !capacity.empty() || Refuse("Pool capacity can't be blank");
    }
    capacity = field;
    const int value = IndexedRows::NumberOr(field, 0);
    if (value < 1 || value > kMaxCapacity)
        return Refuse("Pool Capacity  has to be between 1 and 500");
    // With 300 in all and 100 of it this pool's, others is 200; typing 350 makes 550 and is
    // refused with a limit of 300. A new pool has no capacity text, so nothing is taken off.
    const int others = IndexedRows::NumberOr(maxTieLines_, 0) - IndexedRows::NumberOr(given_.capacity, 0);
    if (others + value > kMaxCapacity)
        return Refuse(Format("Pool capacity limit is: %d ", kMaxCapacity - others).c_str());
    const int tieLines = tieLineRows_ / 2;
    // 14 rows are 7 tie lines: a change to 6 is refused and one to 7 passes. An unchanged capacity
    // is not tested.
    if (!given_.capacity.empty() && field != given_.capacity && value < tieLines)
        return Refuse(
            Format("The Pool already has %d tielines, so the capacity limit has to be > %d ", tieLines, tieLines)
                .c_str());
    return true;
}

bool TiePoolRules::CheckAlarm(const Typed& typed, std::string& alarm) const
{
    if (typed.alarm.empty())
    {
        alarm = given_.alarm;
        return !alarm.empty() || Refuse("Pool alarm can't be blank");
    }
    // The typed capacity is the upper bound of an alarm given as a count.
    if (typed.capacity.empty())
        return Refuse("Pool Capacity has to be define before the alarm");
    const int value = IndexedRows::NumberOr(typed.alarm, 0);
    alarm = typed.alarm;
    if (!typed.percent)
        return (value >= 1 && value <= IndexedRows::NumberOr(typed.capacity, 0)) ||
               Refuse("Pool Alarm  has to be between 1 and capacity");
    // A typed 80 with percent set is returned as "80%"; the range test uses the bare number.
    alarm += "%";
    return (value >= 1 && value <= 100) || Refuse("Pool Alarm (%)  has to be <= 100 %");
}

// Both messages can appear when there are no levels at all.
bool TiePoolRules::CheckLevels(int ticked, int items, const char* selectOne, const char* leaveOne)
{
    bool passed = true;
    if (ticked == 0)
        passed = Refuse(selectOne);
    if (ticked == items)
        passed = Refuse(leaveOne);
    return passed;
}

TiePoolRules::Field TiePoolRules::Check(const Typed& typed, TiePoolRow& result) const
{
    if (!CheckIndex(typed.index, result.index))
        return kIndexField;
    if (!CheckName(typed.name, result.name))
        return kNameField;
    if (!CheckCapacity(typed.capacity, result.capacity))
        return kCapacityField;
    if (!CheckAlarm(typed, result.alarm))
        return kAlarmField;
    if (!CheckLevels(typed.fromTicked, typed.fromItems, " You have to select at least 1 From (Dest) level.",
                     " You have to leave unselected at least 1 From (Dest) level."))
        return kFromField;
    if (!CheckLevels(typed.toTicked, typed.toItems, " You have to select at least 1 To (Src level).",
                     " You have to leave unselected at least 1 To (Src level)."))
        return kToField;
    return kPassed;
}
