#include "DSPendingSlots.h"

#include <algorithm>

void DSPendingSlots::Changed(uint32_t slot, bool freeOnDisk, bool nowFree)
{
    auto [at, added] = slots_.try_emplace(slot);
    if (added)
        at->second.fresh = freeOnDisk;
    at->second.freed = nowFree;
    at->second.lastChange = ++changes_;
}

void DSPendingSlots::Cut(uint32_t count)
{
    slots_.erase(slots_.lower_bound(count), slots_.end());
    cuts_.emplace_back(++changes_, count);
}

void DSPendingSlots::Clear()
{
    slots_.clear();
    cuts_.clear();
    changes_ = 0;
}

bool DSPendingSlots::IsReserved(uint32_t slot, uint32_t count, uint32_t diskCount) const
{
    if (slot >= diskCount)
        return false;
    if (slot >= count)
        return true;
    auto at = slots_.find(slot);
    return at != slots_.end() && !at->second.fresh && at->second.freed;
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
        if (run.count > 0)
            (freshFirst && allFresh ? fresh : others).push_back(run);
        run = Run{};
        allFresh = true;
    };
    for (const auto& [slot, state] : slots_)
    {
        if (state.freed != freed)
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
    for (const auto& [slot, state] : slots_)
        steps.push_back({state.lastChange, Run{slot, 1, false}});
    for (const auto& [change, count] : cuts_)
        steps.push_back({change, Run{count, 0, true}});
    std::sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Run> order;
    for (const auto& [change, step] : steps)
    {
        Run* last = order.empty() ? nullptr : &order.back();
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
