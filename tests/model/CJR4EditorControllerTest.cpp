#include "CJR4Editor.h"
#include "FakeEditorStore.h"

#include <gtest/gtest.h>

namespace
{

// A store holding the controller "CORE" with one source.
class JR4ControllerTest : public testing::Test
{
protected:
    JR4ControllerTest()
    {
        store.Put("CORE", "", "jr4");
        CJR4Editor controller;
        AddSource(controller, "CAM    1");
        controller.SaveToStore("CORE");
    }
    static void AddSource(CJR4Editor& model, const std::string& name)
    {
        CSrcDestDeviceDef device;
        device.inUse = 1;
        device.key = model.Sources().GetUsedCount();
        device.longName = name;
        device.levels.fill(-1);
        model.Sources().AddDevice(device);
    }

    FakeEditorStore store;
};

} // namespace

TEST_F(JR4ControllerTest, AModelNeverLoadedFromTheControllerIsNotStored)
{
    const std::string before = store.Text("CORE");
    CJR4Editor model;
    EXPECT_EQ(model.StoreController(), 0);
    EXPECT_EQ(store.Text("CORE"), before);
    ASSERT_EQ(model.LoadController(), "CORE");
    AddSource(model, "CAM    2");
    EXPECT_EQ(model.StoreController(), 1);
    CJR4Editor stored;
    ASSERT_EQ(stored.LoadController(), "CORE");
    EXPECT_EQ(stored.Sources().GetUsedCount(), 2);
}

// A model that holds what the store holds keeps its unsaved changes; one
// whose controller text changed since is read again.
TEST_F(JR4ControllerTest, LoadingAgainReadsOnlyATextThatChanged)
{
    CJR4Editor model;
    ASSERT_EQ(model.LoadController(), "CORE");
    AddSource(model, "VTR    1");
    ASSERT_EQ(model.LoadController(), "CORE");
    EXPECT_EQ(model.Sources().GetUsedCount(), 2) << "nothing else wrote the controller";
    CJR4Editor other;
    ASSERT_EQ(other.LoadController(), "CORE");
    AddSource(other, "MIC    1");
    AddSource(other, "MIC    2");
    ASSERT_EQ(other.StoreController(), 1);
    ASSERT_EQ(model.LoadController(), "CORE");
    EXPECT_EQ(model.Sources().GetUsedCount(), 3) << "the other writer's text";
    store.objects.clear();
    EXPECT_EQ(model.LoadController(), "");
    EXPECT_EQ(model.StoreController(), 0);
}

// A change that could not be stored is not what the store holds: loading
// again reads the stored text instead of keeping it.
TEST_F(JR4ControllerTest, AModelThatCouldNotBeStoredIsReadAgain)
{
    CJR4Editor model;
    ASSERT_EQ(model.LoadController(), "CORE");
    AddSource(model, "VTR    1");
    store.failWrites = true;
    EXPECT_EQ(model.StoreController(), 0);
    store.failWrites = false;
    ASSERT_EQ(model.LoadController(), "CORE");
    EXPECT_EQ(model.Sources().GetUsedCount(), 1);
}
