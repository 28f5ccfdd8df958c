/*
 * Times a device list of 3000 entries in three ways: walked by key, searched by name and filled
 * from nothing. ListOf builds the list for each benchmark; the walk and the look-ups build it once
 * before the timed loop, while the fill builds it inside.
 */
#include "CSrcDestDeviceList.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

CSrcDestDeviceList ListOf(int count)
{
    CSrcDestDeviceList list;
    for (int key = 0; key < count; ++key)
    {
        CSrcDestDeviceDef device;
        // Keys fall from count to 1 while the numbers in the names rise: with 3000 devices, DEV 0
        // gets key 3000 and DEV 2999 gets key 1.
        device.key = count - key;
        device.longName = "DEV " + std::to_string(key);
        list.AddDevice(device);
    }
    return list;
}

// The walk every text writer does: each used key, then its record.
void WalkByKeys(benchmark::State& state)
{
    const CSrcDestDeviceList list = ListOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        long sum = 0;
        // The value -1 both starts the walk and marks its end.
        for (int key = list.GetNextUsedKey(-1); key != -1; key = list.GetNextUsedKey(key))
            sum += list.GetDeviceByKey(key)->levels[0];
        benchmark::DoNotOptimize(sum);
    }
}

// A name look-up per device, as the readers do when they check names.
void LookUpEveryName(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const CSrcDestDeviceList list = ListOf(count);
    for (auto _ : state)
    {
        int found = 0;
        for (int key = 0; key < count; ++key)
            found += list.FindIndexByName("DEV " + std::to_string(key)) >= 0 ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}

void FillList(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ListOf(static_cast<int>(state.range(0))).GetUsedCount());
}

} // namespace

BENCHMARK(WalkByKeys)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LookUpEveryName)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FillList)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
