#pragma once

#include "CActiveDeviceList.h"
#include "ConditionWait.h"
#include "MgrNms.h"
#include "NameServiceStandIn.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

// The name service's list, as the controller's stand-in sends it.
class NameServiceList
{
public:
    NameServiceList()
    {
        // A fixed clock: however many ticks a slow machine needs, the link never
        // looks silent.
        names.SetClock([this] { return now.load(); });
        EXPECT_TRUE(names.Start());
    }

    void Connect()
    {
        ASSERT_TRUE(names.PostConnectRequest(peer.Port(), "127.0.0.1"));
        ASSERT_TRUE(WaitForCondition(
            [this]
            {
                names.PostTick();
                return peer.Received().size() >= 8 && names.IsConnected();
            }));
    }

    // The routers form the first series; one panel ends the second, which
    // publishes the list.
    void Send(const std::vector<std::pair<std::string, int>>& routers)
    {
        std::vector<DiscoveryStandIn::Device> devices;
        for (const auto& [name, nodeId] : routers)
            devices.push_back(Device(name, nodeId, "KOR-32", 2));
        Send(devices);
    }

    // The given devices of tier 1 form the first series, those of tier 2
    // the second, which publishes the list (a lone panel when none is
    // given).
    void Send(const std::vector<DiscoveryStandIn::Device>& devices)
    {
        std::vector<DiscoveryStandIn::Device> series[2];
        for (const DiscoveryStandIn::Device& device : devices)
            series[device.tier == 2 ? 1 : 0].push_back(device);
        if (series[1].empty())
            series[1].push_back(Device("PANEL", 3, "KOR-32", 4));
        SendSeries(2, series[0]);
        SendSeries(4, series[1]);
        ASSERT_TRUE(WaitForCondition(
            [&]
            {
                CActiveDeviceList list;
                names.CopyNameList(list);
                return list.Count() == static_cast<int>(series[0].size() + series[1].size());
            }));
    }

    void SendSeries(uint8_t frame, const std::vector<DiscoveryStandIn::Device>& devices)
    {
        for (size_t index = 0; index < devices.size(); ++index)
        {
            const int32_t last = index + 1 == devices.size() ? 1 : 0;
            peer.Send(NameServiceStandIn::Frame(frame, NameServiceStandIn::Record(devices[index], 0, last)));
        }
    }

    static DiscoveryStandIn::Device Device(const std::string& name, int nodeId, const std::string& model, uint8_t type)
    {
        return NameServiceStandIn::ListedDevice(name, nodeId, model, type);
    }

    std::atomic<int64_t> now{1000};
    NameServiceStandIn peer;
    MgrNms names;
};
