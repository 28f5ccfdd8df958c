#include "DialogService.h"
#include "MessageBox.h"
#include "ScriptedDialogService.h"

#include <gtest/gtest.h>

TEST(DialogService, WithoutServiceTheDialogIsCancelled)
{
    const DialogResult result = RunDialog(DialogRequest{1037, {{"name", "Router"}}});
    EXPECT_EQ(result.code, IDCANCEL);
    EXPECT_TRUE(result.outputs.empty());
}

TEST(DialogService, ScriptedServiceReturnsResultsInOrderAndRecordsRequests)
{
    ScriptedDialogService service{DialogResult{IDOK, {{"name", "Panel 2"}}}};
    const DialogResult first = RunDialog(DialogRequest{200, {{"name", "Panel"}}});
    EXPECT_EQ(first.code, IDOK);
    EXPECT_EQ(first.outputs.at("name"), "Panel 2");
    EXPECT_EQ(RunDialog(DialogRequest{201, {}}).code, IDCANCEL);

    const std::vector<DialogRequest> requests = service.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].dialogId, 200);
    EXPECT_EQ(requests[0].inputs.at("name"), "Panel");
    EXPECT_EQ(requests[1].dialogId, 201);
}

TEST(DialogService, ServiceIsRemovedWhenItsScopeEnds)
{
    {
        ScriptedDialogService service{DialogResult{IDOK, {}}};
        service.Push(DialogResult{IDYES, {}});
        EXPECT_EQ(service.PendingResults(), 2u);
    }
    EXPECT_EQ(RunDialog(DialogRequest{5, {}}).code, IDCANCEL);
}
