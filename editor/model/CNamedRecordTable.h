#pragma once

#include "CConfNameFormatter.h"
#include "LowestFreeKey.h"

#include <algorithm>
#include <string>
#include <vector>

// A table of records keyed by a number and kept sorted by name (ascending
// byte order): the category table and the two bin tables. Record has the
// fields number and name.
template <class Record>
class CNamedRecordTable
{
public:
    const std::vector<Record>& Records() const { return records_; }
    int Count() const { return static_cast<int>(records_.size()); }
    void Clear() { records_.clear(); }
    // Blanks every record (number -1, empty name, ids -1).
    void ResetRecords() { std::fill(records_.begin(), records_.end(), Record{}); }

    // Number < 0: the number of the record with the same name, or the record
    // appended under the lowest free number. Number >= 0: the record with
    // that number is replaced, or the record appended. The name is unquoted
    // and trimmed on the right first; returns the record's number.
    int Add(Record& record)
    {
        CConfNameFormatter formatter;
        formatter.Unquote(record.name);
        formatter.Trim(record.name, CConfNameFormatter::trimTrailing);
        const int number = Store(record);
        std::stable_sort(records_.begin(), records_.end(),
                         [](const Record& a, const Record& b) { return a.name < b.name; });
        return number;
    }

    template <class Predicate>
    const Record* FindFirst(Predicate matches) const
    {
        auto found = std::find_if(records_.begin(), records_.end(), matches);
        return found == records_.end() ? nullptr : &*found;
    }

private:
    int Store(Record& record)
    {
        if (record.number < 0)
        {
            const Record* same = FindFirst([&record](const Record& r) { return r.name == record.name; });
            if (same != nullptr)
            {
                return same->number;
            }
            record.number = LowestFreeNumber();
        }
        else
        {
            auto found = std::find_if(records_.begin(), records_.end(),
                                      [&record](const Record& r) { return r.number == record.number; });
            if (found != records_.end())
            {
                *found = record;
                return record.number;
            }
        }
        records_.push_back(record);
        return record.number;
    }

    int LowestFreeNumber() const
    {
        return LowestFreeKey(records_, [](const Record& r) { return r.number; });
    }

    std::vector<Record> records_;
};
