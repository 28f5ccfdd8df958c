#pragma once

#include <cstdint>
#include <vector>

// The records of one store file that the running batch changed in memory and
// has not written yet, and the order in which they may reach the file.
//
// A record is fresh when the file holds a free record or none at its slot:
// nothing on disk can reach it, so it is safe to write first. A record freed
// while the file still holds it in use is reserved until the batch is
// written, so that no later change of the same batch overwrites what the
// file still needs.
class DSPendingSlots
{
public:
    // A step of a write: `count` records from `first`; or, when `cut`, the
    // file cut to `first` records.
    struct Run
    {
        uint32_t first = 0;
        uint32_t count = 0;
        bool cut = false;
    };

    // Records a change of `slot` to a used (`nowFree` false) or free record;
    // `freeOnDisk` tells what the file holds there before the batch.
    void Changed(uint32_t slot, bool freeOnDisk, bool nowFree);
    // The record count fell to `count`: later records leave the file.
    void Cut(uint32_t count);
    void Clear();

    // True when `slot` holds, on disk, a record the batch freed.
    bool IsReserved(uint32_t slot, uint32_t count, uint32_t diskCount) const;
    // The runs of used records: runs of fresh records first, then the others.
    std::vector<Run> UsedRuns() const;
    // The runs of freed records below `count`.
    std::vector<Run> FreedRuns(uint32_t count) const;
    // Every change in the order it was made, each slot at its last change;
    // changes that follow each other and cover adjacent slots form one run.
    std::vector<Run> ChangeOrder() const;

private:
    struct State
    {
        bool changed = false;
        bool fresh = false;
        bool freed = false;
        uint32_t lastChange = 0;
    };

    std::vector<Run> RunsOf(bool freed, bool fresh) const;

    // A batch changes thousands of records: their states sit at their slots
    // rather than in a node each, the changed slots are listed apart, and
    // the runs are found by walking the slots from the lowest changed one
    // to the highest.
    std::vector<State> states_;
    std::vector<uint32_t> changedSlots_;
    uint32_t lowest_ = 0;
    uint32_t highest_ = 0;
    std::vector<std::pair<uint32_t, uint32_t>> cuts_; // change number, count
    uint32_t changes_ = 0;
};
