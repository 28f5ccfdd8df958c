#include "CDymEditor.h"
#include "CJR4EditDlg.h"
#include "CGridWidget.h"
#include "CMainFrame.h"
#include "CSampleInstallation.h"
#include "CStandardButtons.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "CZEBQJDlg.h"
#include "DeviceMenuRules.h"
#include "DialogProbe.h"
#include "EditorJourney.h"
#include "GridHeaderText.h"
#include "Screenshot.h"

#include <QApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using Pane = CPaneVisibility::Pane;

struct PanelCase
{
    const char* name;
    const char* model; // added to the installation; null for a sample panel
    bool keysShown;    // a QJ panel whose first menu shows its keys
};

// One panel of each family: the sample's own, and new ones added as the
// user adds them.
constexpr PanelCase kPanels[] = {
    {CSampleInstallation::kKorPanel, nullptr, false},
    {CSampleInstallation::kZebPanel, nullptr, false},
    {"DYM_1", "DYM-16160", false},
    {CSampleInstallation::kPanel, nullptr, true},
    {"QJ80_1", "ZEB-QJ80", false},
    {"QJ16_1", "ZEB-QJ16", false},
};

// The editor on a 1024 by 768 screen: whatever panel it shows, the main
// window, its panes and its status bar stay on the screen, the face's
// buttons and name boxes lie apart, a QJ key takes a function dragged from
// the pane, and the DYM face keeps its lists usable and its boxes apart.
class SmallScreenJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
        ASSERT_NE(journey.Frame().screen(), nullptr);
        ASSERT_EQ(journey.Frame().screen()->geometry().size(), QSize(1024, 768)) << "the suite's screen";
    }

    QRect Screen() { return journey.Frame().screen()->availableGeometry(); }

    static QRect OnScreen(const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()); }

    // What of the main window lies off the screen, one line each.
    std::vector<std::string> OffScreen()
    {
        std::vector<std::string> off;
        auto check = [&](const std::string& what, const QRect& place)
        {
            if (!Screen().contains(place))
                off.push_back(what + " at " + std::to_string(place.x()) + "," + std::to_string(place.y()) + " " +
                              std::to_string(place.width()) + "x" + std::to_string(place.height()));
        };
        check("the main window", journey.Frame().frameGeometry());
        for (const QDockWidget* dock : journey.Frame().findChildren<QDockWidget*>())
            if (dock->isVisible())
                check(dock->windowTitle().toStdString(), OnScreen(*dock));
        check("the status bar", OnScreen(*journey.Frame().statusBar()));
        return off;
    }

    // What keeps the DYM face from being used on this screen: a list's grid
    // that does not show its columns whole or shows too few rows to work
    // in, and the keypad pictures or the pass-code box over a button or a
    // grid, or past the view.
    std::vector<std::string> DymFaceFaults(const CDymEditor& editor)
    {
        constexpr int kUsableRows = 5;
        std::vector<std::string> faults;
        std::vector<std::pair<const QWidget*, std::string>> taken;
        for (int id = CWorkingViewGrids::kDymSources; id <= CWorkingViewGrids::kDymDestGroups; ++id)
        {
            const CGridWidget& grid = *journey.View().Grid(static_cast<CWorkingViewGrids::Grid>(id));
            const std::string name = grid.Grid().GetItemText(0, 0);
            taken.emplace_back(&grid, name);
            if (!journey.View().rect().contains(grid.geometry()))
                faults.push_back(name + " runs past the view");
            if (grid.Grid().GetVirtualWidth() > grid.viewport()->width())
                faults.push_back(name + " needs " + std::to_string(grid.Grid().GetVirtualWidth()) + " px, shows " +
                                 std::to_string(grid.viewport()->width()));
            const int rows = (grid.viewport()->height() - grid.Grid().GetFixedRowHeight()) /
                             std::max(1, grid.Grid().GetRowHeight(1));
            if (rows < kUsableRows)
                faults.push_back(name + " shows " + std::to_string(rows) + " rows");
            for (const std::string& cut : GridHeaderText::Cut(grid))
                faults.push_back(name + ": " + cut);
        }
        for (int button = 0; button < CWorkingView::kStandardButtonCount; ++button)
            if (const QWidget& shown = journey.View().StandardButton(button); shown.isVisible())
                taken.emplace_back(&shown, "standard button " + std::to_string(button) + " '" +
                                               CStandardButtons::PictureLabel(button) + "'");
        const ButtonRect box = editor.KeypadAndPasscodeArea();
        const QRect area(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
        if (!journey.View().rect().contains(area))
            faults.push_back("the keypad pictures and pass code run past the view");
        for (const auto& [other, name] : taken)
            if (other->geometry().intersects(area))
                faults.push_back("the keypad pictures and pass code meet " + name);
        return faults;
    }

    // The shown standard buttons and name boxes of a panel's face that lie
    // over one another, one line for each pair.
    std::vector<std::string> OverlappingStandardButtons()
    {
        std::vector<std::pair<QRect, std::string>> shown;
        for (int button = 0; button < CWorkingView::kStandardButtonCount; ++button)
            if (const QWidget& widget = journey.View().StandardButton(button); widget.isVisible())
                shown.emplace_back(widget.geometry(), "standard button " + std::to_string(button) + " '" +
                                                          CStandardButtons::PictureLabel(button) + "'");
        std::vector<std::string> overlapping;
        for (std::size_t first = 0; first < shown.size(); ++first)
            for (std::size_t second = first + 1; second < shown.size(); ++second)
                if (shown[first].first.intersects(shown[second].first))
                    overlapping.push_back(shown[first].second + " over " + shown[second].second);
        return overlapping;
    }

    // Drags "Simple Label" from the Control Functions pane onto the first
    // key row of the QJ panel's buttons grid, where its function shows.
    void DropFunctionOnFirstKey(CZEBQJDlg& dialog)
    {
        auto& grid = *DialogProbe(dialog).Find<CGridWidget>(CZEBQJDlg::kButtonsGrid);
        QRect cell;
        ASSERT_TRUE(grid.Grid().GetCellRect(1, 1, cell));
        const QPoint global = grid.viewport()->mapToGlobal(cell.center());
        ASSERT_TRUE(Screen().contains(global)) << "the first key's row is off the screen";
        ASSERT_EQ(QApplication::widgetAt(global), grid.viewport()) << "the first key's row is hidden";
        QTreeWidgetItem* item = journey.PaneItem(Pane::kControlFunctions, {"Control Functions", "Simple Label"});
        ASSERT_NE(item, nullptr);
        journey.Drag(Pane::kControlFunctions, item, journey.View().mapFromGlobal(global));
        EXPECT_EQ(grid.Grid().GetItemText(1, 1), "Simple Label");
    }

    // Right-clicks the device on the overview and clicks the menu's item,
    // both with the mouse.
    void ChooseFromDeviceMenu(const std::string& name, int command)
    {
        DeviceRect icon;
        ASSERT_TRUE(journey.OverviewShows(name) && journey.Document().dataStore.GetDeviceRect(name, icon)) << name;
        bool chosen = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll,
                         [&poll, &chosen, command]
                         {
                             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                             if (menu == nullptr || !menu->isVisible())
                                 return;
                             poll.stop();
                             QAction* item = menu->findChild<QAction*>(QStringLiteral("id%1").arg(command));
                             chosen = item != nullptr && item->isEnabled();
                             if (chosen)
                                 QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                                   menu->actionGeometry(item).center());
                             else
                                 menu->close();
                         });
        poll.start(5);
        QTest::mouseClick(&journey.View(), Qt::RightButton, Qt::NoModifier, QPoint(icon.left + 2, icon.top + 2));
        ASSERT_TRUE(chosen) << "the item " << command << " in the menu of " << name;
        journey.Settle();
    }

    // Opens one panel of each family as the user does; after each the main
    // window and its panes are on the screen, and a QJ panel's first key
    // takes a function dragged onto it.
    void OpenEveryPanel()
    {
        for (const PanelCase& panel : kPanels)
        {
            journey.ChooseTab("System");
            if (panel.model != nullptr)
            {
                ASSERT_TRUE(journey.AddPanel(panel.name, panel.model)) << journey.MessageTexts();
            }
            ASSERT_TRUE(journey.OpenPanel(panel.name)) << panel.name;
            journey.Settle();
            EXPECT_EQ(OffScreen(), std::vector<std::string>{}) << panel.name;
            EXPECT_EQ(OverlappingStandardButtons(), std::vector<std::string>{}) << panel.name;
            if (windowFillsTheScreen && panel.name == std::string(CSampleInstallation::kZebPanel))
                Screenshot(journey.Frame(), "MainWindowZebPanelSmallScreen.png");
            const auto* dym = dynamic_cast<const CDymEditor*>(journey.View().CurrentEditor());
            if (dym != nullptr)
            {
                if (windowFillsTheScreen)
                    Screenshot(journey.Frame(), "MainWindowDymPanelSmallScreen.png");
                EXPECT_EQ(DymFaceFaults(*dym), std::vector<std::string>{}) << panel.name;
            }
            if (!panel.keysShown)
                continue;
            CZEBQJDlg* dialog = journey.View().QJPanelDialog();
            ASSERT_NE(dialog, nullptr) << panel.name;
            Screenshot(journey.Frame(), "MainWindowQJPanelSmallScreen.png");
            ASSERT_NO_FATAL_FAILURE(DropFunctionOnFirstKey(*dialog)) << panel.name;
        }
    }

    EditorJourney journey;
    // The picture of the DYM face is taken in the window the screen holds;
    // in a window the user made smaller its lists keep their rows and the
    // face scrolls.
    bool windowFillsTheScreen = true;
};

TEST_F(SmallScreenJourney, EveryPanelKeepsTheWindowAndItsPanesOnTheScreen)
{
    EXPECT_EQ(OffScreen(), std::vector<std::string>{}) << "at the start";
    OpenEveryPanel();
}

// The status bar names the document the editor started on: in the window
// the screen holds and in the one a first start on a desktop without a
// window manager shows (most of the screen), its file name whole, after as
// much of its folder as fits.
TEST_F(SmallScreenJourney, TheStatusBarNamesTheDocument)
{
    const QString path = QString::fromStdString(journey.StartedOn());
    const QString name = QFileInfo(path).fileName();
    const QLabel& pane = journey.Frame().StatusPane(0);
    for (const bool maximised : {true, false})
    {
        if (!maximised)
        {
            journey.Frame().showNormal();
            ASSERT_TRUE(journey.Settle([this] { return !journey.Frame().isMaximized(); }));
        }
        journey.Settle();
        const std::string size = std::to_string(journey.Frame().width()) + " px";
        EXPECT_TRUE(pane.text().endsWith(name)) << pane.text().toStdString() << " in " << size;
        EXPECT_LE(pane.fontMetrics().horizontalAdvance(pane.text()), pane.contentsRect().width())
            << pane.text().toStdString() << " in " << size;
        const bool pathFits = pane.fontMetrics().horizontalAdvance(path) <= pane.contentsRect().width();
        EXPECT_TRUE(!pathFits || pane.text() == path) << pane.text().toStdString() << " in " << size;
    }
}

// The controller's editor is wider than the view a 1024 pixel screen
// leaves beside the panes: the view scrolls to its right-hand buttons
// rather than cutting them off.
TEST_F(SmallScreenJourney, TheControllerEditorScrollsIntoSight)
{
    ASSERT_TRUE(journey.DoubleClickDevice(CSampleInstallation::kController));
    ASSERT_TRUE(journey.Settle([this] { return journey.ShownController() != nullptr; }));
    journey.Settle();
    const QWidget& editor = *journey.ShownController();
    EXPECT_TRUE(journey.View().rect().contains(editor.geometry()))
        << "the editor at " << editor.x() << "," << editor.y() << " " << editor.width() << "x" << editor.height()
        << " in a view of " << journey.View().width() << "x" << journey.View().height();
    EXPECT_EQ(OffScreen(), std::vector<std::string>{});
}

// The overview's device menu opens the QJ panel on its tab as a double click
// does (a random-input run found the window grown to the panel's smallest
// width there), and the window stays on the screen that way too.
TEST_F(SmallScreenJourney, EditFromTheDeviceMenuKeepsTheWindowOnTheScreen)
{
    journey.ChooseTab("System");
    ASSERT_NO_FATAL_FAILURE(ChooseFromDeviceMenu(CSampleInstallation::kPanel, DeviceMenuRules::ID_EDIT));
    ASSERT_TRUE(journey.Settle([this] { return journey.View().QJPanelDialog() != nullptr; }));
    journey.Settle();
    EXPECT_EQ(OffScreen(), std::vector<std::string>{});
}

struct Placement
{
    const char* name;
    QPoint frameAt; // where the user moved the window's frame
};

// The window as the user left it after moving it: off the screen's left
// edge or its top, where a panel that needs it larger must not push its
// right or bottom edge off the screen, and 900 by 650, where the DYM
// face's lists keep their rows and the face scrolls.
constexpr Placement kPlacements[] = {
    {"AwayFromTheLeftEdge", QPoint(51, 0)},
    {"AwayFromTheTop", QPoint(0, 100)},
};

class MovedWindowJourney : public SmallScreenJourney, public ::testing::WithParamInterface<Placement>
{
protected:
    static constexpr QSize kMovedSize{900, 650};

    MovedWindowJourney() { windowFillsTheScreen = false; }

    // The window no longer maximised, made smaller and moved by its frame
    // as the user drags it: once shown, the window's position is its
    // frame's, which the offscreen platform draws 2 px wide around the
    // window's own area.
    void MoveWindow(QPoint frameAt)
    {
        CMainFrame& frame = journey.Frame();
        frame.showNormal();
        ASSERT_TRUE(journey.Settle([&frame] { return !frame.isMaximized(); }));
        frame.resize(kMovedSize);
        frame.move(frameAt);
        ASSERT_TRUE(journey.Settle(
            [&frame, frameAt] { return frame.frameGeometry().topLeft() == frameAt && frame.size() == kMovedSize; }));
        ASSERT_EQ(OffScreen(), std::vector<std::string>{}) << "before a panel opens";
    }
};

TEST_P(MovedWindowJourney, EveryPanelKeepsTheWindowAndItsPanesOnTheScreen)
{
    ASSERT_NO_FATAL_FAILURE(MoveWindow(GetParam().frameAt));
    OpenEveryPanel();
}

INSTANTIATE_TEST_SUITE_P(Placements, MovedWindowJourney, ::testing::ValuesIn(kPlacements),
                         [](const ::testing::TestParamInfo<Placement>& info) { return info.param.name; });

} // namespace
