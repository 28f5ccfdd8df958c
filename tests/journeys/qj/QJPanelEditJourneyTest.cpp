#include "CCfgMenu.h"
#include "QJPanelFace.h"
#include "CVarcAppData.h"
#include "CMyPropertySheet.h"
#include "CMultiTree.h"
#include "CDeviceTreePane.h"
#include "CCfgPartition.h"
#include "CCfgPanelQJ32.h"
#include "CCfgQJ32Editor.h"
#include "CGridCtrl.h"
#include "CGridWidget.h"
#include "CMainFrame.h"
#include "CMainMenuPropPage.h"
#include "CMenuPropertySheet.h"
#include "CSampleInstallation.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "CZEBQJDlg.h"
#include "DialogProbe.h"
#include "EditorJourney.h"
#include "GridMenus.h"
#include "QJMenuCells.h"
#include "Screenshot.h"

#include <QApplication>
#include <QPaintEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

constexpr const char* kOtherPanel = "QJ_B";
using Pane = CPaneVisibility::Pane;

// Remembers where a widget was painted since the last look.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget& widget) { widget.installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// The sample installation's QJ32 panel, and a second one, edited in the
// QJ panel dialog of the main window.
class QJPanelEditJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
        journey.Frame().resize(1600, 1000);
    }
    void TearDown() override { TheAppData().draggedTexts.clear(); }

    // Double-clicks the panel's icon in the overview of the System tab.
    void Open(const char* panel)
    {
        QApplication::setActiveWindow(&journey.Frame());
        journey.ChooseTab("System");
        const size_t shown = journey.Messages().Texts().size();
        ASSERT_TRUE(journey.DoubleClickDevice(panel)) << panel;
        dialog = journey.View().QJPanelDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(journey.Settle([&] { return dialog->isVisible(); })) << panel;
        ASSERT_EQ(journey.Messages().Texts().size(), shown) << journey.MessageTexts();
    }

    CGridWidget& MenusGrid() { return Grid(CZEBQJDlg::kMenusGrid); }
    void ClickMenuCell(int row, int column) { ClickCell(CZEBQJDlg::kMenusGrid, row, column); }
    CGridWidget& Grid(int id) { return *DialogProbe(*dialog).Find<CGridWidget>(id); }
    QPoint CellPoint(int grid, int row, int column)
    {
        QRect cell;
        EXPECT_TRUE(Grid(grid).Grid().GetCellRect(row, column, cell)) << row << "," << column;
        return cell.center();
    }
    void ClickCell(int grid, int row, int column)
    {
        QTest::mouseClick(Grid(grid).viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(grid, row, column));
        journey.Settle();
    }

    QTreeWidgetItem* Item(Pane pane, const QStringList& path)
    {
        QTreeWidgetItem* item = journey.PaneItem(pane, path);
        EXPECT_NE(item, nullptr) << path.join("/").toStdString();
        return item;
    }
    // Drags the item of the Control Functions pane onto the key's row.
    void DropFunction(const QStringList& path, int row)
    {
        QWidget* viewport = Grid(CZEBQJDlg::kButtonsGrid).viewport();
        journey.Drag(Pane::kControlFunctions, Item(Pane::kControlFunctions, QStringList{"Control Functions"} + path),
                     viewport->mapTo(&journey.View(), CellPoint(CZEBQJDlg::kButtonsGrid, row, 2)));
    }
    // Drags the item onto the key of the panel face that stands for the
    // row of the partition shown.
    void DropOnFaceKey(Pane pane, QTreeWidgetItem* item, int row)
    {
        auto* face = DialogProbe(*dialog).Find<QWidget>(CZEBQJDlg::kFace);
        const int partition = DialogProbe(*dialog).Find<QComboBox>(CZEBQJDlg::kPartition)->currentData().toInt();
        for (const PhysButton& key : dialog->Face().Keys())
            if (key.partition == partition && key.keyNumber == row)
            {
                const QPoint point = key.Rect().center() + face->contentsRect().topLeft();
                journey.Drag(pane, item, face->mapTo(&journey.View(), point));
                return;
            }
        ADD_FAILURE() << "the face shows no key " << row;
    }

    std::vector<std::string> KeyRow(int row)
    {
        const CGridCtrl& grid = Grid(CZEBQJDlg::kButtonsGrid).Grid();
        return {grid.GetItemText(row, 1), grid.GetItemText(row, 2), grid.GetItemText(row, 3)};
    }
    // The "Cmd Function:" of the button sheet's page in view; "(hidden)"
    // when the sheet shows none.
    std::string ShownFunction()
    {
        for (const QLineEdit* edit : dialog->ButtonSheet().findChildren<QLineEdit*>())
            if (edit->isVisible() && (edit->objectName() == "id1383" || edit->objectName() == "id1385"))
                return edit->text().toStdString();
        return "(hidden)";
    }
    // The title of the list on the category page in view; empty when the
    // page is not in view.
    std::string ShownListTitle()
    {
        for (const QLabel* label : dialog->ButtonSheet().findChildren<QLabel*>("id1400"))
            if (label->isVisible())
                return label->text().toStdString();
        return "";
    }
    bool AnyKeyRowSelected()
    {
        const CCellRange range = Grid(CZEBQJDlg::kButtonsGrid).Grid().GetSelectedCellRange();
        return range.IsValid() && range.GetMinRow() >= 1;
    }
    QTreeWidgetItem* FirstSource()
    {
        CMultiTree& tree = journey.Pane(Pane::kSourcesChecked).Tree();
        QTreeWidgetItem* item = tree.topLevelItem(0);
        while (item != nullptr && item->childCount() > 0)
            item = item->child(0);
        EXPECT_NE(item, nullptr) << "the Source Devices pane lists a source";
        return item;
    }

    // The row's header clicked, then the command chosen from the menu that
    // a right click on the row brings up.
    void UseRowMenu(int row, int command)
    {
        ClickMenuCell(row, 0);
        QRect cell;
        ASSERT_TRUE(MenusGrid().Grid().GetCellRect(row, 1, cell));
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll,
                         [&poll, command]
                         {
                             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                             if (menu == nullptr)
                                 return;
                             poll.stop();
                             if (QAction* item = menu->findChild<QAction*>(QStringLiteral("id%1").arg(command)))
                             {
                                 menu->setActiveAction(item);
                                 QTest::keyClick(menu, Qt::Key_Return);
                             }
                             else
                                 menu->close();
                         });
        poll.start(5);
        QTest::mouseClick(MenusGrid().viewport(), Qt::RightButton, Qt::NoModifier, cell.center());
        journey.Settle();
    }

    // Types the name into the row's Name cell as the user does: the cell
    // clicked, the keys typed into the box the first one opens, Return.
    void TypeMenuName(int row, const QString& name)
    {
        ClickMenuCell(row, 1);
        QTest::keyClick(&MenusGrid(), name.front().toLatin1());
        QLineEdit* box = nullptr;
        for (QLineEdit* shown : MenusGrid().findChildren<QLineEdit*>())
            if (shown->isVisible())
                box = shown;
        ASSERT_NE(box, nullptr) << "no box opened for typing";
        QTest::keyClicks(box, name.mid(1));
        QTest::keyClick(box, Qt::Key_Return);
        journey.Settle();
    }
    // The name the Menu page shows.
    std::string ShownMenuName()
    {
        auto* name = dialog->MenuSheet().findChild<QLineEdit*>(CDialog::ControlName(CMainMenuPropPage::kName));
        return name != nullptr && name->isVisible() ? name->text().toStdString() : "(hidden)";
    }

    const CCfgMenu& MenuInSlot(int slot) { return *dialog->Model().GetFirstPanel()->Menu(slot); }

    // The names of the menus in use, by slot.
    std::map<int, std::string> MenuNames()
    {
        std::map<int, std::string> names;
        for (int slot = 0; slot < 32; ++slot)
            if (MenuInSlot(slot).used)
                names[slot] = MenuInSlot(slot).name;
        return names;
    }

    // The messages shown since the count given.
    std::vector<std::string> ShownSince(size_t shown)
    {
        const std::vector<std::string> texts = journey.Messages().Texts();
        return {texts.begin() + static_cast<std::ptrdiff_t>(shown), texts.end()};
    }

    EditorJourney journey;
    CZEBQJDlg* dialog = nullptr;
};

TEST_F(QJPanelEditJourney, AnEditLeftOnItsTabIsAskedForAtExitAndStoredByYes)
{
    ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
    ASSERT_EQ(MenusGrid().Grid().GetItemText(1, 1), "Main");
    EditQJMenuCell(*dialog, 1, 1, "Studio");
    journey.ChooseTab("System");
    EXPECT_TRUE(journey.Document().IsModified());

    const size_t shown = journey.Messages().Texts().size();
    journey.Messages().Push(IDYES);
    journey.Messages().Push(IDYES);
    journey.Click(CMainFrame::ID_APP_EXIT);
    EXPECT_EQ(ShownSince(shown),
              (std::vector<std::string>{"Save changes to Sample.vrc?\n\nThe edits of QJ32_Panel are not stored yet.",
                                        "Edit session for QJ32_Panel still active. Save?"}));

    ASSERT_TRUE(journey.Restart()) << journey.MessageTexts();
    ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
    EXPECT_EQ(MenusGrid().Grid().GetItemText(1, 1), "Studio");
    EXPECT_EQ(dialog->Model().GetFirstPanel()->name, CSampleInstallation::kPanel)
        << "the stored panel carries its own name";
}

TEST_F(QJPanelEditJourney, AMenuCutInOnePanelAndPastedInAnotherLosesNoMenu)
{
    ASSERT_TRUE(journey.AddPanel(kOtherPanel, "ZEB-QJ32")) << journey.MessageTexts();
    ASSERT_NO_FATAL_FAILURE(Open(kOtherPanel));
    EditQJMenuCell(*dialog, 1, 1, "B one");
    EditQJMenuCell(*dialog, 1, 2, dialog->Layouts().front()->name);
    const int otherId = MenuInSlot(0).uniqueId;
    DialogProbe(*dialog).Click(IDOK);
    journey.Settle();

    ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
    ASSERT_EQ(MenuInSlot(0).uniqueId, otherId) << "both panels gave their first menu the same id";
    UseRowMenu(1, ID_GRID_CUT);
    EXPECT_FALSE(MenuInSlot(0).used) << "the cut takes the menu away";

    ASSERT_NO_FATAL_FAILURE(Open(kOtherPanel));
    UseRowMenu(5, ID_GRID_PASTE);
    EXPECT_EQ(MenuNames(), (std::map<int, std::string>{{0, "B one"}, {4, "Main"}}));
    EXPECT_NE(MenuInSlot(4).uniqueId, MenuInSlot(0).uniqueId);

    DialogProbe(*dialog).Click(IDOK);
    journey.Settle();
    ASSERT_NO_FATAL_FAILURE(Open(kOtherPanel));
    EXPECT_EQ(MenuNames(), (std::map<int, std::string>{{0, "B one"}, {4, "Main"}}));
}

// A box would take the keys typed after the comma: the reason shows beside
// the field, which keeps the keyboard.
TEST_F(QJPanelEditJourney, TheMenuDescriptionKeepsItsBlanksAndSaysBesideItWhyACommaIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
    ClickMenuCell(1, 1);
    auto* description =
        dialog->MenuSheet().findChild<QLineEdit*>(CDialog::ControlName(CMainMenuPropPage::kDescription));
    ASSERT_NE(description, nullptr);
    QTest::mouseClick(description, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), description);
    const size_t shown = journey.Messages().Texts().size();
    QTest::keyClicks(description, "Studio A, B");
    journey.Settle();

    EXPECT_EQ(description->text(), "Studio A B");
    EXPECT_EQ(MenuInSlot(0).description, "Studio A B");
    EXPECT_EQ(QApplication::focusWidget(), description);
    EXPECT_EQ(ShownSince(shown), std::vector<std::string>{});
    const auto* notice = dialog->MenuSheet().findChild<QLabel*>("fieldNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), "The menu description cannot contain a comma (,).");
}

// The menu sheet edits the menu of the row chosen last: a name typed for
// an empty row makes a new menu there, as typing in the row's Name cell
// does, and the menu shown before keeps its name.
TEST_F(QJPanelEditJourney, ANameTypedForAnEmptyMenuRowMakesItsMenuAndLeavesTheOtherAlone)
{
    ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
    ASSERT_EQ(MenuNames(), (std::map<int, std::string>{{0, "Main"}}));
    ClickMenuCell(2, 1);
    auto* name = dialog->MenuSheet().findChild<QLineEdit*>(CDialog::ControlName(CMainMenuPropPage::kName));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "") << "the sheet still shows the menu of the row chosen before";

    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClicks(name, "SUBMENU");
    QTest::keyClick(name, Qt::Key_Return);
    journey.Settle();

    EXPECT_EQ(MenuNames(), (std::map<int, std::string>{{0, "Main"}, {1, "SUBMENU"}}));
    EXPECT_EQ(MenusGrid().Grid().GetItemText(1, 1), "Main");
    EXPECT_EQ(MenusGrid().Grid().GetItemText(2, 1), "SUBMENU");
    EXPECT_GE(MenuInSlot(1).uniqueId, 0) << "the new menu has no id and would not be stored";
    EXPECT_EQ(MenuInSlot(1).topLabel, "SUBMENU") << "the button label follows the name as in the Name cell";

    DialogProbe(*dialog).Click(IDOK);
    journey.Settle();
    ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
    EXPECT_EQ(MenuNames(), (std::map<int, std::string>{{0, "Main"}, {1, "SUBMENU"}}));
}

// The list keys take their function and show it with its attribute page;
// the category and group lists show their own pages; a function no key
// can take is refused with the reason, and the sheet stays.
TEST_F(QJPanelEditJourney, ListFunctionsDroppedOnKeysShowTheirPagesAndARefusalSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
    const size_t shown = journey.Messages().Texts().size();

    DropFunction({"Source List"}, 3);
    EXPECT_EQ(KeyRow(3), (std::vector<std::string>{"Source List", "", ""}));
    EXPECT_EQ(ShownFunction(), "Source List");
    Screenshot(dialog->ButtonSheet(), "QJSourceListKeyPage.png");
    DropFunction({"Destination List"}, 4);
    EXPECT_EQ(KeyRow(4), (std::vector<std::string>{"Destination List", "", ""}));
    EXPECT_EQ(ShownFunction(), "Destination List");
    Screenshot(dialog->ButtonSheet(), "QJDestinationListKeyPage.png");
    EXPECT_EQ(dialog->CurrentPartition()->Control(2)->function, 8);

    DropFunction({"Source Select Menu", "Source Category Direct"}, 5);
    EXPECT_EQ(KeyRow(5)[0], "Source As Direct Category");
    EXPECT_EQ(ShownListTitle(), "Category");
    DropFunction({"Destination Select Menu", "Destination Group Direct"}, 6);
    EXPECT_EQ(KeyRow(6)[0], "Dest As Direct Group");
    EXPECT_EQ(ShownListTitle(), "Group");
    EXPECT_EQ(ShownSince(shown), std::vector<std::string>{});
}

// Whatever the Control Functions pane offers goes on a key: the functions
// every key refuses ("Source Alpha", "Action Source", the list keys the
// panel makes itself) are not offered.
TEST_F(QJPanelEditJourney, EveryFunctionThePaneOffersGoesOnAKey)
{
    ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
    std::vector<QTreeWidgetItem*> leaves;
    std::vector<QTreeWidgetItem*> folders = {Item(Pane::kControlFunctions, {"Control Functions"})};
    while (!folders.empty())
    {
        QTreeWidgetItem* folder = folders.back();
        folders.pop_back();
        for (int child = 0; child < folder->childCount(); ++child)
            (folder->child(child)->childCount() > 0 ? folders : leaves).push_back(folder->child(child));
    }
    ASSERT_GT(leaves.size(), 100u);
    QWidget* viewport = Grid(CZEBQJDlg::kButtonsGrid).viewport();
    const QPoint key = viewport->mapTo(&journey.View(), CellPoint(CZEBQJDlg::kButtonsGrid, 3, 2));
    std::vector<std::string> refused;
    for (QTreeWidgetItem* leaf : leaves)
    {
        const size_t before = journey.Messages().Texts().size();
        journey.Drag(Pane::kControlFunctions, leaf, key);
        if (journey.Messages().Texts().size() != before)
            refused.push_back(journey.Messages().Texts().back());
    }
    EXPECT_EQ(refused, std::vector<std::string>{});
    for (const char* name : {"Source List Select", "Action Source", "Front Panel Message"})
        EXPECT_EQ(journey.PaneItem(Pane::kControlFunctions, {"Control Functions", name}), nullptr) << name;
    EXPECT_EQ(journey.PaneItem(Pane::kControlFunctions, {"Control Functions", "Source Select Menu", "Source Alpha"}),
              nullptr);
}

// A folder of the function tree goes on no key, and the drop says why.
TEST_F(QJPanelEditJourney, AFunctionFolderDroppedOnAKeySaysWhyNothingHappened)
{
    ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
    const size_t shown = journey.Messages().Texts().size();

    DropFunction({"Source Select Menu"}, 8);

    EXPECT_EQ(ShownSince(shown), std::vector<std::string>{"\"Source Select Menu\" cannot be put on a key: it is a "
                                                          "folder of functions. Drag one of its functions onto the "
                                                          "key."});
    EXPECT_EQ(KeyRow(8), (std::vector<std::string>{"", "", ""}));
}

// A source dropped on a key of the face goes to that key; a key whose
// function takes no source says so.
TEST_F(QJPanelEditJourney, ASourceDroppedOnAFaceKeyGoesThereOrIsRefusedWithTheReason)
{
    ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
    DropFunction({"Source List"}, 1);
    QTreeWidgetItem* source = FirstSource();
    ASSERT_NE(source, nullptr);
    const size_t shown = journey.Messages().Texts().size();

    DropOnFaceKey(Pane::kSourcesChecked, source, 1);
    EXPECT_EQ(ShownSince(shown), std::vector<std::string>{"Button Function not compatible with source"});
    EXPECT_EQ(KeyRow(1)[0], "Source List");

    DropOnFaceKey(Pane::kSourcesChecked, FirstSource(), 2);
    EXPECT_EQ(ShownSince(shown).size(), 1U) << journey.MessageTexts();
    EXPECT_EQ(KeyRow(2)[0], "Fixed Router Source");
    EXPECT_EQ(KeyRow(2)[1], "CAM    1");
}

// Each panel shows its own keys: a new QJ80 or QJ16 panel shows no key row
// chosen and no key's attributes, whatever the QJ32 panel showed before;
// so does an empty menu of the same panel.
TEST_F(QJPanelEditJourney, ANewPanelOrAnEmptyMenuShowsNoKeyOfThePanelOrMenuBefore)
{
    const std::pair<const char*, const char*> panels[] = {{"QJ80_B", "ZEB-QJ80"}, {"QJ16_B", "ZEB-QJ16"}};
    for (const auto& [name, model] : panels)
    {
        ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
        DropFunction({"Simple Label"}, 10);
        ClickCell(CZEBQJDlg::kButtonsGrid, 10, 1);
        ASSERT_EQ(ShownFunction(), "Simple Label");
        journey.ChooseTab("System");
        ASSERT_TRUE(journey.AddPanel(name, model)) << journey.MessageTexts();
        ASSERT_NO_FATAL_FAILURE(Open(name));
        EXPECT_FALSE(AnyKeyRowSelected()) << model;
        EXPECT_EQ(ShownFunction(), "") << model;
    }

    ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
    ClickCell(CZEBQJDlg::kButtonsGrid, 10, 1);
    ASSERT_EQ(ShownFunction(), "Simple Label");
    ClickCell(CZEBQJDlg::kMenusGrid, 2, 1);
    EXPECT_FALSE(AnyKeyRowSelected());
    EXPECT_EQ(ShownFunction(), "");
}

// The menu's name as the user types it in the menu sheet shows in the
// menu's row at once.
TEST_F(QJPanelEditJourney, ANameTypedForAnEmptyMenuShowsInItsRowAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
    ClickCell(CZEBQJDlg::kMenusGrid, 2, 1);
    auto* name = dialog->MenuSheet().findChild<QLineEdit*>(CDialog::ControlName(CMainMenuPropPage::kName));
    ASSERT_NE(name, nullptr);
    QTest::mouseClick(name, Qt::LeftButton);
    QRect cell;
    ASSERT_TRUE(Grid(CZEBQJDlg::kMenusGrid).Grid().GetCellRect(2, 1, cell));
    PaintWatch watch(*Grid(CZEBQJDlg::kMenusGrid).viewport());
    journey.Settle();
    watch.painted = QRegion();

    QTest::keyClicks(name, "SUB");
    journey.Settle();

    EXPECT_EQ(Grid(CZEBQJDlg::kMenusGrid).Grid().GetItemText(2, 1), "SUB");
    EXPECT_TRUE(watch.painted.contains(cell)) << "the row still shows the name it had";
}

// A name typed in a menu row's Name cell shows on the Menu page at once:
// a new menu of the QJ32 panel, and the first menus of new QJ80 and QJ16
// panels.
TEST_F(QJPanelEditJourney, AMenuNameTypedInTheGridShowsOnTheMenuPageAtOnce)
{
    const struct
    {
        const char* panel;
        const char* model; // added first; null for the sample's panel
        int row;
    } cases[] = {{CSampleInstallation::kPanel, nullptr, 2}, {"QJ80_B", "ZEB-QJ80", 1}, {"QJ16_B", "ZEB-QJ16", 1}};
    for (const auto& panel : cases)
    {
        journey.ChooseTab("System");
        if (panel.model != nullptr)
        {
            ASSERT_TRUE(journey.AddPanel(panel.panel, panel.model)) << journey.MessageTexts();
        }
        ASSERT_NO_FATAL_FAILURE(Open(panel.panel));
        ASSERT_NO_FATAL_FAILURE(TypeMenuName(panel.row, "STUDIO"));
        EXPECT_EQ(MenusGrid().Grid().GetItemText(panel.row, 1), "STUDIO") << panel.panel;
        EXPECT_EQ(ShownMenuName(), "STUDIO") << panel.panel;
    }
}

// Tab from a new menu's Name into its Layout opens the list of layouts;
// Escape there leaves the Layout as it was, also once the user has gone on
// to another cell, and the menu gets no layout of its own.
TEST_F(QJPanelEditJourney, EscapeInTheLayoutListLeavesTheLayoutAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(Open(CSampleInstallation::kPanel));
    ClickMenuCell(2, 1);
    QTest::keyClick(&MenusGrid(), 'S');
    QLineEdit* box = nullptr;
    for (QLineEdit* shown : MenusGrid().findChildren<QLineEdit*>())
        if (shown->isVisible())
            box = shown;
    ASSERT_NE(box, nullptr) << "no box opened for typing";
    QTest::keyClicks(box, "UB");
    QTest::keyClick(box, Qt::Key_Tab);
    QWidget* list = nullptr;
    ASSERT_TRUE(journey.Settle(
        [&list]
        {
            list = QApplication::activePopupWidget();
            return list != nullptr && list->isVisible();
        }))
        << "Tab opened no list of layouts";

    QTest::keyClick(list->windowHandle(), Qt::Key_Escape);
    journey.Settle();
    ClickMenuCell(1, 0);

    EXPECT_EQ(MenusGrid().Grid().GetItemText(2, 1), "SUB");
    EXPECT_EQ(MenusGrid().Grid().GetItemText(2, 2), "");
    EXPECT_EQ(MenuInSlot(1).layout, -1);
}

} // namespace
