#include "CVarcApp.h"
#include "DSObjectDeleteConfirmArgs.h"
#include "DocumentFixture.h"

#include <algorithm>

namespace
{

class CVarcDocDeviceOpsTest : public DocumentFixture
{
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        for (const char* name : {"P1", "P2"})
        {
            ASSERT_EQ(document->dataStore.AddDevice(name, "KOR-32"), 1);
            app.AddDeviceDescription(name, "KOR-32", "", "", 0, 0);
        }
        document->SetModifiedFlag(false);
    }

    static bool IsDescribed(const std::string& name)
    {
        const auto& rows = TheAppData().deviceDescriptions;
        return std::any_of(rows.begin(), rows.end(), [&name](const DevInfo& row) { return row.name == name; });
    }

    CVarcApp app;
    ScriptedDialogResponder dialogs;
    ScriptedMessageBoxResponder boxes;
};

} // namespace

TEST_F(CVarcDocDeviceOpsTest, RemovingFromTheStoreAlsoDropsTheDescriptions)
{
    dialogs.Answer<DSObjectDeleteConfirmArgs>(IDOK);
    EXPECT_EQ(document->RemoveSelectedDevices({"P1", "", "P2"}), 1);
    const auto asked = dialogs.Calls<DSObjectDeleteConfirmArgs>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].prompt, "Would you like to remove the Selected objects from the permanent data store also?");
    EXPECT_EQ(document->dataStore.FindDevice("P1"), -1);
    EXPECT_EQ(document->dataStore.FindDevice("P2"), -1);
    EXPECT_FALSE(IsDescribed("P1"));
    EXPECT_FALSE(IsDescribed("P2"));
    EXPECT_TRUE(document->IsModified());
}

TEST_F(CVarcDocDeviceOpsTest, RemovingFromTheDocumentOnlyKeepsTheDescriptions)
{
    dialogs.Answer<DSObjectDeleteConfirmArgs>(DSObjectDeleteConfirmArgs::kFromDocumentOnly);
    document->RemoveSelectedDevices({"P1"});
    EXPECT_EQ(document->dataStore.FindDevice("P1"), -1);
    EXPECT_TRUE(IsDescribed("P1"));

    EXPECT_EQ(document->RemoveSelectedDevices({}), 1);
    EXPECT_EQ(dialogs.CallCount(), 1u) << "an empty list asks nothing";
}
