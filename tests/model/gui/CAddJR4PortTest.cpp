/*
 * Drives the alternate port dialog through its modal loop, with scripted answers to its questions,
 * and then looks at the model, the change flag and the stored copy. The dialog shows one port, and
 * accepting it replaces the model's whole list with that port. A refused name or a No leaves the
 * dialog open, so one run can try several times.
 */
#include "CAddJR4Port.h"
#include "CJR4Editor.h"
#include "CVarcAppData.h"
#include "DialogProbe.h"
#include "FakeEditorStore.h"
#include "ScriptedMessageBoxResponder.h"

#include <gtest/gtest.h>

namespace
{
constexpr const char* kOverwrite = "WARNING...\nSaving Will Overwrite All previous entries.\nAre You Sure?";
} // namespace

TEST(CAddJR4Port, ShowsTheLastPortAndSaveLeavesOnlyTheShownOne)
{
    FakeEditorStore store;
    store.Put("CORE", "", "jr4");
    CJR4Editor controller;
    // Two ports are stored so that the test can tell the last one from the first, and can see the
    // other one disappear on saving.
    controller.AlternatePorts() = {{"FIRST", "10.0.0.1", 5001}, {"SECOND", "10.0.0.2", 6002}};
    controller.SaveToStore("CORE");
    CJR4Editor model;
    ASSERT_EQ(model.LoadController(), "CORE") << "the dialog stores only a model loaded from the controller";
    // Cleared first, so that the 1 expected later can only come from the save.
    TheAppData().srcDestChangedSinceExport = 0;
    CAddJR4Port dialog(model);
    // The answers are used in order: No to the first overwrite question, OK to the comma message
    // and Yes to the second question.
    ScriptedMessageBoxResponder boxes{IDNO, IDOK, IDYES};
    // The steps are handed over before DoModal, because that call does not return until the dialog
    // closes.
    DialogProbe::WhenModalShown(
        [](DialogProbe& shown)
        {
            EXPECT_EQ(shown.Dialog().windowTitle(), "Add/Edit  Alternate JR4 port");
            EXPECT_EQ(shown.Text(CAddJR4Port::kName), "SECOND");
            EXPECT_EQ(shown.Text(CAddJR4Port::kAddress), "10.0.0.2");
            EXPECT_EQ(shown.Text(CAddJR4Port::kPort), "6002");
            shown.Click(IDOK);
            EXPECT_TRUE(shown.Dialog().isVisible()) << "No keeps the dialog open";
            // The controller text's reader would split the name at a comma.
            shown.Edit(CAddJR4Port::kName, "AL,T");
            shown.Click(IDOK);
            EXPECT_TRUE(shown.Dialog().isVisible()) << "refused before the overwrite question";
            EXPECT_EQ(shown.Text(CAddJR4Port::kName), "AL,T");
            shown.Edit(CAddJR4Port::kName, "ALT");
            shown.Click(IDOK);
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(model.AlternatePorts().size(), 1U);
    EXPECT_EQ(model.AlternatePorts()[0].name, "ALT");
    EXPECT_EQ(model.AlternatePorts()[0].port, 6002);
    EXPECT_EQ(TheAppData().srcDestChangedSinceExport, 1);
    // A separate editor reads the entry back, which proves that the change reached the store and
    // not just the model in memory.
    CJR4Editor stored;
    stored.LoadByName("CORE");
    ASSERT_EQ(stored.AlternatePorts().size(), 1U);
    EXPECT_EQ(stored.AlternatePorts()[0].ipAddress, "10.0.0.2");
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{kOverwrite, "The port name cannot contain a comma (,).", kOverwrite}));
}

TEST(CAddJR4Port, WithoutAlternatePortsEmptyFieldsStoreTheEmptyAddress)
{
    CJR4Editor model;
    CAddJR4Port dialog(model);
    ScriptedMessageBoxResponder boxes{IDYES};
    DialogProbe::WhenModalShown(
        [](DialogProbe& shown)
        {
            // With no port to show, the dialog offers 5001 as the port and leaves the name empty.
            EXPECT_EQ(shown.Text(CAddJR4Port::kPort), "5001");
            EXPECT_EQ(shown.Text(CAddJR4Port::kName), "");
            shown.Click(IDOK);
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(model.AlternatePorts().size(), 1U);
    EXPECT_EQ(model.AlternatePorts()[0].ipAddress, "0.0.0.0");
    EXPECT_EQ(model.AlternatePorts()[0].name, "");
}
