#include "RouterLinkFixture.h"

#include "panelConfig.h"
#include "routerInterface.h"
#include "zebqj.h"

#include <chrono>
#include <thread>

void RouterLinkFixture::SetUp()
{
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.Path());
    GlobalDataInitialize();
    PrepareFolder();
    PanelConfig_ReadDataStructure();
    ROUTER_ComSetup(ROUTER_COMTYPE_TOV3, controller_.Port(), "127.0.0.1");
    ASSERT_EQ(ROUTER_Init(), 0);
}

void RouterLinkFixture::TearDown()
{
    ROUTER_Shutdown();
    std::filesystem::current_path(previousFolder_);
}

bool RouterLinkFixture::PumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done())
    {
        // The condition is tested ahead of the clock, so one that already holds succeeds even with
        // a time-out of 0.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        ROUTER_Process();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void RouterLinkFixture::PumpFor(int milliseconds)
{
    PumpUntil([] { return false; }, milliseconds);
}

bool RouterLinkFixture::WaitRegistered(size_t count, int timeoutMs)
{
    return PumpUntil([&] { return controller_.MessagesOf(3, 16).size() >= count; }, timeoutMs);
}
