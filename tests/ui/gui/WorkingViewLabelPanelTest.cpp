/*
 * Checks that the label panel is built from the application's current view, the view's selected
 * editor and its source and destination lists, before and after an editor is selected.
 */
#include "CVarcAppData.h"
#include "CWorkingView.h"
#include "RecordingEditorPage.h"
#include "WorkingViewLabelPanel.h"

#include <gtest/gtest.h>

TEST(WorkingViewLabelPanel, ReadsTheModeTheCurrentEditorAndTheInstallationLists)
{
    RecordingPages pages;
    RecordingPage& page = pages.Add("KOR-32");
    CWorkingView view(pages.table);
    view.OnInitialUpdate();
    TheAppData().currentView = "KOR-32";

    // With no editor selected yet, the model is already known but there are no keys.
    LabelPanel empty = WorkingViewLabelPanel(view);
    EXPECT_EQ(empty.model, "KOR-32");
    EXPECT_EQ(empty.keys, nullptr);
    EXPECT_EQ(empty.sources, &view.JR4Editor().Sources());
    EXPECT_EQ(empty.destinations, &view.JR4Editor().Destinations());

    view.SelectEditorForModel("KOR-32");
    page.editor.SetEditedDevice(1, "PANEL 1");
    const LabelPanel shown = WorkingViewLabelPanel(view);
    EXPECT_EQ(shown.deviceName, "PANEL 1");
    EXPECT_EQ(shown.keys, &page.editor.keyList);
    // The application data is shared, so the view name is set back for tests that run later.
    TheAppData().currentView = "mainview";
}
