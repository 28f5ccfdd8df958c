/*
 * Checks how a drag is packed into CVarcAppData, the state a drop later reads. Both fill functions
 * write into the object the caller passes, and a nonzero dropPending marks a payload that is
 * complete and ready for delivery.
 */
#include "CVarcAppData.h"
#include "DragPayload.h"

#include <gtest/gtest.h>

namespace
{
FunctionTreeItem Leaf(const std::string& text)
{
    FunctionTreeItem item;
    item.text = text;
    return item;
}
} // namespace

TEST(DragPayloadTest, DevicesStopAtAnItemWithChildrenAndStayUnmarked)
{
    CVarcAppData drag;
    // The stale parent text is seeded so that the empty list below proves FillFromDevices clears
    // it.
    drag.draggedParentTexts = {"old"};
    EXPECT_TRUE(DragPayload::FillFromDevices({Leaf("CAM1"), Leaf("CAM2")}, CVarcAppData::kDragDestinations, drag));
    EXPECT_EQ(drag.draggedTexts, (std::vector<std::string>{"CAM1", "CAM2"}));
    EXPECT_TRUE(drag.draggedParentTexts.empty());
    EXPECT_EQ(drag.lastDraggedText, "CAM2");
    EXPECT_EQ(drag.dragKind, CVarcAppData::kDragDestinations);
    EXPECT_EQ(drag.dropPending, 1);

    // CAM1 is collected before root is met and stays in the list, CAM2 behind it is not reached,
    // and dropPending and dragKind keep their 0.
    CVarcAppData stopped;
    FunctionTreeItem root{"Sources", false, "", true, 0};
    EXPECT_FALSE(DragPayload::FillFromDevices({Leaf("CAM1"), root, Leaf("CAM2")}, CVarcAppData::kDragSources, stopped));
    EXPECT_EQ(stopped.draggedTexts, (std::vector<std::string>{"CAM1"}));
    EXPECT_EQ(stopped.dropPending, 0);
    EXPECT_EQ(stopped.dragKind, 0);
}

TEST(DragPayloadTest, CheckedNamesAreDeliveredOnlyWhenThereAreAny)
{
    CVarcAppData drag;
    DragPayload::FillFromChecked({}, CVarcAppData::kDragSources, drag);
    EXPECT_EQ(drag.dropPending, 0);
    DragPayload::FillFromChecked({"VTR1"}, CVarcAppData::kDragSources, drag);
    EXPECT_EQ(drag.dropPending, 1);
    EXPECT_EQ(drag.lastDraggedText, "VTR1");
}
