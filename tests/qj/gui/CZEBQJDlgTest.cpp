/*
 * Exercises the panel dialog: opening and saving panels, editing menus and keys through the grids
 * and property sheets, and sizing the window. A test acts by a grid notification, a click through
 * the probe or a direct call of a handler, then compares the grids, the model, the store and the
 * messages. An edit in a grid takes two steps, setting the cell's text and sending the
 * notification that hands it to the dialog. Grid rows count from one, the model's menus and the
 * face's keys from zero.
 */
#include "CZEBQJDlg.h"

#include "CAttrbColorDlg.h"
#include "CGridCellCombo.h"
#include "CFxnAccess.h"
#include "CMenuPropertySheet.h"
#include "CMyPropertySheet.h"
#include "CPanelDetailDlg.h"
#include "CGridCtrl.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "GridNotify.h"
#include "QJPanelFixture.h"
#include "VarcBuildPaths.h"

#include <QComboBox>

#include <cstdlib>

namespace
{

class CZEBQJDlgTest : public QJPanelFixture
{
protected:
    void SetUp() override
    {
        QJPanelFixture::SetUp();
        CreateFixturePanel();
        // The catalogue and the store are handed over by address, so the tests can look into the
        // same store to see what the dialog wrote.
        dialog.SetLayoutCatalogue(&catalogue);
        dialog.Model().SetStore(&store);
        dialog.Create();
    }

    // Opening again on the same dialog replaces what it shows; tests use this after a save to read
    // the stored panel back.
    void Open(const std::string& name, const std::string& model, int selector = CZEBQJDlg::kStoredOnly)
    {
        dialog.InitDevice(name, model, selector);
    }
    // Stands in for the message a grid sends. For copy, cut and paste the last two arguments are
    // the first and last row of the range, not a cell: 1 and 3 copy three rows. The result is the
    // dialog's answer, 1 for a paste that was done and 0 for one that was refused.
    std::intptr_t Notify(int grid, int code, int row, int column)
    {
        GridNotify notify;
        notify.header.code = code;
        notify.header.idFrom = grid;
        notify.row = row;
        notify.column = column;
        return dialog.OnGridNotify(grid, notify);
    }
    std::vector<std::string> ComboTexts(int id)
    {
        std::vector<std::string> texts;
        // The id has to belong to a combo box of this dialog, as the pointer is used at once.
        const auto* combo = DialogProbe(dialog).Find<QComboBox>(id);
        for (int index = 0; index < combo->count(); ++index)
            texts.push_back(combo->itemText(index).toStdString());
        return texts;
    }
    CCfgPanelQJ32& Panel() { return *dialog.Model().GetFirstPanel(); }

    CZEBQJDlg dialog;
};

TEST_F(CZEBQJDlgTest, OpeningShowsTheStoredMenusAndTheFirstPartitionsKeys)
{
    Open("QJFIX", "ZEB-QJ32");
    EXPECT_EQ(DialogProbe(dialog).Text(CZEBQJDlg::kPanelName), "QJFIX");
    EXPECT_EQ(dialog.MenusGrid().GetItemText(1, 1), "MAIN");
    EXPECT_EQ(dialog.MenusGrid().GetItemText(1, 2), "16x2 and NAV");
    EXPECT_EQ(dialog.MenusGrid().GetItemText(2, 1), "EXIST");
    EXPECT_EQ(dialog.ButtonsGrid().GetItemText(1, 1), "Fixed Router Source");
    // Column 1 of the buttons grid holds the key's function and column 2 its device.
    EXPECT_EQ(dialog.ButtonsGrid().GetItemText(1, 2), "VTR7");
    EXPECT_EQ(dialog.ButtonsGrid().GetItemText(2, 1), "Fixed Router Destination");
    EXPECT_EQ(dialog.ButtonsGrid().GetItemText(2, 2), "MON3");
    EXPECT_TRUE(DialogProbe(dialog).IsEnabled(CZEBQJDlg::kSimulate));
}

TEST_F(CZEBQJDlgTest, EditCopyIsReadFirstAndRemovedWhenTheTabOpensAgain)
{
    Open("QJFIX", "ZEB-QJ32");
    // The change is made in the model only; CommitDevice then puts it into the store under the
    // session key, not under the panel's own name.
    Panel().Menu(0)->name = "CHANGED";
    dialog.CommitDevice();
    const std::string key = CCfgBaseEditor::MakeSessionKey("QJFIX");
    ASSERT_GE(store.FindDevice(key), 0);

    // The two dialogs share nothing but the store, so the name CHANGED can reach the second one
    // only through the session copy. FindDevice gives a negative index once that copy is gone.
    CZEBQJDlg reopened;
    reopened.SetLayoutCatalogue(&catalogue);
    reopened.Model().SetStore(&store);
    reopened.Create();
    reopened.InitDevice("QJFIX", "ZEB-QJ32", CZEBQJDlg::kEditCopy);

    EXPECT_EQ(reopened.MenusGrid().GetItemText(1, 1), "CHANGED");
    EXPECT_LT(store.FindDevice(key), 0);
}

TEST_F(CZEBQJDlgTest, IncompleteMenusBlockTheSave)
{
    Open("QJFIX", "ZEB-QJ32");
    // With the second menu labelled, the third is the one to be reported: it is in use and has a
    // layout and a label, but no name.
    Panel().Menu(1)->topLabel = "EX";
    CCfgMenu& third = *Panel().Menu(2);
    third.used = true;
    third.layout = 1;
    third.topLabel = "T";
    EXPECT_FALSE(dialog.Save());
    // The third menu still has no name, yet the second message is about the first menu: that check
    // comes before the one for names.
    Panel().Menu(0)->used = false;
    EXPECT_FALSE(dialog.Save());
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"Menu 3 doesn't have a valid name", "First menu can not be blank"}));
}

TEST_F(CZEBQJDlgTest, Qj80PanelSavesAndReloadsByteIdentical)
{
    CreatePanel("QJ80P", "ZEB-QJ80");
    Open("QJ80P", "ZEB-QJ80");
    dialog.MenusGrid().SetItemText(1, 1, "FIRST MENU");
    Notify(CZEBQJDlg::kMenusGrid, GVN_ENDLABELEDIT, 1, 1);
    // A chosen layout is reported by another code than a typed name: GVN_ENDEDITCELL for column 2,
    // GVN_ENDLABELEDIT for column 1.
    dialog.MenusGrid().SetItemText(1, 2, dialog.Layouts().front()->name);
    Notify(CZEBQJDlg::kMenusGrid, GVN_ENDEDITCELL, 1, 2);
    // The typed name also fills the labels: FIRST MENU leaves its second word in the bottom one.
    EXPECT_EQ(Panel().Menu(0)->bottomLabel, "MENU");
    ASSERT_TRUE(dialog.Save());
    // The first save stores the ids that opening gave the device tables, a
    // read gives them up: the second save is the form of every later one.
    std::string first;
    ASSERT_EQ(store.ReadDeviceData("QJ80P", first), 1);
    std::string stored;
    // The second save is only held to the size of the first and is then kept in stored; the third
    // has to match it byte for byte.
    for (int save = 2; save <= 3; ++save)
    {
        Open("QJ80P", "ZEB-QJ80");
        EXPECT_EQ(dialog.MenusGrid().GetItemText(1, 1), "FIRST MENU");
        ASSERT_TRUE(dialog.Save());
        std::string again;
        ASSERT_EQ(store.ReadDeviceData("QJ80P", again), 1);
        EXPECT_EQ(again.size(), first.size());
        EXPECT_TRUE(save == 2 || again == stored) << "save " << save;
        stored = again;
    }
    EXPECT_EQ(dialog.Face().KeyCount(), 80);
}

TEST_F(CZEBQJDlgTest, FirstRowNeverOffersExistingAndNavPanel2IsOnlyOnQj32)
{
    Open("QJFIX", "ZEB-QJ32");
    const auto offersExisting = [this](int row)
    {
        // The layout cell in column 2 has to be a combo cell, since the result of the cast is used
        // without a test.
        const std::vector<std::string> options =
            dynamic_cast<CGridCellCombo*>(dialog.MenusGrid().GetCell(row, 2))->GetOptions();
        return std::find(options.begin(), options.end(), "Existing") != options.end();
    };
    EXPECT_FALSE(offersExisting(1));
    EXPECT_TRUE(offersExisting(2));
    EXPECT_EQ(ComboTexts(CZEBQJDlg::kMenuType), (std::vector<std::string>{"Normal Panel", "Nav Panel", "Nav Panel2"}));
    // The same dialog now opens the other model, so the third entry has to go from a list that was
    // already filled.
    CreatePanel("QJ16P", "ZEB-QJ16");
    Open("QJ16P", "ZEB-QJ16");
    EXPECT_EQ(ComboTexts(CZEBQJDlg::kMenuType), (std::vector<std::string>{"Normal Panel", "Nav Panel"}));
}

TEST_F(CZEBQJDlgTest, ThreeMenusCopiedAndPastedAtRow31GiveTwo)
{
    Open("QJFIX", "ZEB-QJ32");
    Notify(CZEBQJDlg::kMenusGrid, GVN_COPYCELLS, 1, 3);
    // The range names row 31 alone, but the paste is not held to it: MAIN goes to row 31 and EXIST
    // to row 32, in the order in which they were copied.
    EXPECT_EQ(Notify(CZEBQJDlg::kMenusGrid, GVN_PASTECELLS, 31, 31), 1);
    EXPECT_EQ(dialog.MenusGrid().GetItemText(31, 1), "MAIN");
    EXPECT_EQ(dialog.MenusGrid().GetItemText(32, 1), "EXIST");
}

// Ids are what the stored panel keeps its menus apart by: a menu put in use
// by its layout before it was named is stored, and a cut menu pasted
// elsewhere leaves its old row, so that no two menus share an id.
TEST_F(CZEBQJDlgTest, MenusPutInUseOrMovedInTheGridKeepIdsOfTheirOwn)
{
    Open("QJFIX", "ZEB-QJ32");
    // Selecting the row points the menu sheet at the third menu, so the name and label given next
    // go there.
    dialog.SelectMenuRow(3);
    dialog.MenuSheet().OnMenuNameChanged("THIRD");
    dialog.MenuSheet().OnLabelTopChanged("T3");
    dialog.MenusGrid().SetItemText(3, 2, dialog.Layouts().front()->name);
    Notify(CZEBQJDlg::kMenusGrid, GVN_ENDEDITCELL, 3, 2);
    // An id of zero or more is a real one, while a menu not in use carries -1, as the cut row does
    // below.
    EXPECT_GE(Panel().Menu(2)->uniqueId, 0);

    // The id is noted before the cut and the save, so that the lookup after reopening shows that
    // it still leads to MAIN.
    const int mainId = Panel().Menu(0)->uniqueId;
    Notify(CZEBQJDlg::kMenusGrid, GVN_CUTCELLS, 2, 2);
    EXPECT_EQ(Notify(CZEBQJDlg::kMenusGrid, GVN_PASTECELLS, 5, 5), 1);
    EXPECT_EQ(dialog.MenusGrid().GetItemText(5, 1), "EXIST");
    EXPECT_FALSE(Panel().Menu(1)->used);
    EXPECT_EQ(Panel().Menu(1)->uniqueId, -1);
    // The sheet edits the selected row's menu, so the moved menu has to be selected before it gets
    // its top label.
    dialog.SelectMenuRow(5);
    dialog.MenuSheet().OnLabelTopChanged("EX");
    ASSERT_TRUE(dialog.Save());

    Open("QJFIX", "ZEB-QJ32");
    EXPECT_EQ(dialog.MenusGrid().GetItemText(3, 1), "THIRD");
    EXPECT_EQ(dialog.MenusGrid().GetItemText(5, 1), "EXIST");
    EXPECT_EQ(dialog.Model().MenuById(mainId)->name, "MAIN");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{}) << "no id is read twice";
}

TEST_F(CZEBQJDlgTest, APartitionWithAssignedKeysIsNotMadeSoft)
{
    Open("QJFIX", "ZEB-QJ32");
    DialogProbe(dialog).Click(CZEBQJDlg::kSoft);
    EXPECT_EQ(Panel().Menu(0)->Partition(0)->kind, 0);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{CZEBQJDlg::kKeysBeforeSoft});
    // The click is taken back on screen too: the buttons show the kind the partition still has,
    // not the one clicked.
    EXPECT_TRUE(DialogProbe(dialog).IsChecked(CZEBQJDlg::kFixed));
}

TEST_F(CZEBQJDlgTest, ThreeKeysPastedOntoSevenRowsFillSix)
{
    Open("QJFIX", "ZEB-QJ32");
    Notify(CZEBQJDlg::kButtonsGrid, GVN_COPYCELLS, 1, 3);
    // Only whole copies are pasted: rows 10 to 16 are seven, 7 / 3 gives two copies, so six rows
    // are filled and row 16 stays empty. Rows 12 and 15 are empty because the third copied key is.
    EXPECT_EQ(Notify(CZEBQJDlg::kButtonsGrid, GVN_PASTECELLS, 10, 16), 1);
    const char* expected[] = {"Fixed Router Source",
                              "Fixed Router Destination",
                              "",
                              "Fixed Router Source",
                              "Fixed Router Destination",
                              "",
                              ""};
    for (int row = 10; row <= 16; ++row)
        EXPECT_EQ(dialog.ButtonsGrid().GetItemText(row, 1), expected[row - 10]) << row;
    // Two rows have no room for a whole copy of three keys, so nothing is pasted and the answer is
    // 0.
    EXPECT_EQ(Notify(CZEBQJDlg::kButtonsGrid, GVN_PASTECELLS, 20, 21), 0);
}

TEST_F(CZEBQJDlgTest, CtrlEnterStepsDownButStaysOnTheLastRow)
{
    Open("QJFIX", "ZEB-QJ32");
    // Row 255 leaves one step to go: the first command reaches row 256, the second finds no row
    // below and stays.
    dialog.SelectKeyRows(255, 255);
    ASSERT_TRUE(dialog.RunShortcutCommand(32885));
    EXPECT_EQ(dialog.ButtonsGrid().GetSelectedCellRange().GetMinRow(), 256);
    dialog.RunShortcutCommand(32885);
    EXPECT_EQ(dialog.ButtonsGrid().GetSelectedCellRange().GetMinRow(), 256);
    dialog.SelectKeyRows(1, 1);
    // This command is tried at the other end, where row 1 has to stay selected.
    dialog.RunShortcutCommand(32886);
    EXPECT_EQ(dialog.ButtonsGrid().GetSelectedCellRange().GetMinRow(), 1);
}

TEST_F(CZEBQJDlgTest, ClickOnAFaceKeySelectsItsRow)
{
    Open("QJFIX", "ZEB-QJ32");
    const PhysButton& key = dialog.Face().Keys()[17];
    // A point two units inside the key's top left corner. Index 17 is the eighteenth key, hence
    // row and key number 18.
    dialog.OnFacePress(QPoint(key.left + 2, key.top + 2), false);
    EXPECT_EQ(dialog.ButtonsGrid().GetSelectedCellRange().GetMinRow(), 18);
    EXPECT_EQ(dialog.CurrentKeyNumber(), 18);
}

TEST_F(CZEBQJDlgTest, DetailDialogDrawsTheFaceLargerAndStopsAt900By250)
{
    Open("QJFIX", "ZEB-QJ32");
    CPanelDetailDlg detail(dialog);
    detail.Create();
    detail.resize(1200, 400);
    EXPECT_GT(detail.Face().Keys()[0].right, dialog.Face().Keys()[0].right);
    // The larger drawing changes the places of the keys but not their order, so the same index
    // gives the same key number.
    EXPECT_EQ(detail.Face().Keys()[20].keyNumber, dialog.Face().Keys()[20].keyNumber);
    // Both measures are below the smallest size, so 500 by 100 becomes 900 by 250.
    detail.resize(500, 100);
    EXPECT_EQ(detail.size(), QSize(900, 250));
    EXPECT_EQ(DialogProbe(detail).Text(CPanelDetailDlg::kPanelType), "ZEB-QJ32");
}

TEST_F(CZEBQJDlgTest, ResizingKeepsTheButtonsRightAndGivesTheRoomToTheButtonsGrid)
{
    const QSize design = dialog.DesignSize();
    // The places are taken before the window is resized, as the later ones are compared with them.
    const QRect ok = DialogProbe(dialog).Find<QWidget>(IDOK)->geometry();
    const QRect buttons = DialogProbe(dialog).Find<QWidget>(CZEBQJDlg::kButtonsGrid)->geometry();
    const QRect menus = DialogProbe(dialog).Find<QWidget>(CZEBQJDlg::kMenusGrid)->geometry();
    dialog.show();
    // With 200 more in width and 100 in height, the OK button moves right by 200, the buttons grid
    // grows both ways and the menus grid grows in height only.
    dialog.resize(design + QSize(200, 100));
    EXPECT_EQ(DialogProbe(dialog).Find<QWidget>(IDOK)->geometry(), ok.translated(200, 0));
    EXPECT_EQ(DialogProbe(dialog).Find<QWidget>(CZEBQJDlg::kButtonsGrid)->geometry(), buttons.adjusted(0, 0, 200, 100));
    EXPECT_EQ(DialogProbe(dialog).Find<QWidget>(CZEBQJDlg::kMenusGrid)->geometry(), menus.adjusted(0, 0, 0, 100));
}

TEST_F(CZEBQJDlgTest, FitsIntoASmallerViewAndGrowsBackToItsDesignSize)
{
    const QSize design = dialog.DesignSize();
    dialog.FitToView(QSize(1000, 500));
    EXPECT_EQ(dialog.size(), QSize(1000, 500));
    // A view larger than the design is not filled: the dialog stops at its design size.
    dialog.FitToView(QSize(3000, 2000));
    EXPECT_EQ(dialog.size(), design);
}

TEST_F(CZEBQJDlgTest, SizingStopsAt1300By650OnTheDraggedEdge)
{
    // The edges are left, top, right and bottom, here 800 by 400. Dragging the bottom left corner
    // leaves top and right in place, so the left edge goes to 1000 - 1300 = -300 and the bottom
    // one to 100 + 650 = 750.
    QJWindowSizing::Edges tracking{200, 100, 1000, 500};
    dialog.OnSizingForward(QJWindowSizing::kBottomLeft, tracking);
    EXPECT_EQ(tracking, (QJWindowSizing::Edges{-300, 100, 1000, 750}));
}

TEST_F(CZEBQJDlgTest, AMenuNameTypedIntoTheMenuSheetReachesItsGridRow)
{
    Open("QJFIX", "ZEB-QJ32");
    ASSERT_EQ(dialog.MenuSheet().CurrentMenu(), Panel().Menu(0));
    DialogProbe(dialog.MenuSheet().Page()).Edit(CMainMenuPropPage::kName, " NEWS ");
    EXPECT_EQ(Panel().Menu(0)->name, "NEWS");
    // The name is in the model at once, without the blanks around it, but the grid row follows
    // only when events are handled, so the test pumps them.
    EXPECT_TRUE(PumpUntil([this] { return dialog.MenusGrid().GetItemText(1, 1) == "NEWS"; }));
}

// A name typed into the menus grid that the configuration text would cut
// is refused with a message: the row shows the menu's name again, and a row
// not in use stays empty and unused.
TEST_F(CZEBQJDlgTest, AMenuNameThePanelCouldNotGetBackIsRefusedInTheGrid)
{
    Open("QJFIX", "ZEB-QJ32");
    // Row 1 holds MAIN and row 3 no menu, so one refusal has to bring a name back and the other an
    // empty cell.
    for (const int row : {1, 3})
    {
        dialog.MenusGrid().SetItemText(row, 1, "NEW,S");
        Notify(CZEBQJDlg::kMenusGrid, GVN_ENDLABELEDIT, row, 1);
    }
    EXPECT_EQ(messages.Texts(), std::vector<std::string>(2, "The menu name cannot contain a comma (,)."));
    EXPECT_EQ(Panel().Menu(0)->name, "MAIN");
    EXPECT_EQ(dialog.MenusGrid().GetItemText(1, 1), "MAIN");
    EXPECT_FALSE(Panel().Menu(2)->used);
    EXPECT_EQ(dialog.MenusGrid().GetItemText(3, 1), "");
}

TEST_F(CZEBQJDlgTest, ClearingAMenuRowLeavesNothingOfTheMenuShown)
{
    Open("QJFIX", "ZEB-QJ32");
    // The second key is chosen first, so that the return to key 1 after clearing can be seen.
    dialog.SelectKeyRows(2, 2);
    // The cell is painted white beforehand, so that the colour checked at the end shows that
    // clearing resets it.
    dialog.MenusGrid().SetItemBkColour(1, 1, 0xFFFFFF);
    dialog.ClearGridRow(1, &dialog.MenusGrid());
    EXPECT_FALSE(Panel().Menu(0)->used);
    EXPECT_EQ(dialog.MenuSheet().CurrentMenu(), nullptr) << "a later keystroke in the sheet writes nothing";
    EXPECT_EQ(dialog.ButtonSheet().GetActiveIndex(), 0);
    EXPECT_EQ(DialogProbe(dialog).Find<QComboBox>(CZEBQJDlg::kPartition)->count(), 0);
    EXPECT_EQ(dialog.CurrentKeyNumber(), 1);
    for (const int column : {1, 2})
        EXPECT_EQ(dialog.MenusGrid().GetCell(1, column)->GetBackClr(), 0xE0FFFFu) << column;
}

TEST_F(CZEBQJDlgTest, TheChosenKeyShowsInTheButtonSheetAndItsEditsRedrawTheRow)
{
    CFxnAccess definitions;
    definitions.SetMode(1);
    ASSERT_EQ(definitions.Load(std::string(varc_build::kBinDir) + "/" + CFxnAccess::kQJ32FileName), 1);
    dialog.ButtonSheet().SetDefinitions(&definitions);
    Open("QJFIX", "ZEB-QJ32");
    dialog.SelectKeyRows(2, 2);
    // The sheet's editor holds the chosen key itself, and a null pointer would mean that none is
    // chosen.
    CCfgControls* key = dialog.ButtonSheet().Editor().Current();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->deviceName, "MON3");
    dialog.ButtonSheet().Editor().OnComboDeviceChanged(4, "MON4");
    // The changed device reaches the grid through the event queue, so the row is awaited and not
    // read at once.
    EXPECT_TRUE(PumpUntil([this] { return dialog.ButtonsGrid().GetItemText(2, 2) == "MON4"; }));
}

TEST_F(CZEBQJDlgTest, DefaultColorsResetsThePanelsOwnColoursToTheInstallations)
{
    Open("QJFIX", "ZEB-QJ32");
    // One colour of the panel's own makes the list non-empty, so that finding it empty later
    // proves the reset.
    Panel().SetColorAttrib(CCfgColorAttrb(4, "ON AIR", 1, 1));
    // The click that opens the colour dialog returns only after that dialog has closed, so its
    // answers have to be set up first.
    DialogProbe::WhenModalShown(
        [](DialogProbe& colours)
        {
            colours.Click(CAttrbColorDlg::kSetDefaults);
            colours.Click(IDOK);
        });
    DialogProbe(dialog).Click(CZEBQJDlg::kDefaultColors);
    EXPECT_TRUE(Panel().ColorAttribs().empty());
}

TEST_F(CZEBQJDlgTest, Screenshot)
{
    CFxnAccess definitions;
    definitions.SetMode(1);
    definitions.Load(std::string(varc_build::kBinDir) + "/" + CFxnAccess::kQJ32FileName);
    dialog.ButtonSheet().SetDefinitions(&definitions);
    Open("QJFIX", "ZEB-QJ32");
    dialog.SelectKeyRows(1, 1);
    dialog.resize(DialogUnits::X(870), DialogUnits::Y(420));
    dialog.show();
    ASSERT_TRUE(PumpUntil([this] { return dialog.isVisible(); }));
    // The picture is written only when the variable names a folder; without it the test just
    // checks that the dialog can be shown.
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        dialog.grab().toImage().save(QString("%1/QJPanelDialog.png").arg(folder));
}

} // namespace
