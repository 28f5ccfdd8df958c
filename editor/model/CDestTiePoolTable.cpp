#include "CDestTiePoolTable.h"

#include <algorithm>

void CDestTiePoolTable::ResetRecords() { std::fill(records.begin(), records.end(), DestTiePool{}); }

int CDestTiePoolTable::Set(const DestTiePool& record) {
    auto found = std::find_if(records.begin(), records.end(),
                              [&record](const DestTiePool& r) { return r.destination == record.destination; });
    if (found != records.end()) {
        *found = record;
    } else {
        records.push_back(record);
    }
    return 1;
}

const DestTiePool* CDestTiePoolTable::Find(int destination) const {
    auto found = std::find_if(records.begin(), records.end(),
                              [destination](const DestTiePool& r) { return r.destination == destination; });
    return found == records.end() ? nullptr : &*found;
}
