/*
 * Checks how the QJ panel dialog assigns functions, sources and destinations to keys, and how it
 * edits soft partitions. The shared application data carries the drag: a test writes its kind and
 * names there, then calls DropOnRow, AssignFunction or the working view, which act on the current
 * key or the selected rows. Results are read from the model behind the dialog and from the grid's
 * cells, which have to agree. The second fixture loads the program's colour definitions as well,
 * for the soft partition's colour lists.
 */
#include "CZEBQJDlg.h"

#include "CCfgPartition.h"
#include "CGridCtrl.h"
#include "CSrcDstSelKeyDlg.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcSettings.h"
#include "CWorkingView.h"
#include "CWorkingViewTable.h"
#include "DialogProbe.h"
#include "QJHotKeyTable.h"
#include "QJPanelDeviceTables.h"
#include "QJPanelFixture.h"

#include <QComboBox>
#include <QListWidget>

namespace
{

// Packs the function type into the upper 16 bits and the low part into the lower 16: Code(33,
// 6000) is 33 * 65536 + 6000 = 2168688. The low part must stay within 0 to 65535, or it would
// spill into the type.
uint32_t Code(int type, int low)
{
    return static_cast<uint32_t>(type) << 16 | static_cast<uint32_t>(low);
}

// A partition is made soft only once its keys are cleared: the fixture
// panel's first keys, cleared as the grid's Delete clears them.
void ClearFixtureKeys(CZEBQJDlg& dialog)
{
    // These are the only two rows the fixture assigns, so the partition is empty afterwards.
    for (const int row : {1, 2})
        dialog.ClearGridRow(row, &dialog.ButtonsGrid());
}

// The fixture panel's first partition: row 1 a source key (VTR7), row 2 a
// destination key (MON3), the other rows unassigned.
class CZEBQJDlgAssignTest : public QJPanelFixture
{
protected:
    void SetUp() override
    {
        QJPanelFixture::SetUp();
        CreateFixturePanel();
        // Adds a second destination beside MON3, so that a drop can carry two different names.
        AddDevice(installation.Destinations(), 4, "MON4", "M4", {1});
        dialog.SetLayoutCatalogue(&catalogue);
        dialog.Model().SetStore(&store);
        dialog.Create();
        dialog.InitDevice("QJFIX", "ZEB-QJ32", CZEBQJDlg::kStoredOnly);
    }
    void TearDown() override
    {
        // The application data outlives the test, so a drag or view left here would steer the next
        // one.
        TheAppData().dragKind = 0;
        TheAppData().currentView.clear();
        TheAppData().draggedTexts.clear();
        TheAppData().draggedItemData.clear();
        QJPanelFixture::TearDown();
    }
    // Stands in for a mouse drag by writing what the drop and assign calls read. The data stays in
    // place until the next Drag or TearDown, so several drops can use it.
    static void Drag(int kind, const std::vector<std::string>& names, const std::vector<uint32_t>& codes = {})
    {
        TheAppData().dragKind = kind;
        TheAppData().draggedTexts = names;
        TheAppData().draggedItemData = codes;
    }
    // Grid rows count from 1 and controls from 0, so row 5 is control 4.
    CCfgControls& Key(int row) { return *dialog.Model().GetFirstPanel()->Menu(0)->Partition(0)->Control(row - 1); }
    std::string Cell(int row, int col) { return dialog.ButtonsGrid().GetItemText(row, col); }

    CZEBQJDlg dialog;
};

// Row 1 already holds a source and is overwritten. Row 2 is a destination key and row 4 has
// function 14, so both are passed over and the three names land on rows 1, 3 and 5. The current
// key moves on to 6 while the selection stays on 5.
TEST_F(CZEBQJDlgAssignTest, ThreeDroppedSourcesFillTheKeysThatTakeThem)
{
    Key(4).function = 14;
    dialog.SelectKeyRows(1, 1);
    Drag(CVarcAppData::kDragSources, {"CAM1", "VTR7", "CAM1"});
    dialog.DropOnRow(1);
    const std::pair<int, const char*> filled[] = {{1, "CAM1"}, {3, "VTR7"}, {5, "CAM1"}};
    for (const auto& [row, name] : filled)
    {
        EXPECT_EQ(Key(row).function, 5) << row;
        EXPECT_EQ(Cell(row, 1), "Fixed Router Source") << row;
        EXPECT_EQ(Cell(row, 2), name) << row;
    }
    EXPECT_EQ(Key(2).function, 6);
    EXPECT_EQ(Key(4).function, 14);
    EXPECT_EQ(dialog.CurrentKeyNumber(), 6);
    EXPECT_EQ(dialog.ButtonsGrid().GetSelectedCellRange().GetMinRow(), 5) << "the last written key is shown";
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(CZEBQJDlgAssignTest, DestinationsRepeatOverASelectionAndGoOnceOntoARowOutsideIt)
{
    dialog.SelectKeyRows(11, 16);
    Drag(CVarcAppData::kDragDestinations, {"MON3", "MON4"});
    // Row 13 lies inside the selection, so filling starts at its first row, 11, and the two names
    // alternate up to 16: odd rows get MON3, even rows MON4.
    dialog.DropOnRow(13);
    for (int row = 11; row <= 16; ++row)
        EXPECT_EQ(Key(row).deviceName, row % 2 == 1 ? "MON3" : "MON4") << row;

    dialog.SelectKeyRows(30, 35);
    // Row 40 is outside the selection, so the same two names go once onto rows 40 and 41, and the
    // selected rows stay empty.
    dialog.DropOnRow(40);
    EXPECT_EQ(Key(40).deviceName, "MON3");
    EXPECT_EQ(Key(41).deviceName, "MON4");
    EXPECT_FALSE(Key(42).HasFunction());
    EXPECT_FALSE(Key(30).HasFunction());
}

// A source dropped on a destination key alone is refused with a message, whereas the drop of
// several sources above passes such a key in silence.
TEST_F(CZEBQJDlgAssignTest, DropOnAKeyThatRefusesSourcesIsReported)
{
    dialog.SelectKeyRows(2, 2);
    Drag(CVarcAppData::kDragSources, {"CAM1"});
    dialog.DropOnRow(2);
    EXPECT_EQ(Key(2).function, 6);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Button Function not compatible with source"});
}

TEST_F(CZEBQJDlgAssignTest, AnAssignedFunctionFillsTheRowAndTheNextKeyFollows)
{
    Drag(CVarcAppData::kDragSources, {});
    dialog.SetCurrentKeyNumber(5);
    dialog.AssignFunction("Lock Panel", Code(34, 0), true, false, true);
    EXPECT_FALSE(Key(5).HasFunction()) << "only while functions are dragged";

    Drag(CVarcAppData::kDragFunctions, {});
    dialog.AssignFunction("Lock Panel", Code(34, 0), true, false, true);
    EXPECT_EQ(Key(5).function, 34);
    EXPECT_EQ(Cell(5, 1), "Lock Panel");
    EXPECT_EQ(Cell(5, 2), "Lock Panel");
    EXPECT_EQ(dialog.CurrentKeyNumber(), 6);
    EXPECT_EQ(dialog.ButtonsGrid().GetSelectedCellRange().GetMinRow(), 5);

    dialog.SetCurrentKeyNumber(1);
    // Only the second flag differs from the call before. There the selection stayed on the row
    // just assigned, 5; here it moves on to row 2.
    dialog.AssignFunction("Src/Dest Combo", Code(33, 6000), true, true, true);
    EXPECT_EQ(Key(1).function, 33);
    EXPECT_EQ(Key(1).attributes.secondDeviceKey, 7) << "the source the key held stays as the combo's source";
    EXPECT_EQ(Cell(1, 3), "VTR7");
    EXPECT_EQ(dialog.ButtonsGrid().GetSelectedCellRange().GetMinRow(), 2) << "take-next shows the next key";
}

TEST_F(CZEBQJDlgAssignTest, ARangeOfFunctionsStopsAfterTheLastRow)
{
    dialog.SetCurrentKeyNumber(255);
    // Rows 255 and 256 take the function and the third assignment has no row left. The current key
    // then becomes 0, which is no key. The empty name is replaced by the function's own, as the
    // cell shows.
    dialog.AssignFunctionToRange("", Code(26, 0), 3);
    EXPECT_EQ(Key(255).function, 26);
    EXPECT_EQ(Key(256).function, 26);
    EXPECT_EQ(Cell(256, 1), "Simple Label");
    EXPECT_EQ(dialog.CurrentKeyNumber(), 0);
}

TEST_F(CZEBQJDlgAssignTest, TheDestinationPickerAssignsThePickedNamesAndKeepsItsFilterChoice)
{
    const int savedFilter = TheSettings().filterByAbs;
    // The destination panes offer the panel's destinations to the pickers.
    dialog.Model().GetFirstPanel()->destinations[3].kindWord = 1;
    dialog.SelectKeyRows(12, 12);
    std::string caption;
    // The handler has to be in place before the command runs, because the command returns only
    // after the modal picker is closed.
    DialogProbe::WhenModalShown(
        [&caption](DialogProbe& picker)
        {
            caption = picker.Dialog().windowTitle().toStdString();
            picker.Click(CSrcDstSelKeyDlg::kAbsolute);
            auto* list = picker.Find<QListWidget>(CSrcDstSelKeyDlg::kDevices);
            const QList<QListWidgetItem*> items = list->findItems("MON3", Qt::MatchExactly);
            EXPECT_FALSE(items.isEmpty());
            for (QListWidgetItem* item : items)
                item->setSelected(true);
            picker.Click(IDOK);
        });
    EXPECT_TRUE(dialog.RunShortcutCommand(QJHotKeyTable::kDestinationPickerCommand));
    EXPECT_EQ(caption, "Select New Destination");
    EXPECT_EQ(Key(12).function, 6);
    EXPECT_EQ(Key(12).deviceKey, 3);
    EXPECT_EQ(Cell(12, 2), "MON3");
    EXPECT_EQ(dialog.CurrentKeyNumber(), 13);
    // The click on Absolute flips the choice and OK keeps it: 1 becomes 0 and anything else
    // becomes 1. The old value is put back because the settings are shared with other tests.
    EXPECT_EQ(TheSettings().filterByAbs, savedFilter == 1 ? 0 : 1);
    TheSettings().filterByAbs = savedFilter;
}

TEST_F(CZEBQJDlgAssignTest, ASoftPartitionTakesABinOfTheChosenFunction)
{
    ClearFixtureKeys(dialog);
    DialogProbe probe(dialog);
    probe.Click(CZEBQJDlg::kSoft);
    CCfgPartition& partition = *dialog.Model().GetFirstPanel()->Menu(0)->Partition(0);
    ASSERT_EQ(partition.kind, 1);
    EXPECT_FALSE(probe.Find<QWidget>(CZEBQJDlg::kButtonsGrid)->isVisibleTo(&dialog));
    EXPECT_EQ(partition.word9, 1) << "a new soft partition lists destinations";

    auto* function = probe.Find<QComboBox>(CZEBQJDlg::kSoftFunction);
    function->setCurrentIndex(function->findText("Source"));
    // Setting the index does not emit activated, so the signal that a user's choice would send is
    // emitted here.
    Q_EMIT function->activated(function->currentIndex());
    EXPECT_EQ(partition.word9, 0);
    auto* bins = probe.Find<QComboBox>(CZEBQJDlg::kSoftBin);
    ASSERT_EQ(bins->count(), 1);
    EXPECT_EQ(bins->itemText(0), "cameras");
    bins->setCurrentIndex(0);
    Q_EMIT bins->activated(0);
    // The partition stores the bin's own number, 3, and not its position in the list, which is 0.
    EXPECT_EQ(partition.word10, 3);
    auto* members = probe.Find<QListWidget>(CZEBQJDlg::kSoftMembers);
    ASSERT_EQ(members->count(), 2);
    EXPECT_EQ(members->item(1)->text(), "VTR7");

    // Shows the partition afresh, so the bin and its members must be found again from the stored
    // words.
    dialog.SelectPartitionItem(0);
    EXPECT_EQ(bins->currentText(), "cameras") << "showing the partition again shows its bin";
    EXPECT_EQ(members->count(), 2);
    probe.Click(CZEBQJDlg::kFixed);
    EXPECT_EQ(partition.kind, 0);
    EXPECT_TRUE(probe.Find<QWidget>(CZEBQJDlg::kButtonsGrid)->isVisibleTo(&dialog));
}

TEST_F(CZEBQJDlgAssignTest, OpeningAPanelGivesThePickersTheControllersGroupsOfItsEntries)
{
    installation.Sources().GetDeviceByKey(7)->group = 5;
    installation.Sources().SetChangeCounter(installation.Sources().GetChangeCounter() + 1);
    // SetUp opened the panel before the group was changed, so it is opened again to pick the group
    // up.
    dialog.InitDevice("QJFIX", "ZEB-QJ32", CZEBQJDlg::kStoredOnly);
    const QJPanelDeviceTables tables(*dialog.Model().GetFirstPanel());
    const std::vector<IQJDeviceTables::Group> sources = tables.Groups(QJPanelDeviceTables::kSources);
    ASSERT_EQ(sources.size(), 1u) << "without the main window's panes";
    EXPECT_EQ(sources[0].id, 5);
    EXPECT_EQ(sources[0].name, "CAM");
    EXPECT_TRUE(tables.Groups(6).empty()) << "no destination is in a named group";
}

TEST_F(CZEBQJDlgAssignTest, TheWorkingViewHandsTreeChoicesToTheShownPanel)
{
    // The braces matter: with parentheses this line would declare a function instead of a view.
    CWorkingView view{CWorkingViewTable()};
    TheAppData().currentView = "ZEB-QJ32";
    dialog.SetCurrentKeyNumber(12);
    Drag(CVarcAppData::kDragDestinations, {});
    view.AssignDestination("MON3");
    EXPECT_EQ(Key(12).deviceName, "MON3");
    EXPECT_EQ(dialog.CurrentKeyNumber(), 13);
    Drag(CVarcAppData::kDragFunctions, {});
    view.AssignQJFunction("Lock Panel", Code(34, 0));
    EXPECT_EQ(Key(13).function, 34);

    // With another view named as current, the range goes nowhere: key 14, which is next in turn,
    // stays empty.
    TheAppData().currentView = "mainview";
    view.AssignQJFunctionRange("", Code(26, 0), 2);
    EXPECT_FALSE(Key(14).HasFunction());
}

} // namespace

namespace
{

// The program's QJ colour definitions, loaded before the dialog that reads them.
struct ProgramColours
{
    ProgramColours()
    {
        app.qjFunctionDefs.SetMode(1);
        app.qjFunctionDefs.Load(std::string(varc_build::kSourceDir) + "/data/" + CFxnAccess::kQJ32FileName);
    }
    CVarcApp app;
};

class CZEBQJDlgSoftColourTest : public QJPanelFixture
{
protected:
    void SetUp() override
    {
        QJPanelFixture::SetUp();
        // A fatal failure in SetUp skips the test body, so missing colour definitions show up here
        // and not as a colour that cannot be found.
        ASSERT_FALSE(program.app.qjFunctionDefs.Colors().empty());
        CreateFixturePanel();
        dialog.SetLayoutCatalogue(&catalogue);
        dialog.Model().SetStore(&store);
        dialog.Create();
        dialog.InitDevice("QJFIX", "ZEB-QJ32", CZEBQJDlg::kStoredOnly);
    }
    void Choose(int picker, const char* name)
    {
        auto* combo = DialogProbe(dialog).Find<QComboBox>(picker);
        // findText gives -1 for a name that is not in the list, which would clear the choice
        // instead of making one.
        combo->setCurrentIndex(combo->findText(name));
        Q_EMIT combo->activated(combo->currentIndex());
    }
    std::string Shown(int picker) { return DialogProbe(dialog).Find<QComboBox>(picker)->currentText().toStdString(); }

    // Members are built in the order they are declared, so the colours are loaded before the
    // dialog exists. Keep this one first.
    ProgramColours program;
    CZEBQJDlg dialog;
};

TEST_F(CZEBQJDlgSoftColourTest, ChosenColoursAreKeptAsValuesAndShownAgain)
{
    ClearFixtureKeys(dialog);
    DialogProbe(dialog).Click(CZEBQJDlg::kSoft);
    CCfgPartition& partition = *dialog.Model().GetFirstPanel()->Menu(0)->Partition(0);
    EXPECT_EQ(Shown(CZEBQJDlg::kSoftOnColour), "<Default>") << "a new partition's colours are the default";

    Choose(CZEBQJDlg::kSoftOnColour, "PB_RED1");
    Choose(CZEBQJDlg::kSoftOffColour, "PB_BLACK");
    // The partition keeps a colour's number and not its name, so showing it again means finding
    // the name by its value.
    EXPECT_EQ(partition.colour1, 0x000055);
    EXPECT_EQ(partition.colour2, 0x000000);

    // Both lists are blanked first, so the names read below can only come from the partition.
    for (const int picker : {CZEBQJDlg::kSoftOnColour, CZEBQJDlg::kSoftOffColour})
        DialogProbe(dialog).Find<QComboBox>(picker)->setCurrentIndex(-1);
    dialog.SelectPartitionItem(0);
    EXPECT_EQ(Shown(CZEBQJDlg::kSoftOnColour), "PB_RED1");
    EXPECT_EQ(Shown(CZEBQJDlg::kSoftOffColour), "PB_BLACK");
}

} // namespace
