#pragma once

#include "ControllerStandIn.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

// The router interface and its link run in the test's own thread, with the
// stand-in controller on a free loopback port and the top settings in a
// folder of the test's own.
class RouterLinkFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs in the folder before the router interface starts.
    virtual void PrepareFolder() {}

    // Runs router passes until done() holds; false on time-out.
    bool PumpUntil(const std::function<bool()>& done, int timeoutMs);
    // Runs router passes for the given time.
    void PumpFor(int milliseconds);
    bool WaitRegistered(size_t count = 1, int timeoutMs = 5000);

    TestTempDir dir_;
    ControllerStandIn controller_;
    std::filesystem::path previousFolder_;
};
