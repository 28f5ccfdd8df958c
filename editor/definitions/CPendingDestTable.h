#pragma once

#include <array>
#include <string>
#include <vector>

// Records of destinations that are not yet in the saved model, keyed by
// eight-character name: their tie-pool ids or their per-level attribute
// codes, 16 values each, -1 unused.
class CPendingDestTable
{
public:
    struct Record
    {
        std::string name;
        std::array<int, 16> values;
    };

    static Record Empty(const std::string& name);

    void Clear() { records_.clear(); }
    // Replaces the record of that name or appends it.
    void Set(const Record& record);
    // An empty name is never found.
    bool Find(const std::string& name, Record& record) const;
    bool Has(const std::string& name) const;
    int Count() const { return static_cast<int>(records_.size()); }

private:
    const Record* Lookup(const std::string& name) const;

    std::vector<Record> records_;
};
