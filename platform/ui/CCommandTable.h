#pragma once

#include "DialogControlFactory.h"

#include <QAction>

#include <span>

// One command of an owner: its id, the member that carries it out and the
// member that tells whether it is available now (null: always).
template <class Owner>
struct CommandEntry
{
    int id;
    void (Owner::*handler)();
    bool (Owner::*enabled)() const = nullptr;
};

// Routes command ids (menu items, tool-bar buttons, accelerators) through
// an owner's constant table of entries, so that the main frame, the views
// and the document each state their commands in one place. Actions reach
// the table by name: an action named "id32771" carries command 32771.
template <class Owner>
class CCommandTable
{
public:
    constexpr explicit CCommandTable(std::span<const CommandEntry<Owner>> entries) : entries_(entries) {}

    // Null when the table has no entry for the id.
    constexpr const CommandEntry<Owner>* Find(int id) const
    {
        for (const CommandEntry<Owner>& entry : entries_)
        {
            if (entry.id == id)
                return &entry;
        }
        return nullptr;
    }

    // False for an id without an entry.
    bool IsEnabled(const Owner& owner, int id) const
    {
        const CommandEntry<Owner>* entry = Find(id);
        return entry != nullptr && Allows(owner, *entry);
    }

    // Runs the command's handler; false, running nothing, when the id has
    // no entry or its rule disables it now.
    bool Execute(Owner& owner, int id) const
    {
        const CommandEntry<Owner>* entry = Find(id);
        if (entry == nullptr || !Allows(owner, *entry))
            return false;
        (owner.*entry->handler)();
        return true;
    }

    // Connects every action under the root that is named after a command of
    // the table to that command. The actions must not outlive the owner.
    void BindActions(QObject& root, Owner& owner) const
    {
        ForEachAction(root,
                      [table = *this, &owner](QAction& action, int id) {
                          QObject::connect(&action, &QAction::triggered, &action,
                                           [table, &owner, id] { table.Execute(owner, id); });
                      });
    }

    // Enables or disables each of those actions as its command's rule says,
    // as menus and tool bars are updated before they show.
    void UpdateActions(QObject& root, const Owner& owner) const
    {
        ForEachAction(root, [this, &owner](QAction& action, int id) { action.setEnabled(IsEnabled(owner, id)); });
    }

private:
    static bool Allows(const Owner& owner, const CommandEntry<Owner>& entry)
    {
        return entry.enabled == nullptr || (owner.*entry.enabled)();
    }

    template <class Visit>
    void ForEachAction(QObject& root, Visit visit) const
    {
        for (const CommandEntry<Owner>& entry : entries_)
        {
            for (QAction* action : root.findChildren<QAction*>(DialogControlFactory::ControlName(entry.id)))
                visit(*action, entry.id);
        }
    }

    std::span<const CommandEntry<Owner>> entries_;
};
