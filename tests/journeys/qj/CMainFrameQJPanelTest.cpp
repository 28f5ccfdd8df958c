#include "CAttrbColorDlg.h"
#include "CCfgLayout.h"
#include "CCfgMenu.h"
#include "CCfgPanelQJ32.h"
#include "CCfgPartition.h"
#include "CCfgQJ32Editor.h"
#include "CGridCtrl.h"
#include "CGridWidget.h"
#include "CKorEditor.h"
#include "CMainFrame.h"
#include "CMainWinTab.h"
#include "CMenuPropertySheet.h"
#include "CMultiTree.h"
#include "CMyPropertySheet.h"
#include "CTreeCtrlBar.h"
#include "CVarcAppData.h"
#include "CDeviceTreePane.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "CZEBQJDlg.h"
#include "DialogControlFactory.h"
#include "DialogProbe.h"
#include "EditorJourney.h"
#include "EventPump.h"
#include "GridInput.h"
#include "QJMenuCells.h"
#include "QJWindowSizing.h"
#include "SrcDestPaneTree.h"
#include "WholeText.h"

#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

constexpr const char* kPanel = "QJ 2";
// The blank pixels the soft row's controls leave right of the menus grid.
constexpr int kClearOfGrid = 3;

// The width a combo box draws its current text in.
int TextRoomOf(const QComboBox& combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.currentText = combo.currentText();
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width();
}

// The editor started on the sample installation with a QJ32 panel added
// as New Panel adds one, without any configuration yet; the panel opens
// from the overview by a double click on its icon.
class CMainFrameQJPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
        ASSERT_EQ(Document().dataStore.AddDeviceByFields(kPanel, CKorEditor::kPanelType, CKorEditor::kRouterFamily,
                                                         "ZEB-QJ32"),
                  1);
        frame = &journey.Frame();
        startSize = frame->size();
        frame->resize(1600, 1000);
        QApplication::setActiveWindow(frame);
        OpenFromOverview();
    }
    void TearDown() override
    {
        TheAppData().dragKind = 0;
        TheAppData().draggedTexts.clear();
    }

    CVarcDoc& Document() { return journey.Document(); }

    void OpenFromOverview()
    {
        const size_t shown = journey.Messages().Texts().size();
        ASSERT_TRUE(journey.DoubleClickDevice(kPanel));
        ASSERT_EQ(TheAppData().currentView, "ZEB-QJ32");
        dialog = frame->WorkingView().QJPanelDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return dialog->isVisible(); }));
        ASSERT_EQ(journey.Messages().Texts().size(), shown) << journey.MessageTexts();
    }
    bool TabShown(const char* caption)
    {
        CMainWinTab& tabs = frame->TabStrip();
        for (int index = 0; index < tabs.GetItemCount(); ++index)
            if (tabs.GetItemText(index) == caption)
                return true;
        return false;
    }
    // A key pressed where the focus is, as the keyboard delivers it.
    static void Press(int key, Qt::KeyboardModifiers modifiers)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }
    static bool HasFocusIn(const QWidget& widget)
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr && (focus == &widget || widget.isAncestorOf(focus));
    }

    EditorJourney journey;
    CMainFrame* frame = nullptr;
    CZEBQJDlg* dialog = nullptr;
    // The size the editor opens its main window at.
    QSize startSize;
};

TEST_F(CMainFrameQJPanelTest, ANewPanelHasTheInstallationsDevicesAndNavigationMenusAtOnce)
{
    const CCfgPanelQJ32* panel = dialog->Model().GetFirstPanel();
    ASSERT_NE(panel, nullptr);
    const CJR4Editor& installation = *frame->WorkingView().GetJR4Editor();
    ASSERT_GT(installation.Sources().GetUsedCount(), 0);
    EXPECT_EQ(panel->sourceCount, installation.Sources().GetUsedCount());
    EXPECT_EQ(panel->destinationCount, installation.Destinations().GetUsedCount());
    EXPECT_EQ(panel->Menu(48)->uniqueId, CCfgQJ32Editor::kNavigationMenuId);
    EXPECT_EQ(panel->Menu(49)->uniqueId, CCfgQJ32Editor::kSecondNavigationMenuId);

    // A source key keeps its name when the grid is drawn again.
    MakeQJFirstMenu(*dialog);
    const std::string source = installation.Sources().GetDeviceAt(installation.Sources().GetNextUsedSlot(-1))->longName;
    dialog->SelectKeyRows(1, 1);
    TheAppData().dragKind = CVarcAppData::kDragSources;
    TheAppData().draggedTexts = {source};
    dialog->DropOnRow(1);
    ASSERT_EQ(dialog->ButtonsGrid().GetItemText(1, 2), source);
    dialog->SelectPartitionItem(0);
    EXPECT_EQ(dialog->ButtonsGrid().GetItemText(1, 2), source);
    EXPECT_EQ(dialog->CurrentPartition()->Control(0)->deviceName, source);
}

TEST_F(CMainFrameQJPanelTest, CancelClosesThePanelAndItsTabAndTheShortcutsGoWithIt)
{
    ASSERT_TRUE(TabShown(kPanel));
    ASSERT_TRUE(dialog->HotKeysRegistered());

    DialogProbe(*dialog).Click(IDCANCEL);
    EXPECT_TRUE(PumpUntil([&] { return !dialog->isVisible(); }));
    EXPECT_FALSE(TabShown(kPanel));
    EXPECT_EQ(TheAppData().currentView, "mainview");
    EXPECT_FALSE(dialog->HotKeysRegistered());
    EXPECT_TRUE(Document().dataStore.GetDeviceModel(CCfgBaseEditor::MakeSessionKey(kPanel)).empty())
        << "a closed panel leaves no unfinished edit behind";

    frame->TabStrip().SelectTab(0);
    OpenFromOverview();
    EXPECT_TRUE(dialog->HotKeysRegistered()) << "opened again, the panel has its shortcuts again";
}

// The keys act wherever the focus is in the main window while the panel is
// open, each once, although the Panel menu lists the same keys.
TEST_F(CMainFrameQJPanelTest, ShortcutKeysMoveTheFocusAndStepTheKeysOnce)
{
    MakeQJFirstMenu(*dialog);
    for (QMenu* menu : frame->findChildren<QMenu*>())
        Q_EMIT menu->aboutToShow();
    auto* buttons = DialogProbe(*dialog).Find<CGridWidget>(CZEBQJDlg::kButtonsGrid);
    auto* menus = DialogProbe(*dialog).Find<CGridWidget>(CZEBQJDlg::kMenusGrid);
    frame->Bar(CPaneVisibility::kControlFunctions).GetTreeView()->setFocus();

    Press(Qt::Key_0, Qt::ControlModifier);
    EXPECT_TRUE(HasFocusIn(dialog->ButtonSheet()));
    EXPECT_EQ(dialog->ButtonSheet().GetActiveIndex(), 0);
    Press(Qt::Key_9, Qt::ControlModifier);
    EXPECT_TRUE(HasFocusIn(dialog->MenuSheet()));
    Press(Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(HasFocusIn(*menus));
    Press(Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(HasFocusIn(*buttons));

    dialog->SelectKeyRows(3, 3);
    Press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(dialog->ButtonsGrid().GetSelectedCellRange().GetMinRow(), 4);
    Press(Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialog->ButtonsGrid().GetSelectedCellRange().GetMinRow(), 3);
}

// A source the new panel does not offer yet (unticked in its Source Devices
// pane) dragged onto a key puts nothing there: the user is told why instead of
// seeing the drop come to nothing.
TEST_F(CMainFrameQJPanelTest, AnUntickedSourceDraggedOntoAKeyIsRefusedWithAMessage)
{
    MakeQJFirstMenu(*dialog);
    CMultiTree& tree = journey.Pane(CPaneVisibility::kSourcesChecked).Tree();
    ASSERT_GT(tree.topLevelItemCount(), 0);
    ASSERT_GT(tree.topLevelItem(0)->childCount(), 0);
    QTreeWidgetItem* group = tree.topLevelItem(0)->child(0);
    ASSERT_GT(group->childCount(), 0);
    QTreeWidgetItem* source = group->child(0);
    const QJDeviceTable& offered = SrcDestPaneTree::Table(*dialog->Model().GetFirstPanel(), true);
    ASSERT_EQ(SrcDestPaneTree::EntryState(offered, SrcDestPaneTree::KeyOf(CMultiTree::GetItemData(source))),
              SrcDestPaneTree::kUnchecked)
        << "a new panel offers no source until it is ticked";
    auto* buttons = DialogProbe(*dialog).Find<CGridWidget>(CZEBQJDlg::kButtonsGrid);
    QRect key;
    ASSERT_TRUE(dialog->ButtonsGrid().GetCellRect(1, 2, key));
    const size_t shown = journey.Messages().Texts().size();

    journey.Drag(CPaneVisibility::kSourcesChecked, source,
                 buttons->viewport()->mapTo(&frame->WorkingView(), key.center()));

    const std::vector<std::string> texts = journey.Messages().Texts();
    ASSERT_EQ(texts.size(), shown + 1) << "no word after the drop";
    EXPECT_EQ(texts.back(), source->text(0).toStdString() +
                                " is not ticked in the Source Devices pane: only ticked entries are offered on the "
                                "panel and can be put on its keys.");
    EXPECT_EQ(dialog->ButtonsGrid().GetItemText(1, 2), "");
}

// Another tab takes the shortcuts away; back on the panel's tab they act
// again.
TEST_F(CMainFrameQJPanelTest, TheShortcutsComeBackWithThePanelsTab)
{
    MakeQJFirstMenu(*dialog);
    journey.ChooseTab("System");
    EXPECT_FALSE(dialog->HotKeysRegistered());
    journey.ChooseTab(kPanel);
    ASSERT_TRUE(PumpUntil([&] { return dialog->isVisible(); }));
    EXPECT_TRUE(dialog->HotKeysRegistered());
    dialog->SelectKeyRows(2, 2);
    frame->Bar(CPaneVisibility::kControlFunctions).GetTreeView()->setFocus();
    Press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(dialog->ButtonsGrid().GetSelectedCellRange().GetMinRow(), 3);
}

TEST_F(CMainFrameQJPanelTest, ThePanelMenuListsTheShortcutsWithTheirKeys)
{
    auto* first = frame->findChild<QAction*>(DialogControlFactory::ControlName(32879));
    ASSERT_NE(first, nullptr);
    const QList<QAction*> items = first->associatedObjects().isEmpty()
                                      ? QList<QAction*>()
                                      : qobject_cast<QMenu*>(first->associatedObjects().front())->actions();
    QStringList texts;
    for (const QAction* item : items)
        texts << item->text();
    EXPECT_EQ(texts,
              (QStringList{"Cntrl + 0", "Cntrl + 1", "Cntrl + 2", "Cntrl + 3", "Cntrl + 4", "Cntrl + 9",
                           "Cntrl + Enter", "Cntrl + Shift + Enter", "Alt + B", "Alt + M", "Alt + F1", "Alt + F2"}));
    const std::pair<int, const char*> keys[] = {{32879, "Ctrl+0"}, {32886, "Ctrl+Shift+Return"}, {32899, "Alt+F2"}};
    for (const auto& [id, key] : keys)
        EXPECT_EQ(frame->findChild<QAction*>(DialogControlFactory::ControlName(id))->shortcut(), QKeySequence(key))
            << id;
}

// In a window too narrow for the dialog's design the face narrows beside
// the command buttons, and the partition type keeps both its choices clear
// of the attribute sheets.
TEST_F(CMainFrameQJPanelTest, ANarrowWindowKeepsDefaultColorsAndBothPartitionTypesInView)
{
    MakeQJFirstMenu(*dialog);
    frame->resize(1550, 900);
    ASSERT_TRUE(PumpUntil([&] { return dialog->width() < dialog->DesignSize().width(); }));
    frame->repaint(); // the view fits the dialog into itself as it paints
    const DialogProbe probe(*dialog);
    const QRect face = probe.Find<QWidget>(CZEBQJDlg::kFace)->geometry();
    EXPECT_LT(face.right(), probe.Find<QWidget>(CZEBQJDlg::kDefaultColors)->geometry().left());
    const QRect fixed = probe.Find<QWidget>(CZEBQJDlg::kFixed)->geometry();
    const QRect soft = probe.Find<QWidget>(CZEBQJDlg::kSoft)->geometry();
    EXPECT_GT(soft.left(), fixed.right());
    EXPECT_GE(soft.width(), soft.height());
    EXPECT_LT(soft.right(), dialog->MenuSheet().geometry().left());
    const QRect partition = probe.Find<QWidget>(CZEBQJDlg::kPartition)->geometry();
    EXPECT_LT(partition.right(), probe.Find<QWidget>(1419)->geometry().left());
    EXPECT_GE(partition.width(), 4 * partition.height()) << "the partition combo stays usable";
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        frame->grab().toImage().save(QString("%1/MainWindowQJPanelNarrow.png").arg(folder));
}

// The smallest main window the panel lets the user have (1024 pixels
// asked for), and the size the editor starts with, leave the view about
// 1024 pixels for the dialog: too little for the partition row, which puts
// the partition type on a line of its own so that the combo shows its
// entry whole.
TEST_F(CMainFrameQJPanelTest, ThePartitionComboShowsItsWholeEntryInTheSmallestWindow)
{
    MakeQJFirstMenu(*dialog);
    const DialogProbe probe(*dialog);
    const auto* combo = probe.Find<QComboBox>(CZEBQJDlg::kPartition);
    for (const QSize size : {QSize(1024, 768), startSize})
    {
        frame->resize(size);
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                frame->repaint(); // the view fits the dialog into itself as it paints
                return dialog->width() <= frame->WorkingView().width();
            }));
        ASSERT_LT(dialog->width(), 1100) << size.width();
        ASSERT_EQ(combo->currentText(), "Partition 1 (16x2)");
        EXPECT_GE(TextRoomOf(*combo), combo->fontMetrics().horizontalAdvance(combo->currentText())) << size.width();
        EXPECT_EQ(WholeText::CutOrCovered(*dialog), std::vector<std::string>{}) << size.width();
        for (const QWidget* other : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        {
            const bool beside = other == combo || other->isHidden() || qobject_cast<const QGroupBox*>(other) != nullptr;
            EXPECT_TRUE(beside || !other->geometry().intersects(combo->geometry()))
                << other->objectName().toStdString();
        }
    }
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        frame->grab().toImage().save(QString("%1/MainWindowQJPanelSmallest.png").arg(folder));
}

// Soft, clicked for the first partition, shows the soft partition's row:
// in a wide window, in the smallest and in the one the editor starts with,
// every label shows its whole text clear of its neighbours, every control
// of the row, the members list too, stands clear of the menus grid, and
// none reaches under the attribute sheets.
TEST_F(CMainFrameQJPanelTest, TheSoftPartitionRowShowsWholeLabelsClearOfTheSheets)
{
    MakeQJFirstMenu(*dialog);
    const DialogProbe probe(*dialog);
    auto* soft = probe.Find<QRadioButton>(CZEBQJDlg::kSoft);
    QTest::mouseClick(soft, Qt::LeftButton, {}, soft->rect().center());
    ASSERT_TRUE(soft->isChecked());
    ASSERT_TRUE(probe.Find<QWidget>(CZEBQJDlg::kSoftOffColour)->isVisible());
    for (const QSize size : {QSize(1500, 1000), QSize(1024, 768), startSize})
    {
        frame->resize(size);
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                frame->repaint(); // the view fits the dialog into itself as it paints
                return dialog->width() <= frame->WorkingView().width();
            }));
        EXPECT_EQ(WholeText::CutOrCovered(*dialog), std::vector<std::string>{}) << size.width();
        const int sheetLeft = std::min(dialog->MenuSheet().geometry().left(), dialog->ButtonSheet().geometry().left());
        const int gridRight = probe.Find<QWidget>(CZEBQJDlg::kMenusGrid)->geometry().right();
        for (const int id : CZEBQJDlg::kSoftControls)
        {
            const QRect place = probe.Find<QWidget>(id)->geometry();
            EXPECT_LT(place.right(), sheetLeft) << id << " at " << size.width();
            EXPECT_GT(place.left(), gridRight + kClearOfGrid) << id << " at " << size.width();
        }
    }
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        frame->grab().toImage().save(QString("%1/MainWindowQJPanelSoft.png").arg(folder));
}

// Default Colors, clicked on the panel, lists the QJ colours in its grid:
// a Color On cell clicked open shows every colour name whole right of its
// swatch, in the grid's font, and the list, longer than its four lines,
// has its scroll bar in view.
TEST_F(CMainFrameQJPanelTest, TheDefaultColoursListShowsEveryColourNameWholeWithAScrollBar)
{
    constexpr int kColourOnColumn = 3;
    std::vector<std::string> faults{"no colour list opened"};
    DialogProbe::WhenModalShown(
        [&faults](DialogProbe& colours)
        {
            auto* grid = colours.Find<CGridWidget>(CAttrbColorDlg::kGrid);
            QWidget& port = *grid->viewport();
            QRect cell;
            grid->Grid().GetCellRect(1, kColourOnColumn, cell);
            GridInput::Click(port, cell.center()); // takes the focus
            GridInput::Click(port, cell.center()); // opens the focus cell's list
            QComboBox* list = nullptr;
            const bool opened = PumpUntil(
                [&]
                {
                    list = port.findChild<QComboBox*>();
                    return list != nullptr && list->view()->isVisible();
                });
            if (opened)
            {
                faults = WholeText::OfDropDown(*list);
                GridInput::Key(*list, Qt::Key_Escape);
            }
            colours.Click(IDCANCEL);
        });
    QTest::mouseClick(DialogProbe(*dialog).Find<QPushButton>(CZEBQJDlg::kDefaultColors), Qt::LeftButton);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// A right click on a key of the face opens the face's detail; on a screen
// narrower than the detail's smallest size the whole detail is still on it.
TEST_F(CMainFrameQJPanelTest, TheFacesDetailStaysOnASmallScreen)
{
    const QRect screen = frame->screen()->geometry();
    ASSERT_LT(screen.width(), QJWindowSizing::kDetailDialogMinimum.width()) << "the suite's screen";
    QRect detail;
    DialogProbe::WhenModalShown(
        [&detail](DialogProbe& modal)
        {
            detail = modal.Dialog().geometry();
            QTest::keyClick(&modal.Dialog(), Qt::Key_Escape);
        });
    QWidget* face = DialogProbe(*dialog).Find<QWidget>(CZEBQJDlg::kFace);
    ASSERT_NE(face, nullptr);
    const PhysButton& key = dialog->Face().Keys()[0];
    QTest::mouseClick(face, Qt::RightButton, Qt::NoModifier,
                      face->contentsRect().topLeft() + QPoint(key.left + 2, key.top + 2));
    ASSERT_FALSE(detail.isEmpty()) << "no detail opened";
    EXPECT_TRUE(screen.contains(detail)) << detail.x() << "," << detail.y() << " " << detail.width() << "x"
                                         << detail.height();
}

} // namespace
