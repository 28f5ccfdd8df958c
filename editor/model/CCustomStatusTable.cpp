#include "CCustomStatusTable.h"

#include "LowestFreeKey.h"

#include <algorithm>

int CCustomStatusTable::Add(CustomStatus& record) {
    if (record.index < 0) {
        auto same = std::find_if(records.begin(), records.end(), [&record](const CustomStatus& r) {
            return r.index != -1 && r.deviceIndex == record.deviceIndex;
        });
        if (same != records.end()) {
            return same->index;
        }
        record.index = LowestFreeIndex();
    } else {
        auto found = std::find_if(records.begin(), records.end(),
                                  [&record](const CustomStatus& r) { return r.index == record.index; });
        if (found != records.end()) {
            *found = record;
            return record.index;
        }
    }
    records.push_back(record);
    return record.index;
}

void CCustomStatusTable::ClearAt(int position) {
    if (position >= 0 && position < Count()) {
        records[static_cast<size_t>(position)] = CustomStatus{};
    }
}

void CCustomStatusTable::ResetRecords() { std::fill(records.begin(), records.end(), CustomStatus{}); }

int CCustomStatusTable::LowestFreeIndex() const {
    return LowestFreeKey(records, [](const CustomStatus& r) { return r.index; });
}
