/*
 * Tests the source and destination editor through its list: opening a table, editing cells,
 * saving, deleting, and the group name, device and custom status dialogs. The tests put devices
 * into the fixture's model, call Open and then work on editor.List() and editor.Model(). What a
 * save stored is checked by loading a fresh CJR4Editor by name, so that values still held in the
 * open editor cannot pass for stored ones. Scripted responders answer boxes and dialogs and must
 * exist before the call that raises them.
 */
#include "CGlobalSrcDstEdit.h"
#include "CustomStatusArgs.h"
#include "GroupNamesArgs.h"
#include "SrcDestDefineArgs.h"
#include "RecordingMessageTarget.h"
#include "ScriptedDialogResponder.h"
#include "ScriptedMessageBoxResponder.h"
#include "SrcDestEditorFixture.h"

#include <tuple>

using SrcDestEditorTest = SrcDestEditorFixture;

TEST_F(SrcDestEditorTest, TableShowsFixedColumnsThenTheLevelsInNumberOrder)
{
    AddLevels({4, 1, 2});
    // The level values are placed by level number, not by the order of AddLevels: 7 is for level 1
    // and 9 for level 4. Level 3 is not defined and gets no column.
    AddDevice(model.Sources(), {3, "CAM   01", "C 01", {7, -1, -1, 9}});
    Open(CSrcDestEditor::kSources);
    CDeviceListModel& list = editor.List();
    std::vector<std::string> headers;
    for (int column = 0; column < list.ColumnCount(); ++column)
        headers.push_back(list.HeaderText(column));
    EXPECT_EQ(headers, (std::vector<std::string>{"Row  ", "Index     ", "8 Char Name", "4 Char Name", "Category",
                                                 "Linked", "LVL1", "LVL2", "LVL4"}));
    EXPECT_EQ(list.RowText(0, 1), "3");
    EXPECT_EQ(list.RowText(0, 6), "7");
    // Columns 0 to 5 are fixed, so level 1 is column 6 and level 4, the third one defined, is
    // column 8.
    EXPECT_EQ(list.RowText(0, 8), "9");
}

TEST_F(SrcDestEditorTest, LevelCellsShowReservedValuesOfSourcesAndBlanksForNone)
{
    AddLevels({1, 2, 3, 4, 5});
    // Source values above the normal inputs have names: 4095 is DISC, 8224 is TIE, 4100 is 4096 +
    // 4 and shows as SALVO4, and 4230 is 4224 + 6 and shows as SALVOSV6.
    AddDevice(model.Sources(), {0, "CAM   01", "C 01", {4095, 8224, 4100, 4230, -1}});
    AddDevice(model.Destinations(), {0, "VTR   01", "V 01", {4095, -1}, 1, 1});
    Open(CSrcDestEditor::kSources);
    const std::vector<std::string> expected{"DISC", "TIE", "SALVO4", "SALVOSV6", "    "};
    for (int level = 0; level < 5; ++level)
        EXPECT_EQ(editor.List().RowText(0, 6 + level), expected[static_cast<size_t>(level)]);
    editor.OpenDevice(CSrcDestEditor::kDestinations);
    // Destinations have no reserved values, so the same 4095 stays a plain number. Their empty
    // cell is five blanks wide, against four for sources.
    EXPECT_EQ(editor.List().RowText(0, 6), "4095");
    EXPECT_EQ(editor.List().RowText(0, 7), "     ");
}

TEST_F(SrcDestEditorTest, RepeatedIndexRefusesTheSaveAndSelectsBothRows)
{
    AddLevels({1});
    AddDevice(model.Sources(), {5, "CAM   01", "C 01", {1}});
    AddDevice(model.Sources(), {6, "CAM   02", "C 02", {2}});
    AddDevice(model.Sources(), {7, "CAM   03", "C 03", {3}});
    Open(CSrcDestEditor::kSources);
    ScriptedMessageBoxResponder boxes;
    CDeviceListModel& list = editor.List();
    // Setting the text alone is not the whole edit; OnCellEdited then gets the row, the column and
    // the text from before, "7".
    list.SetRowText(2, 1, "5");
    list.OnCellEdited(2, 1, "7");
    EXPECT_EQ(editor.SaveList(), 0);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Index 5 is repeated"});
    // Row 2 was given the index of row 0. Both are selected, so the user sees the two rows that
    // clash.
    EXPECT_EQ(list.SelectedRows(), (std::vector<int>{0, 2}));
    // A refused save must leave the stored text exactly as it was.
    EXPECT_EQ(store.Text("JR4"), storedText);
}

TEST_F(SrcDestEditorTest, SaveStoresCellValuesAndTellsTheTreePanes)
{
    AddLevels({1, 2});
    AddDevice(model.Sources(), {5, "CAM   01", "C 01", {1, 2}});
    Open(CSrcDestEditor::kSources);
    // Has to exist before SaveList, or the message sent during the save would not be recorded.
    RecordingMessageTarget mainWindow;
    // The cells hold text, which the save turns back into numbers: SALVO12 becomes 4096 + 12 =
    // 4108 and TIE becomes 8224.
    editor.List().SetRowText(0, 6, "SALVO12");
    editor.List().SetRowText(0, 7, "TIE");
    // SetRowText is followed by an explicit SetModified, which is what a save clears again at the
    // end.
    editor.SetModified();
    EXPECT_EQ(editor.SaveList(), 1);
    CJR4Editor stored;
    ASSERT_EQ(stored.LoadByName("JR4"), 1);
    const CSrcDestDeviceDef* device = stored.Sources().GetDeviceByKey(5);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->levels[0], 4108);
    EXPECT_EQ(device->levels[1], 8224);
    EXPECT_EQ(mainWindow.Messages(), (std::vector<RecordedMessage>{{CSrcDestEditor::kTreePanesMessage, 5, 0, false}}));
    EXPECT_FALSE(editor.IsModified());
}

// A stop keeps the page's rows without asking: a changed page is stored
// as its Save stores it, an unchanged one writes nothing (leaving the page
// rewrites every row, which on the largest installation held a stop up
// for seconds).
TEST_F(SrcDestEditorTest, KeepingTheEditSessionStoresOnlyAChangedPage)
{
    AddLevels({1});
    AddDevice(model.Sources(), {5, "CAM   01", "C 01", {1}});
    for (const bool changed : {false, true})
    {
        Open(CSrcDestEditor::kSources);
        if (changed)
        {
            editor.List().SetRowText(0, 6, "SALVO12");
            editor.SetModified();
        }
        // Taken after Open and the edit, so that the difference counts just the writes of
        // KeepEditSession.
        const int writesBefore = store.writes;
        EXPECT_EQ(editor.KeepEditSession(), 1);
        EXPECT_EQ(store.writes - writesBefore, changed ? 1 : 0) << "changed " << changed;
        CJR4Editor stored;
        ASSERT_EQ(stored.LoadByName("JR4"), 1);
        EXPECT_EQ(stored.Sources().GetDeviceByKey(5)->levels[0], changed ? 4108 : 1) << "changed " << changed;
    }
}

TEST_F(SrcDestEditorTest, DestinationSaveWritesPendingRecordsUnderTheIndexAndAllocatesEmptyIndexes)
{
    AddLevels({1, 2});
    AddDevice(model.Destinations(), {0, "VTR   01", "V 01", {1, 2}, 1, 1});
    Open(CSrcDestEditor::kDestinations);
    // The pool's number, 3, is its first value and differs from its slot, 2. Devices refer to the
    // number.
    editor.Model().TiePools().pools[2] = poolentry{3, 1, 1, 0, 10, "POOL3", -1};
    RecordingMessageTarget mainWindow;
    // The new row has no index yet, so its tie pool and attribute cannot be stored under one. They
    // wait with the row until the save gives it an index.
    DeviceDefinition added;
    added.fields.name8 = "VTR   02";
    added.fields.name4 = "V 02";
    added.fields.group8 = added.fields.group4 = 1;
    added.tiePools[0] = 3;
    added.attributes[1] = 2;
    editor.AddDestinationRow(added, 0);
    editor.SetModified();
    ASSERT_EQ(editor.SaveList(), 1);
    const int row = RowOf("VTR   02");
    // Index 0 belongs to VTR 01, so the save gives the empty cell the next free one, 1.
    EXPECT_EQ(editor.List().RowText(row, 1), "1");
    DestTiePool pools;
    DestTiePool codes;
    // The pool is read from the open editor's model and the attribute from the freshly loaded one,
    // so both the update in memory and the written data are covered.
    ASSERT_TRUE(editor.Model().GetDestTiePoolAssign(1, pools));
    CJR4Editor stored;
    ASSERT_EQ(stored.LoadByName("JR4"), 1);
    ASSERT_TRUE(stored.GetDestAttributes(1, codes));
    EXPECT_EQ(pools.values[0], 3);
    EXPECT_EQ(codes.values[1], 2);
    // A destination save sends 4, where the source save above sends 5.
    EXPECT_EQ(mainWindow.Messages().at(0).wParam, 4u);
}

TEST_F(SrcDestEditorTest, DeletingALinkedDeviceEmptiesThePartnersLinkedCell)
{
    AddLevels({1});
    AddDevice(model.Sources(), {1, "CAM   01", "C 01", {1}});
    AddDevice(model.Sources(), {2, "CAM   02", "C 02", {2}});
    // Both directions of the link are set up, since the delete has to remove both records.
    model.SetSourceLink({"CAM   02", "CAM   01", 1, 2, 1});
    model.SetSourceLink({"CAM   01", "CAM   02", 0, 1, 2});
    Open(CSrcDestEditor::kSources);
    CDeviceListModel& list = editor.List();
    // Fills the partner's Linked cell by hand, so that the empty text expected below can only come
    // from the delete.
    list.SetRowText(1, 5, "CAM   01");
    ScriptedMessageBoxResponder boxes{IDYES};
    list.SelectOnly({0});
    editor.DeleteDevice(CSrcDestEditor::kSources, "");
    EXPECT_EQ(Column(2), std::vector<std::string>{"CAM   02"});
    // With CAM 01 gone, its partner has moved up to row 0.
    EXPECT_EQ(list.RowText(0, 5), "");
    EXPECT_EQ(editor.Model().SourceLinks().Count(), 0);
    edit_message removed;
    // The delete also leaves an edit entry that carries the name of the removed device.
    ASSERT_TRUE(dataStore.GetEdit(1, 0, removed));
    EXPECT_EQ(removed.oldName, "CAM   01");
}

TEST_F(SrcDestEditorTest, GroupDeleteRemovesEveryRowOfTheGroup)
{
    AddLevels({1});
    AddDevice(model.Sources(), {1, "CAM   01", "C 01", {1}});
    AddDevice(model.Sources(), {2, "VTR   01", "V 01", {2}, 1, 1});
    AddDevice(model.Sources(), {3, "CAM   02", "C 02", {3}});
    Open(CSrcDestEditor::kSources);
    ScriptedMessageBoxResponder boxes{IDYES};
    // One camera is selected, yet CAM 01 goes as well: the selected row merely tells which group
    // is meant. VTR 01 is in another group and stays.
    editor.List().SelectOnly({RowOf("CAM   02")});
    editor.DeleteGroup(CSrcDestEditor::kSources, "");
    EXPECT_EQ(Column(2), std::vector<std::string>{"VTR   01"});
}

TEST_F(SrcDestEditorTest, GroupNamesMarkTheListModifiedOnlyWhenTheDialogChangedAName)
{
    AddLinkedSources();
    Open(CSrcDestEditor::kSources);
    // The case that marks the list modified comes last, because all three rounds share one editor
    // and the flag would stay set for a later round.
    for (const auto& [result, changed, modified] :
         {std::tuple{IDOK, false, false}, std::tuple{IDCANCEL, true, false}, std::tuple{IDOK, true, true}})
    {
        ScriptedDialogResponder dialogs;
        dialogs.Answer<GroupNamesArgs>(
            [&, result = result, changed = changed](GroupNamesArgs& args)
            {
                EXPECT_EQ(args.model, &editor.Model());
                EXPECT_EQ(args.list, &editor.List());
                args.changed = changed;
                return result;
            });
        editor.EditGroupNames(CSrcDestEditor::kSources);
        EXPECT_EQ(editor.IsModified(), modified);
    }
}

TEST_F(SrcDestEditorTest, ANewNameForSeveralDestinationsStopsAtTheFirstDeviceOfAnotherGroup)
{
    AddLevels({1});
    // The new group must exist before the edit, since the dialog answer below refers to it by its
    // id, 2.
    GroupName monitors{2, "MON", 2};
    model.AddGroup(monitors);
    AddDevice(model.Destinations(), {0, "CAM   01", "C 01", {1}});
    AddDevice(model.Destinations(), {1, "CAM   02", "C 02", {2}});
    AddDevice(model.Destinations(), {2, "VTR   01", "V 01", {3}, 1, 1});
    AddDevice(model.Destinations(), {3, "VTR   02", "V 02", {4}, 1, 1});
    Open(CSrcDestEditor::kDestinations);
    ScriptedMessageBoxResponder boxes;
    ScriptedDialogResponder dialogs;
    dialogs.Answer<SrcDestDefineArgs>(
        [](SrcDestDefineArgs& args)
        {
            // The name comes without a number, and each device keeps its own: CAM 01 becomes MON
            // 01 and CAM 02 becomes MON 02.
            args.main.fields.name8 = "MON";
            args.main.fields.group8 = 2;
            return IDOK;
        });
    // VTR 01 is listed between the two cameras, yet both cameras are renamed, so the order given
    // here does not decide where the renaming stops.
    editor.List().SelectOnly({RowOf("CAM   01"), RowOf("VTR   01"), RowOf("CAM   02")});
    editor.EditDevice();
    editor.List().SortByName();
    // VTR 01 was selected but keeps its name, as it is not in the group of the first device. VTR
    // 02 was not selected at all.
    EXPECT_EQ(Column(2), (std::vector<std::string>{"MON   01", "MON   02", "VTR   01", "VTR   02"}));
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{
                  " The 8 Char Name can be change in multiple selection if the devices have the same group"});
}

TEST_F(SrcDestEditorTest, CustomStatusOffersToSaveChangesAndHandsOverTheLevelTitles)
{
    AddLevels({1, 2});
    AddDevice(model.Sources(), {0, "CAM   01", "C 01", {1, 2}});
    Open(CSrcDestEditor::kSources);
    editor.SetModified();
    // Yes to the question saves the list first, so the modified flag seen after the dialog comes
    // from args.modified and not from the earlier SetModified.
    ScriptedMessageBoxResponder boxes({IDYES});
    ScriptedDialogResponder dialogs;
    dialogs.Answer<CustomStatusArgs>(
        [this](CustomStatusArgs& args)
        {
            EXPECT_EQ(args.kind, CustomStatusArgs::kSources);
            EXPECT_EQ(args.model, &editor.Model());
            EXPECT_EQ(args.levelTitles, (std::vector<std::string>{"LVL1", "LVL2"}));
            args.modified = true;
            return IDOK;
        });
    editor.EditCustomStatus(CSrcDestEditor::kSources);
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"Changes detected in the Source list. Do you want to save them?"});
    EXPECT_TRUE(editor.IsModified()) << "the dialog reported a change";
    dialogs.Answer<CustomStatusArgs>(IDCANCEL);
    editor.EditCustomStatus(CSrcDestEditor::kSources);
    // The second call asks before its dialog opens, so even a cancelled dialog adds a second box.
    EXPECT_EQ(boxes.Texts().size(), 2u) << "asked again: the list is still modified";
}
