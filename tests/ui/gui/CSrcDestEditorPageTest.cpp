/*
 * Drives the page that edits a controller's source and destination lists, from opening it to
 * leaving and saving. The fixture saves a small model under "JR4" first and then builds the
 * working view, so the page it looks up works on known data. Tests open the page with a tab
 * caption, click its buttons by their text and read the result from the editor, the message boxes
 * and the application data. That application data is global and outlives a test, so the flags set
 * there are put back.
 */
#include "CDeviceLinker.h"
#include "CJR4Editor.h"
#include "CQvlDataStore.h"
#include "CSrcDestEditorPage.h"
#include "CSrcDestPanel.h"
#include "CUButtonWidget.h"
#include "CVarcAppData.h"
#include "CWorkingView.h"
#include "CWorkingViewTable.h"
#include "DialogProbe.h"
#include "FakeEditorStore.h"
#include "ScriptedMessageBoxResponder.h"
#include "SrcDestPanelLayout.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace
{

// The working view of the program's table on a controller "JR4" with one
// source and one destination.
class SrcDestEditorPageTest : public testing::Test
{
protected:
    SrcDestEditorPageTest()
    {
        CJR4Editor model;
        model.AddLevel({1, "LVL1", "AES Audio", 1, "0", "", -1});
        // The same device with key 1 goes into both lists, so the row count of 1 holds whichever
        // list a tab opens.
        for (CSrcDestDeviceList* list : {&model.Sources(), &model.Destinations()})
        {
            CSrcDestDeviceDef device;
            device.inUse = 1;
            device.key = 1;
            device.longName = "CAM   01";
            device.shortName = "C 01";
            device.levels.fill(-1);
            list->AddDevice(device);
        }
        store.Put("JR4", "", "jr4");
        model.SaveToStore("JR4");
        view.resize(1000, 560);
        view.OnInitialUpdate();
        // The cast gives null when the table has no such page or one of another class. A fatal
        // assertion cannot stand in a constructor, so the first test checks the pointer.
        page = dynamic_cast<CSrcDestEditorPage*>(view.PageForMode("srcdesteditor"));
    }
    ~SrcDestEditorPageTest() override { TheAppData().currentView = "mainview"; }

    QPushButton* Button(const char* caption) const
    {
        // The caption must match exactly, including the leading space of " Validate 4 char names".
        // Hidden buttons are found too; null means that no button has the text.
        for (QPushButton* button : page->Panel().findChildren<QPushButton*>())
            if (button->text() == caption)
                return button;
        return nullptr;
    }

    FakeEditorStore store;
    CQvlDataStore dataStore;
    CWorkingView view{CWorkingViewTable::Program()};
    CSrcDestEditorPage* page = nullptr;
};

} // namespace

TEST_F(SrcDestEditorPageTest, TheTabsCaptionChoosesTheListAndThePanelSeatsTheCommandButtons)
{
    ASSERT_NE(page, nullptr);
    // Only the first string differs between the two Open calls of this test, so the change of mode
    // further down comes from the caption.
    page->Open({"Destinations", "srcdesteditor", CVarcEditor::kReadEditCopy});
    EXPECT_EQ(page->SrcDestEditor().Mode(), CSrcDestEditor::kDestinations);
    EXPECT_EQ(page->SrcDestEditor().ObjectName(), "JR4");
    EXPECT_EQ(page->Panel().List().rowCount(), 1);
    for (const char* caption : {"Save", "Cancel", "Add Device", "Delete", "Device Linker", " Validate 4 char names"})
    {
        QPushButton* button = Button(caption);
        ASSERT_NE(button, nullptr) << caption;
        // isHidden() looks at the button's own state. isVisible() would also need its parents
        // shown, and the fixture does not call show().
        EXPECT_FALSE(button->isHidden()) << caption;
        EXPECT_EQ(button->geometry(), page->Panel().ButtonRect(caption)) << caption;
        // An owner-drawn command button whose stored caption decides its command.
        auto* command = dynamic_cast<CUButtonWidget*>(button);
        ASSERT_NE(command, nullptr) << caption;
        EXPECT_EQ(command->Command().Caption(), caption);
        EXPECT_EQ(command->Command().EditorId(), CSrcDestEditor::kDestinations) << caption;
    }
    EXPECT_TRUE(Button("Add Group")->isHidden());
    page->Open({"Sources", "srcdesteditor", CVarcEditor::kReadEditCopy});
    EXPECT_EQ(page->SrcDestEditor().Mode(), CSrcDestEditor::kSources);
}

TEST_F(SrcDestEditorPageTest, DeviceLinkerOpensOnTheEditorsListAndAnUnchangedListLeavesAndSaves)
{
    page->Open({"Sources", "srcdesteditor", CVarcEditor::kReadEditCopy});
    bool linkerShown = false;
    // Registered before the click, because a modal dialog keeps click() from returning until the
    // callback has closed it.
    DialogProbe::WhenModalShown(
        [&](DialogProbe& modal)
        {
            linkerShown = dynamic_cast<CDeviceLinker*>(&modal.Dialog()) != nullptr;
            modal.Dialog().close();
        });
    Button("Device Linker")->click();
    EXPECT_TRUE(linkerShown);
    EXPECT_EQ(page->Leave(), 1);
    EXPECT_TRUE(page->SaveLists());
}

TEST_F(SrcDestEditorPageTest, SaveWaitsWhileTheDeviceEditorsAreBeingUpdatedThenMarksTheListsChanged)
{
    page->Open({"Sources", "srcdesteditor", CVarcEditor::kReadEditCopy});
    // Gives Save something to do, so that the flag shows whether a save took place: still set
    // after the refused click, cleared after the second.
    page->SrcDestEditor().SetModified();
    // Starts from 0, so the 1 read at the end must have been set during this test.
    TheAppData().srcDestChangedSinceExport = 0;
    TheAppData().editorsBusy = 1;
    {
        ScriptedMessageBoxResponder answers({IDOK});
        Button("Save")->click();
        EXPECT_EQ(answers.Texts(), std::vector<std::string>{"Processing/Updating Device Editors  PLEASE WAIT   "});
    }
    EXPECT_TRUE(page->SrcDestEditor().IsModified()) << "nothing saved";
    TheAppData().editorsBusy = 0;
    Button("Save")->click();
    EXPECT_FALSE(page->SrcDestEditor().IsModified());
    // exchange(0) returns the old value and leaves 0 behind for the tests that follow.
    EXPECT_EQ(TheAppData().srcDestChangedSinceExport.exchange(0), 1) << "the exports learn of the change";
}
