#pragma once

#include <string>
#include <vector>

class CCfgBaseEditor;
class CCfgControls;
class CCfgPartition;
class CJR4Editor;
class ICfgModelContext;

// Writes sources and destinations into the keys of a QJ partition: the
// key's function, device and label source, and the row that the next
// assignment goes to. Sources and destinations go only to keys that accept
// them when the check is on.
class QJKeyAssigner
{
public:
    static constexpr int kNoRow = -1;
    static constexpr int kSourceLabel = 10;
    static constexpr int kDestinationLabel = 11;
    static constexpr int kGroupLabel = 16;

    struct Result
    {
        bool written = false;
        // The current key number after the assignment: the next (compatible)
        // row, 0 beyond the last row, -1 when no compatible row is left.
        int nextRow = kNoRow;
        // The row the last name went to; kNoRow when none was written.
        int lastRow = kNoRow;
    };

    struct Group
    {
        int id = -1;
        std::string name;
    };

    // A key written takes its function's default status from the model's
    // function definitions, as a read of the stored key gives it.
    QJKeyAssigner(const CJR4Editor* controller, const ICfgModelContext* model) : controller_(controller), model_(model)
    {
    }

    // The group of the named source or destination in the controller's
    // lists, with the group's name; id -1 when the device is not there.
    static Group GroupOf(const CJR4Editor* controller, bool sources, const std::string& device);
    // Gives an unused partition its id and marks it in use.
    static void ClaimPartition(CCfgBaseEditor& pool, CCfgPartition& partition);

    Result AssignSource(CCfgPartition& partition, int row, const std::string& name, bool check) const;
    Result AssignDestination(CCfgPartition& partition, int row, const std::string& name, bool check) const;
    // A drop of names onto the row: each goes to the next compatible key; the
    // current key number afterwards, or the row when its key refuses them.
    Result Drop(CCfgPartition& partition, int row, const std::vector<std::string>& names, bool sources) const;

private:
    void WriteSource(CCfgControls& key, const std::string& name) const;
    void WriteDestination(CCfgControls& key, const std::string& name) const;
    void WriteGroup(CCfgControls& key, bool sources, const std::string& name) const;
    Result Assign(CCfgPartition& partition, int row, const std::string& name, bool check, bool source) const;

    const CJR4Editor* controller_;
    const ICfgModelContext* model_;
};
