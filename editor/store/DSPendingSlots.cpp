/*
 * Keeps a state for each changed slot and derives from it the runs a writer can put to the file.
 * Changed and Cut draw their numbers from one counter, changes_, by which ChangeOrder later sorts;
 * UsedRuns and FreedRuns instead walk the slots between lowest_ and highest_. A slot's fresh flag
 * stays as its first change set it until Clear, or a cut that drops the slot.
 */
#include "DSPendingSlots.h"

#include <algorithm>

void DSPendingSlots::Changed(uint32_t slot, bool freeOnDisk, bool nowFree)
{
    if (slot >= states_.size())
        states_.resize(size_t(slot) + 1);
    State& state = states_[slot];
    if (!state.changed)
    {
        state.changed = true;
        state.fresh = freeOnDisk;
        // Both bounds keep stale values after Clear, so the first slot of a batch replaces them.
        lowest_ = changedSlots_.empty() ? slot : std::min(lowest_, slot);
        highest_ = changedSlots_.empty() ? slot : std::max(highest_, slot);
        changedSlots_.push_back(slot);
    }
    state.freed = nowFree;
    state.lastChange = ++changes_;
}

void DSPendingSlots::Cut(uint32_t count)
{
    // A slot past the cut loses its state, so using it again counts as a first change. lowest_
    // needs no update: if any changed slot survives, the lowest one does.
    std::erase_if(changedSlots_, [count](uint32_t slot) { return slot >= count; });
    if (states_.size() > count)
        states_.resize(count);
    highest_ = std::min(highest_, count > 0 ? count - 1 : 0);
    cuts_.emplace_back(++changes_, count);
}

void DSPendingSlots::Clear()
{
    // Resetting just the changed slots ties the cost to the batch, not to the size of states_.
    for (uint32_t slot : changedSlots_)
        states_[slot] = State{};
    changedSlots_.clear();
    cuts_.clear();
    changes_ = 0;
}

bool DSPendingSlots::IsReserved(uint32_t slot, uint32_t count, uint32_t diskCount) const
{
    if (slot >= diskCount)
        return false;
    // The record is gone from memory but the file still holds it.
    if (slot >= count)
        return true;
    return slot < states_.size() && states_[slot].changed && !states_[slot].fresh && states_[slot].freed;
}

// Maximal runs of adjacent slots whose freed state is `freed`; with
// `freshFirst`, the runs made of fresh records only come first.
std::vector<DSPendingSlots::Run> DSPendingSlots::RunsOf(bool freed, bool freshFirst) const
{
    std::vector<Run> fresh;
    std::vector<Run> others;
    Run run;
    bool allFresh = true;
    auto close = [&]
    {
        // One record that is not fresh puts its whole run among the others: used slots 2 (not
        // fresh), 5 and 6 (both fresh) give {5, 2}, then {2, 1}.
        if (run.count > 0)
            (freshFirst && allFresh ? fresh : others).push_back(run);
        run = Run{};
        allFresh = true;
    };
    for (uint32_t slot = lowest_; !changedSlots_.empty() && slot <= highest_; ++slot)
    {
        const State& state = states_[slot];
        if (!state.changed || state.freed != freed)
            continue;
        if (run.count > 0 && slot != run.first + run.count)
            close();
        if (run.count == 0)
            run.first = slot;
        ++run.count;
        allFresh = allFresh && state.fresh;
    }
    close();
    fresh.insert(fresh.end(), others.begin(), others.end());
    return fresh;
}

std::vector<DSPendingSlots::Run> DSPendingSlots::UsedRuns() const
{
    return RunsOf(false, true);
}

std::vector<DSPendingSlots::Run> DSPendingSlots::FreedRuns(uint32_t count) const
{
    std::vector<Run> runs = RunsOf(true, false);
    std::erase_if(runs, [count](const Run& run) { return run.first >= count; });
    return runs;
}

std::vector<DSPendingSlots::Run> DSPendingSlots::ChangeOrder() const
{
    std::vector<std::pair<uint32_t, Run>> steps; // change number, step
    for (uint32_t slot : changedSlots_)
        steps.push_back({states_[slot].lastChange, Run{slot, 1, false}});
    for (const auto& [change, count] : cuts_)
        steps.push_back({change, Run{count, 0, true}});
    std::sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Run> order;
    for (const auto& [change, step] : steps)
    {
        Run* last = order.empty() ? nullptr : &order.back();
        // A run grows at either end: changes to 5, 4, 6, 9 give {4, 3}, {9, 1}. A cut never joins,
        // so changes before and after it stay apart.
        bool joins = last != nullptr && !step.cut && !last->cut &&
                     (step.first + 1 == last->first || step.first == last->first + last->count);
        if (!joins)
            order.push_back(step);
        else if (step.first < last->first)
            *last = Run{step.first, last->count + 1, false};
        else
            ++last->count;
    }
    return order;
}
