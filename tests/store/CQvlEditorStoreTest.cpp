#include "CQvlDataStore.h"
#include "CQvlEditorStore.h"
#include "ProgramFolder.h"
#include "ScriptedDialogResponder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(CQvlEditorStore, EditorsReachTheOpenDataStore)
{
    ProgramFolder::Override(varc_build::kBinDir);
    TestTempDir folder;
    ScriptedMessageBoxResponder messages;
    ScriptedDialogResponder dialogs;
    CQvlDataStore dataStore;
    ASSERT_GE(dataStore.OpenStore(folder.Path().string() + "/", "varcdatastore", 0), 0);
    dataStore.AddDevice("JR4", "JR4-REV-02");
    dataStore.AddDevice("P1", "KOR-32");
    dataStore.CreateStoreObject("P1_____________$", "kor32");
    CQvlEditorStore store(dataStore);

    const std::vector<uint8_t> text = {'[', 'K', 'O', 'R', ']', '\n', 0xE9};
    EXPECT_EQ(store.WriteDeviceData("P1", text), 1);
    std::vector<uint8_t> read;
    EXPECT_TRUE(store.ReadDeviceData("P1", read));
    EXPECT_EQ(read, text);
    EXPECT_FALSE(store.ReadDeviceData("ABSENT", read));
    EXPECT_EQ(store.CatalogueDeviceNames(), (std::vector<std::string>{"JR4", "P1"}));

    store.DeleteEditCopy("P1_____________$");
    std::vector<std::string> objects;
    std::string name;
    std::string type;
    for (int position = store.GetNextStoreObject(-1, name, type); position >= 0;
         position = store.GetNextStoreObject(position, name, type))
        objects.push_back(name + ":" + type);
    std::sort(objects.begin(), objects.end());
    EXPECT_EQ(objects, (std::vector<std::string>{"JR4:jr4", "P1:kor32"}));
    EXPECT_EQ(dialogs.CallCount(), 0u);
    EXPECT_TRUE(messages.Calls().empty());
    ProgramFolder::Override("");
}
