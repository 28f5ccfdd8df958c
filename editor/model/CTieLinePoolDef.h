#pragma once

#include <string>
#include <vector>

// One tie-line pool: which destination levels its tie lines leave from,
// which source levels they arrive at, how many it may hold and when it
// raises its alarm. An entry with an empty name is free.
struct poolentry
{
    int index = 0;
    int fromLevels = -1; // bit n-1 set for level n ("From (Dst levels)")
    int toLevels = -1;   // bit n-1 set for level n ("To (Src levels)")
    int alarmThreshold = 0;
    int capacity = 0;
    std::string name;
    int alarmPercent = -1; // -1 when the alarm was entered as a count

    // The alarm entered as a percentage of the capacity is kept as a count
    // as well (rounded down).
    void SetAlarmPercent(int percent);
    void SetAlarmCount(int count);
};

// The 32 tie-line pools of the controller model.
class CTieLinePoolDef
{
public:
    static constexpr int kPoolCount = 32;

    CTieLinePoolDef();
    virtual ~CTieLinePoolDef() = default;

    void ResetAll();

    int poolCount = kPoolCount;
    std::vector<poolentry> pools;
};
