#include "CJR4EditDlg.h"
#include "CJR4Editor.h"
#include "CMainFrame.h"
#include "CMultiTree.h"
#include "CSalvoBuffer.h"
#include "CSalvoEditDlg.h"
#include "CSampleInstallation.h"
#include "CVarcDoc.h"
#include "CDevice.h"
#include "CWorkingView.h"
#include "DialogProbe.h"
#include "EditorJourney.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using Rows = std::vector<std::vector<std::string>>;

constexpr int kVideo = 1;
constexpr int kAllLevels = 0b111;

// The mouse as the system moves it: events go to the window under the
// pointer, which hands them to the widget there, so whatever lies on top of
// a control gets them instead.
QPoint InWindow(QWidget& widget, QPoint point)
{
    return widget.mapTo(widget.window(), point);
}

void Click(QWidget& widget, QPoint point, Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    QTest::mouseClick(widget.window()->windowHandle(), Qt::LeftButton, keys, InWindow(widget, point));
}

void Click(QWidget& widget)
{
    Click(widget, widget.rect().center());
}

void DoubleClick(QWidget& widget, QPoint point)
{
    QTest::mouseDClick(widget.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, InWindow(widget, point));
}

// Presses at one point, moves in steps and lets go over the other point of
// the same window.
void Drag(QWidget& from, QPoint start, QWidget& to, QPoint end)
{
    QWindow* window = from.window()->windowHandle();
    const QPoint begin = InWindow(from, start);
    const QPoint finish = InWindow(to, end);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, begin);
    QTest::mouseMove(window, begin + QPoint(QApplication::startDragDistance() * 2, 0));
    QTest::mouseMove(window, (begin + finish) / 2);
    QTest::mouseMove(window, finish);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, finish);
}

// Presses at one point, moves over the other and, after looking there,
// goes back and lets go where it started.
void DragOverAndBack(QWidget& from, QPoint start, QWidget& over, QPoint point, const std::function<void()>& look)
{
    QWindow* window = from.window()->windowHandle();
    const QPoint begin = InWindow(from, start);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, begin);
    QTest::mouseMove(window, begin + QPoint(QApplication::startDragDistance() * 2, 0));
    QTest::mouseMove(window, InWindow(over, point));
    look();
    QTest::mouseMove(window, begin);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, begin);
}

// The salvo editor as the user sees it.
class SalvoDialog
{
public:
    explicit SalvoDialog(DialogProbe& probe) : probe_(probe) {}

    CMultiTree& Tree(int id) const { return *probe_.Find<CMultiTree>(id); }
    QTableWidget& Takes() const { return *probe_.Find<QTableWidget>(CSalvoEditDlg::kTakeList); }

    // The middle of the item's name, where the user points at it.
    QPoint ItemPoint(int tree, const std::string& name) const
    {
        return Tree(tree).LabelRect(Item(tree, name)).center();
    }
    void ClickDevice(int tree, const std::string& name, Qt::KeyboardModifiers keys = Qt::NoModifier) const
    {
        Click(*Tree(tree).viewport(), ItemPoint(tree, name), keys);
    }
    void DoubleClickDevice(int tree, const std::string& name) const
    {
        DoubleClick(*Tree(tree).viewport(), ItemPoint(tree, name));
    }
    // Drags the tree's selection, taking it at the named item, onto the take list's point.
    void DragDevices(int tree, const std::string& name, QPoint onTakes) const
    {
        Drag(*Tree(tree).viewport(), ItemPoint(tree, name), *Takes().viewport(), onTakes);
    }
    // Whether the row is drawn as the place where the names would go.
    bool MarkedAsDropPlace(int row) const
    {
        const QTableWidgetItem* item = Takes().item(row, 1);
        return item != nullptr && item->background().color() == Takes().palette().color(QPalette::Highlight);
    }
    // Drags the tree's item over the row, looks, and lets go back over the tree.
    bool DropPlaceShownOverRow(int tree, const std::string& name, int row) const
    {
        bool marked = false;
        DragOverAndBack(*Tree(tree).viewport(), ItemPoint(tree, name), *Takes().viewport(), RowPoint(row),
                        [&] { marked = MarkedAsDropPlace(row); });
        return marked;
    }
    QPoint RowPoint(int row) const { return Takes().visualItemRect(Takes().item(row, 1)).center(); }
    QPoint BelowTheRows() const { return Takes().viewport()->rect().center() + QPoint(0, 40); }
    void ClickRow(int row, Qt::KeyboardModifiers keys = Qt::NoModifier) const
    {
        Click(*Takes().viewport(), RowPoint(row), keys);
    }

    // Ticks or unticks the level's box in "Select Levels:".
    void TickLevel(const QString& level, bool ticked) const
    {
        auto& list = *probe_.Find<QListWidget>(CSalvoEditDlg::kSelectLevels);
        QListWidgetItem* item = list.findItems(level, Qt::MatchExactly).value(0);
        ASSERT_NE(item, nullptr) << level.toStdString();
        if ((item->checkState() == Qt::Checked) == ticked)
            return;
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.rect = list.visualItemRect(item);
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        const QRect box = list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list);
        Click(*list.viewport(), box.center());
        EXPECT_EQ(item->checkState() == Qt::Checked, ticked) << level.toStdString();
    }

    // Opens the salvo drop-down and clicks the salvo in its list.
    void ChooseSalvo(int salvo) const
    {
        auto& combo = *probe_.Find<QComboBox>(CSalvoEditDlg::kSalvo);
        Click(combo);
        ASSERT_TRUE(PumpUntilShown(*combo.view()));
        const QRect item = combo.view()->visualRect(combo.model()->index(salvo, 0));
        Click(*combo.view()->viewport(), item.center());
        EXPECT_EQ(combo.currentIndex(), salvo);
    }

    void ClickButton(int id) const { Click(*probe_.Find<QPushButton>(id)); }

    // Destination, source and level text of each row.
    Rows Shown() const
    {
        Rows rows;
        for (int row = 0; row < Takes().rowCount(); ++row)
            rows.push_back({Text(row, 0), Text(row, 1), Text(row, 2), Text(row, 3)});
        return rows;
    }

private:
    QTreeWidgetItem* Item(int tree, const std::string& name) const
    {
        QTreeWidgetItem* root = Tree(tree).topLevelItem(0);
        for (int child = 0; child < root->childCount(); ++child)
            if (root->child(child)->text(0).toStdString() == name)
                return root->child(child);
        ADD_FAILURE() << "no device " << name;
        return root;
    }
    std::string Text(int row, int column) const
    {
        const QTableWidgetItem* item = Takes().item(row, column);
        return item == nullptr ? std::string() : item->text().toStdString();
    }
    static bool PumpUntilShown(QWidget& widget);

    DialogProbe& probe_;
};

bool SalvoDialog::PumpUntilShown(QWidget& widget)
{
    return QTest::qWaitFor([&widget] { return widget.isVisible(); }, 2000);
}

const Rows kFirstSalvo = {{"Salvo # 0", "MIC    1", "CAM    1", "Customized"}};
const Rows kSecondSalvo = {{"Salvo # 1", "MIC    1", "CAM    2", "All"}, {"Salvo # 1", "VTR    2", "VTR    1", "All"}};

class SalvoJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
        journey.Frame().resize(1280, 900);
    }

    // Double-clicks the controller's icon in the system overview.
    void OpenController()
    {
        journey.ChooseTab("System");
        DeviceRect icon;
        ASSERT_TRUE(journey.OverviewShows(CSampleInstallation::kController));
        ASSERT_TRUE(journey.Document().dataStore.GetDeviceRect(CSampleInstallation::kController, icon));
        DoubleClick(journey.View(), QPoint((icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2));
        journey.Settle();
        ASSERT_NE(ShownController(), nullptr) << "the controller's configuration shows";
    }

    CJR4EditDlg* ShownController()
    {
        for (QDialog* dialog : journey.View().findChildren<QDialog*>())
            if (dialog->isVisible() && dynamic_cast<CJR4EditDlg*>(dialog) != nullptr)
                return dynamic_cast<CJR4EditDlg*>(dialog);
        return nullptr;
    }

    // Clicks "Salvos" in the controller's configuration and works in the
    // salvo editor it opens.
    void InSalvoEditor(const std::function<void(SalvoDialog&)>& work)
    {
        bool opened = false;
        DialogProbe::WhenModalShown(
            [&](DialogProbe& modal)
            {
                opened = dynamic_cast<CSalvoEditDlg*>(&modal.Dialog()) != nullptr;
                SalvoDialog salvos(modal);
                if (opened)
                    work(salvos);
                if (modal.Dialog().isVisible())
                    salvos.ClickButton(IDCANCEL);
            });
        Click(*DialogProbe(*ShownController()).Find<QPushButton>(CJR4EditDlg::kSalvos));
        journey.Settle();
        EXPECT_TRUE(opened) << "Salvos opens the salvo editor" << journey.MessageTexts();
    }

    // What the salvo editor lists for salvo 0 and for salvo 1.
    std::pair<Rows, Rows> ListedSalvos()
    {
        Rows first;
        Rows second;
        InSalvoEditor(
            [&](SalvoDialog& salvos)
            {
                first = salvos.Shown();
                salvos.ChooseSalvo(1);
                second = salvos.Shown();
            });
        return {first, second};
    }

    static void ExpectStoredTakes(const CJR4Editor& model)
    {
        const CSalvoBuffer& salvos = model.SalvoBuffers();
        EXPECT_EQ(salvos.Step(0, 0).source, 0) << "CAM 1";
        EXPECT_EQ(salvos.Step(0, 0).destination, 0) << "MIC 1";
        EXPECT_EQ(salvos.Step(0, 0).levelMask, kVideo);
        EXPECT_EQ(salvos.Step(0, 1).destination, -1);
        EXPECT_EQ(salvos.Step(1, 0).source, 1) << "CAM 2";
        EXPECT_EQ(salvos.Step(1, 0).destination, 0) << "MIC 1";
        EXPECT_EQ(salvos.Step(1, 1).source, 5) << "VTR 1";
        EXPECT_EQ(salvos.Step(1, 1).destination, 2) << "VTR 2";
        EXPECT_EQ(salvos.Step(1, 1).levelMask, kAllLevels);
    }

    EditorJourney journey;
};

// Salvo 0 by double-clicks on VIDEO only: the destination, a click on its
// row, the source. Saved before the salvo is changed.
void MakeTheFirstSalvoByDoubleClicks(SalvoDialog& salvos)
{
    salvos.TickLevel("AUDIO L", false);
    salvos.TickLevel("AUDIO R", false);
    salvos.DoubleClickDevice(CSalvoEditDlg::kDestinationTree, "MIC    1");
    EXPECT_TRUE(salvos.DropPlaceShownOverRow(CSalvoEditDlg::kSourceTree, "CAM    1", 0));
    EXPECT_FALSE(salvos.MarkedAsDropPlace(0)) << "a drag let go elsewhere leaves no mark";
    salvos.ClickRow(0);
    salvos.DoubleClickDevice(CSalvoEditDlg::kSourceTree, "CAM    1");
    EXPECT_EQ(salvos.Shown(), kFirstSalvo);
    salvos.ClickButton(CSalvoEditDlg::kSave);
}

// Salvo 1 on every level: two destinations dragged below the rows, then,
// with both rows selected, two sources dragged onto them.
void MakeTheSecondSalvoByDragging(SalvoDialog& salvos)
{
    salvos.ChooseSalvo(1);
    salvos.TickLevel("AUDIO L", true);
    salvos.TickLevel("AUDIO R", true);
    salvos.ClickDevice(CSalvoEditDlg::kDestinationTree, "MIC    1");
    salvos.ClickDevice(CSalvoEditDlg::kDestinationTree, "VTR    2", Qt::ControlModifier);
    salvos.DragDevices(CSalvoEditDlg::kDestinationTree, "VTR    2", salvos.BelowTheRows());
    ASSERT_EQ(salvos.Takes().rowCount(), 2) << "two destination rows";
    salvos.ClickRow(0);
    salvos.ClickRow(1, Qt::ShiftModifier);
    salvos.ClickDevice(CSalvoEditDlg::kSourceTree, "CAM    2");
    salvos.ClickDevice(CSalvoEditDlg::kSourceTree, "VTR    1", Qt::ShiftModifier);
    salvos.DragDevices(CSalvoEditDlg::kSourceTree, "CAM    2", salvos.RowPoint(1));
    EXPECT_EQ(salvos.Shown(), kSecondSalvo);
    salvos.ClickButton(CSalvoEditDlg::kSave);
    salvos.ClickButton(IDOK);
}

} // namespace

// The user makes two salvos in the controller's salvo editor with the
// mouse only; they are there when the editor opens again, after the
// installation is saved, and after the program starts again on it.
TEST_F(SalvoJourney, TwoSalvosMadeWithTheMouseAreKeptThroughSaveAndRestart)
{
    ASSERT_NO_FATAL_FAILURE(OpenController());
    InSalvoEditor(
        [](SalvoDialog& salvos)
        {
            MakeTheFirstSalvoByDoubleClicks(salvos);
            MakeTheSecondSalvoByDragging(salvos);
        });
    EXPECT_EQ(ListedSalvos(), std::make_pair(kFirstSalvo, kSecondSalvo)) << "the editor opened again";

    Click(*journey.ViewButton("Save"));
    journey.ChooseTab("System");
    journey.Press(QKeySequence("Ctrl+S"));
    ASSERT_FALSE(journey.Document().IsModified()) << journey.MessageTexts();
    CJR4Editor stored;
    ASSERT_EQ(stored.LoadByName(CSampleInstallation::kController), 1);
    ExpectStoredTakes(stored);

    ASSERT_TRUE(journey.Restart());
    journey.Frame().resize(1280, 900);
    ASSERT_NO_FATAL_FAILURE(OpenController());
    EXPECT_EQ(ListedSalvos(), std::make_pair(kFirstSalvo, kSecondSalvo)) << "after a restart";
}

// Double-clicks alone build takes: each source goes to the take that the
// destination double-clicked just before it made, without a click on it.
TEST_F(SalvoJourney, ASourceDoubleClickedAfterADestinationFillsItsTake)
{
    ASSERT_NO_FATAL_FAILURE(OpenController());
    InSalvoEditor(
        [](SalvoDialog& salvos)
        {
            salvos.DoubleClickDevice(CSalvoEditDlg::kDestinationTree, "MIC    1");
            salvos.DoubleClickDevice(CSalvoEditDlg::kSourceTree, "CAM    1");
            salvos.DoubleClickDevice(CSalvoEditDlg::kDestinationTree, "VTR    2");
            salvos.DoubleClickDevice(CSalvoEditDlg::kSourceTree, "VTR    1");
            EXPECT_EQ(salvos.Shown(), (Rows{{"Salvo # 0", "MIC    1", "CAM    1", "All"},
                                            {"Salvo # 0", "VTR    2", "VTR    1", "All"}}));

            // A click on a take still sends the next source there.
            salvos.ClickRow(0);
            salvos.DoubleClickDevice(CSalvoEditDlg::kSourceTree, "CAM    2");
            EXPECT_EQ(salvos.Shown()[0][2], "CAM    2");
            EXPECT_EQ(salvos.Shown()[1][2], "VTR    1");
        });
}
