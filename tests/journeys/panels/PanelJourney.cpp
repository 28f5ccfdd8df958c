/*
 * Plays the user for the panel tests: it fills the installation with panels, then opens, edits and
 * stores them through mouse events and commands sent to the real widgets. SetUp must succeed
 * first, since the other helpers work on the frame, view and document held by journey_. Drags and
 * picks look a device up in its pane tree and send the events to that tree's viewport. Results
 * come back as pictures of the view or as the stored text, which Section cuts into lines.
 */
#include "PanelJourney.h"

#include "CDymEditor.h"
#include "CGridWidget.h"
#include "CKorEditor.h"
#include "CMainFrame.h"
#include "CMultiTree.h"
#include "CSrcDestPane.h"
#include "CStandardButtons.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "Screenshot.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>

namespace
{

struct JourneyPanel
{
    const char* name;
    const char* model;
    int type;
};

constexpr JourneyPanel kPanels[] = {
    {"KOR32 1", "KOR-32", CKorEditor::kPanelType},    {"KOR64 1", "KOR-64/8", CKorEditor::kPanelType},
    {"KORMX 1", "KOR-MX/16", CKorEditor::kPanelType}, {"KORSX 1", "KOR-SX/16", CKorEditor::kPanelType},
    {"KOR2 1", "KOR-2", CKorEditor::kPanelType},      {"DYM 1", "DYM-16160", CDymEditor::kDymPanelType},
    {"DYM 2", "DYM-1602", CDymEditor::kDymPanelType},
};

// The event goes straight to the given widget, even when the point lies outside it, and is handled
// before the call returns. The held buttons are those after the event: a press includes its own
// button, a release does not.
void SendMouse(QWidget& widget, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, widget.mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

void PanelJourney::SetUp()
{
    // A fatal failure here returns from this function only, so a derived SetUp that calls it runs
    // on.
    ASSERT_FALSE(journey_.StartedOn().empty()) << journey_.MessageTexts();
    for (const JourneyPanel& panel : kPanels)
        ASSERT_GE(
            Document().dataStore.AddDeviceByFields(panel.name, panel.type, CKorEditor::kRouterFamily, panel.model), 1);
    journey_.Frame().resize(2000, 1000);
    journey_.Settle();
}

CWorkingView& PanelJourney::View()
{
    return journey_.View();
}

CVarcEditor* PanelJourney::CurrentEditor()
{
    return View().CurrentEditor();
}

CSrcDestPane& PanelJourney::Pane(bool sources)
{
    return dynamic_cast<CSrcDestPane&>(
        journey_.Pane(sources ? CPaneVisibility::kSources : CPaneVisibility::kDestinations));
}

void PanelJourney::OpenFromOverview(const std::string& name)
{
    ASSERT_TRUE(journey_.OpenPanel(name)) << name;
    View().repaint();
}

// The screen point of the device's item in its pane, whose data is the
// device's key; null when the pane lacks the device.
QWidget* PanelJourney::ItemOnScreen(bool sources, const std::string& name, QPoint& global)
{
    // A name that is not found gives key -1. The loop tests for it because the cast would turn it
    // into 4294967295, which an item's data could equal. Only direct children of the first
    // top-level item are searched.
    CJR4Editor& model = *View().GetJR4Editor();
    const int key = (sources ? model.Sources() : model.Destinations()).FindKeyByName(name);
    CMultiTree& tree = Pane(sources).Tree();
    QTreeWidgetItem* root = tree.topLevelItem(0);
    for (int child = 0; root != nullptr && key != -1 && child < root->childCount(); ++child)
    {
        if (CMultiTree::GetItemData(root->child(child)) != static_cast<uint32_t>(key))
            continue;
        global = tree.viewport()->mapToGlobal(tree.visualItemRect(root->child(child)).center());
        return tree.viewport();
    }
    return nullptr;
}

void PanelJourney::Drag(bool sources, const std::string& name, QPoint viewPoint)
{
    // The forced repaint would hide an area the drop failed to update, so tests that compare the
    // screen use Drop.
    SendDrop(sources, name, viewPoint);
    View().repaint();
}

void PanelJourney::Drop(bool sources, const std::string& name, QPoint viewPoint)
{
    SendDrop(sources, name, viewPoint);
    journey_.Settle();
}

void PanelJourney::SendDrop(bool sources, const std::string& name, QPoint viewPoint)
{
    QPoint pressed;
    QWidget* viewport = ItemOnScreen(sources, name, pressed);
    ASSERT_NE(viewport, nullptr) << name;
    SendMouse(*viewport, QEvent::MouseButtonPress, pressed, Qt::LeftButton, Qt::LeftButton);
    // The move has to pass the start drag distance to count as a drag: with a distance of 10 it
    // goes 30 pixels down.
    SendMouse(*viewport, QEvent::MouseMove, pressed + QPoint(0, 3 * QApplication::startDragDistance()), Qt::NoButton,
              Qt::LeftButton);
    // The release also goes to the tree, as Qt keeps sending mouse events to the widget that took
    // the press. Only its global position tells where the drop lands.
    SendMouse(*viewport, QEvent::MouseButtonRelease, View().mapToGlobal(viewPoint), Qt::LeftButton, Qt::NoButton);
}

void PanelJourney::RightClick(QPoint viewPoint)
{
    QTest::mouseClick(&View(), Qt::RightButton, Qt::NoModifier, viewPoint);
    journey_.Settle();
}

void PanelJourney::ClickOk()
{
    QPushButton& ok = View().StandardButton(CStandardButtons::kOk);
    QTest::mouseClick(&ok, Qt::LeftButton, Qt::NoModifier, ok.rect().center());
    journey_.Settle();
}

QImage PanelJourney::Shown(const ButtonRect& rect)
{
    // Pending paints must reach the screen before it is grabbed. The grab counts from the window's
    // corner, hence the mapping. Right and bottom are exclusive, and the shared RGB32 format lets
    // the picture be compared with one from Drawn.
    journey_.Settle();
    QWidget& window = *View().window();
    const QPoint corner = View().mapTo(&window, QPoint(rect.left, rect.top));
    return window.screen()
        ->grabWindow(window.winId(), corner.x(), corner.y(), rect.right - rect.left, rect.bottom - rect.top)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage PanelJourney::Drawn(const ButtonRect& rect)
{
    return View()
        .grab(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void PanelJourney::Pick(bool sources, const std::string& name)
{
    QPoint point;
    QWidget* viewport = ItemOnScreen(sources, name, point);
    ASSERT_NE(viewport, nullptr) << name;
    // Qt delivers a double click as press, release, double click, release; the double click stands
    // in for the second press, so it too holds the left button.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease})
    {
        const bool press = type != QEvent::MouseButtonRelease;
        SendMouse(*viewport, type, point, Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton);
    }
    View().repaint();
}

void PanelJourney::DragFunction(const QStringList& path, QPoint viewPoint)
{
    QTreeWidgetItem* item = journey_.PaneItem(CPaneVisibility::kButtonFunctions, path);
    ASSERT_NE(item, nullptr) << path.join(" > ").toStdString();
    journey_.Drag(CPaneVisibility::kButtonFunctions, item, viewPoint);
    View().repaint();
}

void PanelJourney::AddPanel(const std::string& name, const std::string& model)
{
    // Each model added here gets the KOR panel type, ZEB models included; a DYM panel needs its
    // own type, as in kPanels.
    ASSERT_GE(Document().dataStore.AddDeviceByFields(name, CKorEditor::kPanelType, CKorEditor::kRouterFamily, model),
              1);
    journey_.Settle();
}

// Through the window, as the pointer moves: the widget under the point
// gets the move first.
void PanelJourney::MoveTo(QPoint viewPoint)
{
    QTest::mouseMove(&View(), viewPoint);
    journey_.Settle();
}

std::string PanelJourney::SaveAndRead(const std::string& name)
{
    View().OnCommand(CWorkingView::ID_OK);
    std::string text;
    EXPECT_GE(Document().dataStore.ReadDeviceData(name, text), 0);
    return text;
}

// Empty lines before the first data line are passed over; the next empty
// line ends the section.
std::vector<std::string> PanelJourney::Section(const std::string& text, const std::string& header)
{
    std::vector<std::string> lines;
    size_t start = text.find(header + "\r\n");
    if (start == std::string::npos)
        return lines;
    start += header.size() + 2;
    // With header "[A]", the lines "", "#x", "1", "", "2" give only "1": a comment does not count
    // as data, so the empty line after "1" is the one that ends the section. A last line without a
    // line break is dropped.
    for (size_t end = 0; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    {
        const std::string line = text.substr(start, end - start);
        if (line.empty() && !lines.empty())
            break;
        if (!line.empty() && line.front() == '[')
            break;
        if (!line.empty() && line.front() != '#')
            lines.push_back(line);
    }
    return lines;
}

void PanelJourney::Screenshot(const char* file)
{
    ::Screenshot(journey_.Frame(), file);
}

QPoint PanelJourney::Centre(const ButtonRect& rect)
{
    return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

QPoint PanelJourney::UpperHalf(const ButtonRect& rect)
{
    // A quarter of the height keeps the point clear of the middle: for top 100 and bottom 140 it
    // is at 110, and LowerHalf gives 130.
    return QPoint((rect.left + rect.right) / 2, rect.top + (rect.bottom - rect.top) / 4);
}

QPoint PanelJourney::LowerHalf(const ButtonRect& rect)
{
    return QPoint((rect.left + rect.right) / 2, rect.bottom - (rect.bottom - rect.top) / 4);
}

QPoint PanelJourney::GridCell(Grids::Grid grid, int row, int column)
{
    CGridWidget& widget = *View().Grid(grid);
    // Scrolling comes first, because it moves the cell's rectangle.
    widget.Grid().EnsureVisible(row, column);
    QRect cell;
    widget.Grid().GetCellRect(row, column, cell);
    return widget.viewport()->mapTo(&View(), cell.center());
}

QPoint PanelJourney::StandardButton(int button)
{
    return View().StandardButton(button).geometry().center();
}
