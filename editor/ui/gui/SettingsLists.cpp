/*
 * Moves settings between plain vectors or spans and list widgets, matching events to rows by
 * position.
 */
#include "SettingsLists.h"

#include "Win1252.h"

#include <QListWidget>

void SettingsLists::FillEvents(QListWidget& list, std::span<const SettingsEvent> events)
{
    list.clear();
    for (const SettingsEvent& event : events)
    {
        // Passing the list as parent appends the row and gives the list ownership of it.
        auto* item = new QListWidgetItem(FromWin1252(event.name), &list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(event.active == "1" ? Qt::Checked : Qt::Unchecked);
    }
}

void SettingsLists::ReadEvents(const QListWidget& list, std::span<SettingsEvent> events)
{
    // The events must be in the order FillEvents showed them; the loop ends at the shorter of the
    // two.
    for (size_t row = 0; row < events.size() && static_cast<int>(row) < list.count(); ++row)
        events[row].active = list.item(static_cast<int>(row))->checkState() == Qt::Checked ? "1" : "0";
}

void SettingsLists::FillCandidates(QListWidget& list, const std::vector<std::string>& candidates)
{
    list.clear();
    for (size_t index = 0; index < candidates.size() && index < static_cast<size_t>(kMaxCandidates); ++index)
    {
        // An empty entry ends the list: "a", "", "b" shows just "a".
        if (candidates[index].empty())
            break;
        list.addItem(FromWin1252(candidates[index]));
    }
}
