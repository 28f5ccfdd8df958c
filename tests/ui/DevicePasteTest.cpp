/*
 * Checks pasting one stored device onto another, either whole or with its sources only. Most tests
 * replace the real editors with recording ones, so they can compare the order of opens and stores,
 * the stored text, the messages shown and the pictures marked. The QJ panels go through their real
 * editor instead and are compared by a panel's description. All of these records grow through a
 * test, so later checks include what earlier pastes left.
 */
#include "CCfgPanelQJ32.h"
#include "CCfgQJ32Editor.h"
#include "CEditorFactory.h"
#include "CVarcEditor.h"
#include "CQvlDataStore.h"
#include "DevicePaste.h"
#include "ProgramFolder.h"
#include "RecordingEditor.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

namespace
{

constexpr const char* kClasses[] = {"CZeb64Editor", "CDymEditor", "CKor32Editor"};

// A store of its own with recording editors for the ZEB-64, DYM and KOR-32
// families; texts are "customer;format;system;date;revision;node|body".
class DevicePasteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProgramFolder::Override(varc_build::kBinDir);
        ASSERT_GE(store.OpenStore(folder.Path().string() + "/", "varcdatastore", 0), 0);
        for (const char* editorClass : kClasses)
        {
            // An editor already registered under this name is removed first, so the recording one
            // is sure to be the one created.
            CEditorFactory::Unregister(editorClass);
            CEditorFactory::Register(editorClass, [this] { return std::make_unique<RecordingEditor>(calls); });
        }
    }

    void TearDown() override
    {
        // The registered functions hold a pointer to this fixture, so they must be gone before it
        // is destroyed.
        for (const char* editorClass : kClasses)
            CEditorFactory::Unregister(editorClass);
        ProgramFolder::Override("");
    }

    void Store(const std::string& name, const std::string& model, const std::string& text)
    {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(store.AddDevice(name, model), 1);
        // An empty text adds the device without any data, which the tests below use to make
        // opening it fail.
        if (!text.empty())
        {
            ASSERT_EQ(store.WriteDeviceData(name, text), 1);
        }
    }

    std::string Data(const std::string& name)
    {
        std::string data;
        store.ReadDeviceData(name, data);
        return data;
    }

    void Paste(const std::string& copied, const std::string& target)
    {
        DevicePaste::Paste(store, copied, target, [this](int picture) { marks.push_back(picture); });
    }
    void PasteSources(const std::string& copied, const std::string& target)
    {
        DevicePaste::PasteSources(store, copied, target, [this](int picture) { marks.push_back(picture); });
    }
    // A QJ panel whose panel carries the description.
    void StoreQJ(const std::string& name, const std::string& model, const std::string& description)
    {
        ASSERT_EQ(store.AddDevice(name, model), 1);
        CCfgQJ32Editor editor(model);
        editor.ResetModel();
        editor.AddPanel(name);
        // AddPanel has to come first: the description is set through the first panel with no check
        // for null.
        editor.GetFirstPanel()->description = description;
        ASSERT_EQ(editor.SavePanel(name, CVarcEditor::ModelToPluginName(model)), 1);
    }
    std::string QJDescription(const std::string& name, const std::string& model)
    {
        // A new editor reads the panel back, so the description comes from the store and not from
        // the memory of the editor that saved it.
        CCfgQJ32Editor editor(model);
        editor.ResetModel();
        if (editor.LoadPanel(name, CVarcEditor::kReadStoredEntry) == 0 || editor.GetFirstPanel() == nullptr)
            return "(none)";
        return editor.GetFirstPanel()->description;
    }

    // Members are destroyed in reverse order, so the store goes before the folder that holds its
    // files.
    TestTempDir folder;
    ScriptedMessageBoxResponder messages;
    CQvlDataStore store;
    std::vector<std::string> calls;
    std::vector<int> marks;
};

} // namespace

TEST_F(DevicePasteTest, TargetKeepsItsHeaderAndTakesTheRest)
{
    Store("Z64", "ZEB-64", "a;b;c;d;e;1|sixty-four");
    Store("Z192", "ZEB-192", "CUST;FMT;SYS;DATE;REV;7|one-nine-two");
    Paste("Z64", "Z192");
    // The six fields before the bar stay those of Z192, while the body after it comes from Z64.
    // The models differ but share an editor, which is enough here.
    EXPECT_EQ(Data("Z192"), "CUST;FMT;SYS;DATE;REV;7|sixty-four rewritten");
    EXPECT_EQ(Data("Z64"), "a;b;c;d;e;1|sixty-four");
    EXPECT_EQ(calls, (std::vector<std::string>{"open Z64 ZEB-64", "open Z192 ZEB-192", "store Z192"}));
    // The picture is set while copying and put back to 0 at the end.
    EXPECT_EQ(marks, (std::vector<int>{DevicePaste::kCopyingPicture, 0}));
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(DevicePasteTest, RefusalsStoreNothing)
{
    Store("D1600", "DYM-1600", "d|1600");
    Store("D1610", "DYM-1610", "d|1610");
    Store("Z1", "ZEB-1", "z|one");
    Store("Z1b", "ZEB-1", "z|other");
    // Sharing an editor is not always enough: these are both DYM models, yet the paste is refused.
    Paste("D1600", "D1610");
    Paste("Z1", "Z1b"); // no ZEB-1 editor has landed
    Paste("gone", "D1610");
    // Three pastes leave two messages, so one of them is refused silently.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{DevicePaste::kMismatch, DevicePaste::kMismatch}));
    EXPECT_EQ(Data("D1610"), "d|1610");
    EXPECT_EQ(Data("Z1b"), "z|other");
    // No editor was opened, so the refusals come before any device is touched.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(marks.empty());
}

TEST_F(DevicePasteTest, FailedOpenStoresNothingAndSaysSo)
{
    Store("K1", "KOR-32", "k|one");
    // K2 has no data, so the target cannot be opened, although the models match.
    Store("K2", "KOR-32", "");
    Paste("K1", "K2");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Data could not be saved for device K2"});
    EXPECT_EQ(Data("K2"), "");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "store K2"), 0);
}

TEST_F(DevicePasteTest, QJPanelsTakeTheCopiedPanelsOfTheSameModelOnly)
{
    StoreQJ("Q1", "ZEB-QJ32", "from Q1");
    StoreQJ("Q2", "ZEB-QJ32", "Q2's own");
    StoreQJ("Q3", "ZEB-QJ80", "Q3's own");
    // Unlike ZEB-64 and ZEB-192, two QJ panels must be of exactly the same model.
    Paste("Q1", "Q3");
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{DevicePaste::kMismatch}));
    EXPECT_EQ(QJDescription("Q3", "ZEB-QJ80"), "Q3's own");
    EXPECT_TRUE(marks.empty());

    Paste("Q1", "Q2");
    EXPECT_EQ(QJDescription("Q2", "ZEB-QJ32"), "from Q1");
    EXPECT_EQ(QJDescription("Q1", "ZEB-QJ32"), "from Q1");
    EXPECT_EQ(marks, (std::vector<int>{DevicePaste::kCopyingPicture, 0}));
    // Still the one message from the refused paste above; the successful one adds none.
    EXPECT_EQ(messages.Texts().size(), 1u);
}

TEST_F(DevicePasteTest, PasteSourcesRefusesOtherModelsAndLeavesOtherTargetsAlone)
{
    Store("K1", "KOR-32", "k|one");
    Store("K2", "KOR-32", "k|two");
    Store("Z64", "ZEB-64", "z|sixty-four");
    Store("Z192", "ZEB-192", "y|one-nine-two");
    Store("Z48", "ZEB-48", "x|forty-eight");
    // Refused although both are the same model, because KOR-32 does not offer pasting of sources.
    PasteSources("K1", "K2");
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{DevicePaste::kNoPasteSources}));
    PasteSources("Z64", "Z48");
    EXPECT_EQ(messages.Texts().size(), 1u) << "another model is left alone silently";
    EXPECT_EQ(Data("Z48"), "x|forty-eight");
    PasteSources("gone", "Z192");
    EXPECT_TRUE(marks.empty());

    PasteSources("Z64", "Z192");
    // The list holds only this paste, which shows that the three attempts before it opened no
    // editor.
    EXPECT_EQ(calls, (std::vector<std::string>{"open Z64 ZEB-64", "open Z192 ZEB-192", "store Z192"}));
    EXPECT_EQ(marks, (std::vector<int>{DevicePaste::kCopyingSourcesPicture, 0}));
    // The short header "y" is written back with all six fields, the blank ones empty and the node
    // 0. The body stays that of Z192, where a full paste would have replaced it.
    EXPECT_EQ(Data("Z192"), "y;;;;;0|one-nine-two rewritten") << "the target keeps its own configuration";
}

TEST_F(DevicePasteTest, PasteSourcesStoresNothingWhenAnOpenFails)
{
    Store("Z64", "ZEB-64", "z|sixty-four");
    Store("Z128", "ZEB-128", "");
    PasteSources("Z64", "Z128");
    // Both devices are opened before anything is stored, so a target that fails to open ends the
    // paste with no store call.
    EXPECT_EQ(calls, (std::vector<std::string>{"open Z64 ZEB-64", "open Z128 ZEB-128"}));
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Data could not be saved for device Z128"}));
}
