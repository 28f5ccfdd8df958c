/*
 * Edits one tie-line pool: four text fields and two tick lists built from the same level rows.
 * OnInitDialog fills the lists, then ticks the levels named in the given pool; each tick runs
 * OnTickChanged, which disables the item in the same row of the other list. OnOK gathers the typed
 * texts and the ticked levels, has TiePoolRules check them and replaces the public pool member
 * only when they pass. The caller sets pool, tieLineRows and maxTieLines before the dialog runs.
 */
#include "CAddTiePool.h"

#include "MessageBox.h"
#include "IndexedRows.h"
#include "JR4ListRows.h"
#include "TiePoolRules.h"
#include "Win1252.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

#include <sstream>

namespace
{

using Style = unsigned;
constexpr Style kDigits = ControlStyle::kNumber;

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Index:", {7, 7, 40, 8}},
    {ControlKind::Edit, CAddTiePool::kIndex, "", {7, 17, 40, 12}, kDigits},
    {ControlKind::Static, IDC_STATIC, "Name:", {55, 7, 60, 8}},
    {ControlKind::Edit, CAddTiePool::kName, "", {55, 17, 70, 12}},
    {ControlKind::Static, IDC_STATIC, "Capacity:", {133, 7, 40, 8}},
    {ControlKind::Edit, CAddTiePool::kCapacity, "", {133, 17, 40, 12}, kDigits},
    {ControlKind::Static, IDC_STATIC, "Alarm Threshold.:", {181, 7, 85, 8}},
    {ControlKind::Edit, CAddTiePool::kAlarm, "", {181, 17, 40, 12}, kDigits},
    {ControlKind::CheckBox, CAddTiePool::kPercent, "%.", {225, 18, 24, 10}},
    {ControlKind::Static, IDC_STATIC, "From (Dst levels):", {7, 36, 120, 8}},
    {ControlKind::ListBox, CAddTiePool::kFromLevels, "", {7, 46, 120, 100}},
    {ControlKind::Static, IDC_STATIC, "To (Src levels):", {133, 36, 120, 8}},
    {ControlKind::ListBox, CAddTiePool::kToLevels, "", {133, 46, 120, 100}},
    {ControlKind::PushButton, IDOK, "OK", {275, 7, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {275, 25, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Tieline Pool Definition", 332, 153, kControls};

// Each list item carries its level number under this role, so ticks are read back by number and
// not by row or name.
constexpr int kLevelNumberRole = Qt::UserRole;

} // namespace

// The levels and pools are kept as references, so both must outlive the dialog.
CAddTiePool::CAddTiePool(const IndexedRows& levels, const std::vector<TiePoolRow>& pools, QWidget* parent)
    : CDialog(kResourceId, parent), levels_(levels), pools_(pools)
{
    Build(kTemplate);
    Control<QCheckBox>(kPercent)->setLayoutDirection(Qt::RightToLeft);
    QListWidget& from = LevelList(kFromLevels);
    QListWidget& to = LevelList(kToLevels);
    // Each list is wired to the other as its partner, so a tick on either side locks the opposite
    // one.
    connect(&from, &QListWidget::itemChanged, this, [this, &to](QListWidgetItem* item) { OnTickChanged(item, to); });
    connect(&to, &QListWidget::itemChanged, this, [this, &from](QListWidgetItem* item) { OnTickChanged(item, from); });
}

QListWidget& CAddTiePool::LevelList(int id) const
{
    return *Control<QListWidget>(id);
}

bool CAddTiePool::OnInitDialog()
{
    Control<QLineEdit>(kIndex)->setMaxLength(2);
    Control<QLineEdit>(kName)->setMaxLength(10);
    Control<QLineEdit>(kCapacity)->setMaxLength(3);
    Control<QLineEdit>(kAlarm)->setMaxLength(3);
    QListWidget& from = LevelList(kFromLevels);
    QListWidget& to = LevelList(kToLevels);
    FillLevels(from);
    FillLevels(to);
    // Both lists must be filled by now, because a tick looks up its partner row in the other list
    // at once.
    TickGiven(pool.toText, to);
    TickGiven(pool.fromText, from);
    ShowGivenTexts();
    // A pool that already has an index keeps it; only a new pool lets the user type one.
    Control<QLineEdit>(kIndex)->setReadOnly(!pool.index.empty());
    Control<QCheckBox>(kPercent)->setChecked(AlarmPercentAt(pool.alarm) != std::string::npos);
    return true;
}

// A "%" after the alarm's first character marks a percentage.
size_t CAddTiePool::AlarmPercentAt(const std::string& alarm)
{
    // "80%" gives 2, while "80" and a lone "%" both give npos and count as plain values.
    const size_t percent = alarm.find('%');
    return percent != std::string::npos && percent >= 1 ? percent : std::string::npos;
}

void CAddTiePool::ShowGivenTexts()
{
    Control<QLineEdit>(kIndex)->setText(FromWin1252(pool.index));
    Control<QLineEdit>(kName)->setText(FromWin1252(pool.name));
    Control<QLineEdit>(kCapacity)->setText(FromWin1252(pool.capacity));
    // The sign is cut off because the check box shows it: "80%" appears as "80". With npos, substr
    // keeps the whole text.
    Control<QLineEdit>(kAlarm)->setText(FromWin1252(pool.alarm.substr(0, AlarmPercentAt(pool.alarm))));
}

void CAddTiePool::FillLevels(QListWidget& list)
{
    // Setting data, flags and check state would each report a changed item and run OnTickChanged
    // while the lists are still being filled.
    const QSignalBlocker quiet(list);
    for (int row = 0; row < levels_.Count(); ++row)
    {
        auto* item = new QListWidgetItem(FromWin1252(levels_.Text(row, JR4ListRows::kLevelName)), &list);
        item->setData(kLevelNumberRole, IndexedRows::NumberOr(levels_.Text(row, JR4ListRows::kLevelIndex), 0));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// Each number ticks the next item that carries it, searching on from the
// item found last (which disables the other list's item at that place).
void CAddTiePool::TickGiven(const std::string& numbers, QListWidget& list)
{
    std::istringstream parts(numbers);
    std::string part;
    int start = 0;
    while (std::getline(parts, part, ','))
    {
        const int number = IndexedRows::NumberOr(part, -1);
        for (int row = start; row < list.count(); ++row)
        {
            if (list.item(row)->data(kLevelNumberRole).toInt() != number)
                continue;
            list.item(row)->setCheckState(Qt::Checked);
            // The search resumes on the hit itself, so a repeated number finds the same item
            // again, but a number whose item lies further up is not found. TickedText writes
            // numbers in row order, which suits this single forward pass.
            start = row;
            break;
        }
    }
}

void CAddTiePool::OnTickChanged(QListWidgetItem* item, QListWidget& other)
{
    // Both lists are filled from the same level rows in the same order, so an equal row number
    // means the same level.
    QListWidgetItem* partner = other.item(item->listWidget()->row(item));
    if (partner == nullptr)
        return;
    // A change of flags is reported as a change of the item too.
    const QSignalBlocker quiet(other);
    const Qt::ItemFlags flags = partner->flags();
    // Clearing a tick enables the partner again, so a level can be moved from one side to the
    // other.
    partner->setFlags(item->checkState() == Qt::Checked ? flags & ~Qt::ItemIsEnabled : flags | Qt::ItemIsEnabled);
}

// Returns the ticked level numbers as comma-separated text, with the same levels as bits in set
// and their count in ticked. Levels 1 and 3 give "1,3", a set of 1 + 4 = 5 and a count of 2.
std::string CAddTiePool::TickedText(const QListWidget& list, int& set, int& ticked)
{
    std::string text;
    set = 0;
    ticked = 0;
    for (int row = 0; row < list.count(); ++row)
    {
        if (list.item(row)->checkState() != Qt::Checked)
            continue;
        const int number = list.item(row)->data(kLevelNumberRole).toInt();
        text += (text.empty() ? "" : ",") + std::to_string(number);
        // Level n takes bit n - 1. Level 31 uses bit 30, the highest below the sign bit of a
        // 32-bit int; numbers outside 1 to 31 still appear in the text and the count.
        if (number >= 1 && number <= 31)
            set |= 1 << (number - 1);
        ++ticked;
    }
    return text;
}

void CAddTiePool::OnOK()
{
    TiePoolRules::Typed typed{ToWin1252(Control<QLineEdit>(kIndex)->text()),
                              ToWin1252(Control<QLineEdit>(kName)->text()),
                              ToWin1252(Control<QLineEdit>(kCapacity)->text()),
                              ToWin1252(Control<QLineEdit>(kAlarm)->text()), Control<QCheckBox>(kPercent)->isChecked()};
    TiePoolRow result;
    // TickedText also writes the tick counts into typed, so both calls must come before the check.
    result.toText = TickedText(LevelList(kToLevels), result.toSet, typed.toTicked);
    result.fromText = TickedText(LevelList(kFromLevels), result.fromSet, typed.fromTicked);
    typed.toItems = LevelList(kToLevels).count();
    typed.fromItems = LevelList(kFromLevels).count();
    const TiePoolRules::Field failed = TiePoolRules(pool, pools_, tieLineRows, maxTieLines).Check(typed, result);
    if (failed != TiePoolRules::kPassed)
    {
        // Indexed by the failed field, so the order of these ids must follow the values of
        // TiePoolRules::Field.
        static constexpr int kFocus[] = {0, kIndex, kName, kCapacity, kAlarm, kFromLevels, kToLevels};
        // What the user typed stays for the correction.
        Control(kFocus[failed])->setFocus();
        return;
    }
    pool = result;
    EndDialog(IDOK);
}
