#include "CDeviceRecord.h"
#include "CNetworkPanelLocator.h"
#include "CVarcApp.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// A list that holds one panel with its node id, or nothing.
CNetworkPanelLocator::Finder ListWith(const std::string& held, int nodeId)
{
    return [held, nodeId](const std::string& name, const std::string&, int, CDeviceRecord& entry)
    {
        if (name != held)
            return false;
        entry.nodeId = nodeId;
        return true;
    };
}

TEST(CNetworkPanelLocatorTest, TheControllersStateChoosesTheList)
{
    struct Case
    {
        bool online;
        const char* inNameService;
        const char* discovered;
        bool found;
        int nodeId;
    };
    const Case cases[] = {
        {true, "P1", "P1", true, 11},
        {false, "P1", "P1", true, 22},
        // On line, the discovery list is not asked, however it answers.
        {true, "", "P1", false, -1},
        {false, "P1", "", false, -1},
    };
    for (const Case& c : cases)
    {
        CNetworkPanelLocator locator([&c] { return c.online; }, ListWith(c.inNameService, 11),
                                     ListWith(c.discovered, 22));
        int nodeId = -1;
        EXPECT_EQ(locator.FindNodeId("P1", "KOR-32", 4, nodeId), c.found) << c.online;
        EXPECT_EQ(nodeId, c.nodeId) << c.online;
    }
}

// Without a document the controller is off line and the idle discovery
// thread's list is empty.
TEST(CNetworkPanelLocatorTest, TheApplicationsEmptyDiscoveryListFindsNothing)
{
    CVarcApp app;
    const auto locator = CNetworkPanelLocator::ForApplication(app);
    int nodeId = 7;
    EXPECT_FALSE(locator->FindNodeId("P1", "KOR-32", 4, nodeId));
    EXPECT_EQ(nodeId, 7);
}

} // namespace
