#include "CSrcDestDeviceList.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

// Worker threads may read one device list at the same time; the look-up
// memory behind the reads must not be torn by them.
TEST(DeviceListThreads, ConcurrentReadersAgreeWithTheList)
{
    CSrcDestDeviceList list;
    for (int key = 0; key < 200; ++key)
    {
        CSrcDestDeviceDef device;
        device.key = 1000 + key;
        device.longName = "SRC " + std::to_string(key);
        list.AddDevice(device);
    }
    // Keys changed in place are unknown to the list's look-up memory, so the
    // readers fill it.
    for (int slot = 0; slot < 200; ++slot)
        list.GetDeviceAt(slot)->key += 5000;
    const CSrcDestDeviceList& shared = list;

    std::vector<std::thread> readers;
    std::vector<int> mismatches(4, 0);
    for (std::size_t reader = 0; reader < mismatches.size(); ++reader)
    {
        readers.emplace_back(
            [&shared, &mismatches, reader]
            {
                for (int round = 0; round < 20; ++round)
                {
                    for (int key = 0; key < 200; ++key)
                    {
                        const int slot = static_cast<int>((static_cast<std::size_t>(key) + reader * 50) % 200);
                        if (shared.FindIndexByKey(6000 + slot) != slot)
                            ++mismatches[reader];
                        if (shared.FindKeyByName("SRC " + std::to_string(slot)) != 6000 + slot)
                            ++mismatches[reader];
                    }
                }
            });
    }
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}
