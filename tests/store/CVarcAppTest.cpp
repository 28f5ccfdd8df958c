#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "IMainTabStrip.h"

#include <gtest/gtest.h>

namespace
{

class FakeTabs : public IMainTabStrip
{
public:
    void DeleteAllItems() override { items.clear(); }
    void InsertItem(int index, const std::string& caption) override { items.insert(items.begin() + index, caption); }
    int GetItemCount() const override { return static_cast<int>(items.size()); }
    std::string GetItemText(int index) const override { return items.at(static_cast<size_t>(index)); }
    void SetCurSel(int index) override { selected = index; }

    std::vector<std::string> items;
    int selected = -1;
};

} // namespace

TEST(CVarcApp, TabsAreBuiltFilledAndSelectedByCaption)
{
    CVarcApp app;
    FakeTabs tabs;
    EXPECT_FALSE(app.SelectTab("System")) << "no tab strip yet";
    app.mainTab = &tabs;
    app.BuildTabList();
    app.tabList.AddTab("");
    app.FillMainTabs();
    EXPECT_EQ(tabs.items, (std::vector<std::string>{"System", "Program", "Sources", "Destinations", "Devices Info",
                                                    "Categories", "Bins"}));
    EXPECT_EQ(tabs.selected, 0);
    EXPECT_TRUE(app.SelectTab("Bins"));
    EXPECT_EQ(tabs.selected, 6);
    EXPECT_FALSE(app.SelectTab("bins"));
    EXPECT_EQ(tabs.selected, 6) << "a caption no tab has leaves the selection";
}

TEST(CVarcApp, FamilyNames)
{
    EXPECT_EQ(CVarcApp::GetFamilyName(1), "Active Devices on Local Network");
    EXPECT_EQ(CVarcApp::GetFamilyName(4), "Miscellaneous Devices");
    EXPECT_EQ(CVarcApp::GetFamilyName(0), "Unknown Family");
    EXPECT_EQ(CVarcApp::GetFamilyName(5), "Unknown Family");
}

TEST(CVarcApp, DescriptionServices)
{
    CVarcApp app;
    TheAppData().deviceDescriptions.clear();
    app.AddDeviceDescription("CAM1", "kor32", "Studio", "Camera", 0, 0);
    app.AddDeviceDescription("CAM1", "zeb64", "Other", "Other", 1, 1);
    ASSERT_EQ(TheAppData().deviceDescriptions.size(), 1u) << "a name with a row changes nothing";
    EXPECT_EQ(TheAppData().deviceDescriptions[0].area, "Studio");

    app.UpdateDeviceDescription("cam1", 1, 7);
    EXPECT_EQ(TheAppData().deviceDescriptions[0].updateRequested, 1) << "found without regard to case";
    EXPECT_EQ(app.GetDescriptionUpdateReason("CAM1"), 7);
    EXPECT_EQ(app.GetDescriptionUpdateReason("NONE"), 0);

    app.ChangeDescriptionName("CAM1", "CAM2");
    app.SelectDeviceDescription("CAM2");
    EXPECT_EQ(TheAppData().currentDescription.description, "Camera");
    EXPECT_EQ(TheAppData().currentDescription.updateReason, 2);
    app.RemoveDeviceDescription("CAM2");
    EXPECT_TRUE(TheAppData().deviceDescriptions.empty());
}

TEST(CVarcApp, LocalAddressesAreIpv4WithoutLoopback)
{
    const std::vector<std::string> addresses = CVarcApp::GetLocalAddresses();
    EXPECT_LE(addresses.size(), 25u);
    for (const std::string& address : addresses)
    {
        EXPECT_EQ(address.rfind("127.", 0), std::string::npos) << address;
        EXPECT_EQ(std::count(address.begin(), address.end(), '.'), 3) << address;
    }
}
