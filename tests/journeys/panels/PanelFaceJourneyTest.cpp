#include "CGridWidget.h"
#include "CKorEditor.h"
#include "CSampleInstallation.h"
#include "CVarcAppData.h"
#include "CWorkingView.h"
#include "GridInput.h"
#include "PanelJourney.h"

#include <gtest/gtest.h>

// A failure names a picture by its size and a checksum of its pixels.
void PrintTo(const QImage& image, std::ostream* out)
{
    *out << image.width() << "x" << image.height() << " picture, checksum "
         << qHashBits(image.constBits(), static_cast<size_t>(image.sizeInBytes()));
}

namespace
{

enum class Half
{
    upper,
    lower
};

// A key of a panel face that takes a source dropped on it and loses it to
// a right click on the same half. The DYM face has no keys: its source list
// row takes the drop and loses it to the Delete key.
struct FaceKey
{
    const char* name;
    const char* model;
    int key;
    Half half;
    // Whether the journey adds the panel: the KOR and DYM panels come with
    // every panel journey.
    bool added;
};

constexpr int kDymSourceRow = -1;

void PrintTo(const FaceKey& key, std::ostream* out)
{
    *out << key.model << " key " << key.key;
}

const FaceKey kFaceKeys[] = {
    {"ZEB36 1", "ZEB-36", 4, Half::upper, true},      {"ZEB48 1", "ZEB-48", 0, Half::upper, true},
    {"ZEB64 1", "ZEB-64", 0, Half::upper, true},      {"ZEB72 1", "ZEB-72", 5, Half::lower, true},
    {"KORSD16 1", "KOR-SD16", 10, Half::upper, true}, {"KORMX 1", "KOR-MX/16", 1, Half::upper, false},
    {"KOR2 1", "KOR-2", 18, Half::upper, false},      {"DYM 1", "DYM-16160", kDymSourceRow, Half::upper, false},
};

// The face as the window shows it, without a repaint forced by the test:
// every change of a key is on the screen at once, the same picture a full
// paint draws, and OK stores what the face showed. The second editor's tab
// stays open beside the panel's for the whole journey, in one variant.
class PanelFaceJourney : public PanelJourney, public ::testing::WithParamInterface<std::tuple<FaceKey, bool>>
{
protected:
    void SetUp() override
    {
        PanelJourney::SetUp();
        // Drops land where the screen shows the window: the whole face on
        // the offscreen screen.
        View().window()->resize(1000, 800);
        Journey().Settle();
        if (Panel().added)
            AddPanel(Panel().name, Panel().model);
    }

    const FaceKey& Panel() const { return std::get<0>(GetParam()); }
    bool SecondEditorOpen() const { return std::get<1>(GetParam()); }

    // Opens the panel from the overview; in the variant the second editor
    // opens after it and the panel's tab is chosen again.
    void OpenPanel()
    {
        Journey().ChooseTab("System");
        Open<CKorEditor>(Panel().name);
        if (SecondEditorOpen())
        {
            Journey().ChooseTab("System");
            Open<CKorEditor>(CSampleInstallation::kKorPanel);
            Journey().ChooseTab(Panel().name);
        }
        // A tab change redraws the whole view at the frame's next tick; the
        // key actions come after it, or that redraw would hide a key they
        // left unpainted.
        ASSERT_TRUE(Journey().Settle([] { return !TheAppData().redrawPending; }));
    }

    ButtonRect KeyRect()
    {
        if (Panel().key != kDymSourceRow)
            return dynamic_cast<CKorEditor&>(*View().CurrentEditor()).keyList.GetButtonRect(Panel().key);
        // The row across the grid as far as it shows it.
        CGridWidget& grid = *View().Grid(Grids::kDymSources);
        QRect cell;
        grid.Grid().GetCellRect(1, 0, cell);
        cell.setRight(grid.viewport()->width() - 1);
        const QRect row = QRect(grid.viewport()->mapTo(&View(), cell.topLeft()), cell.size());
        return {row.left(), row.top(), row.right() + 1, row.bottom() + 1};
    }

    QPoint PointOnKey()
    {
        ButtonRect rect = KeyRect();
        // The DYM row is taken where its entry number shows.
        rect.right = Panel().key == kDymSourceRow ? rect.left + (rect.bottom - rect.top) : rect.right;
        return Panel().half == Half::upper ? UpperHalf(rect) : LowerHalf(rect);
    }

    void Clear()
    {
        if (Panel().key != kDymSourceRow)
        {
            RightClick(PointOnKey());
            return;
        }
        // The name's cell is chosen and emptied; then another row is chosen,
        // so that the row shows as it does when the panel opens.
        CGridWidget& grid = *View().Grid(Grids::kDymSources);
        QRect name;
        grid.Grid().GetCellRect(1, 1, name);
        const QPoint onName(name.left() + 4, name.center().y());
        GridInput::Click(*grid.viewport(), onName);
        GridInput::Key(grid, Qt::Key_Delete);
        GridInput::Click(*grid.viewport(), onName + QPoint(0, 2 * name.height()));
        Journey().Settle();
    }

    // The key's picture after OK and a new opening of the panel.
    QImage StoredPicture()
    {
        ClickOk();
        OpenPanel();
        return Shown(KeyRect());
    }
};

TEST_P(PanelFaceJourney, TheFaceShowsADroppedAndAClearedKeyAtOnceAndOkStoresWhatItShowed)
{
    OpenPanel();
    const ButtonRect rect = KeyRect();
    const QImage empty = Shown(rect);

    Drop(kSources, "CAM    1", PointOnKey());
    const QImage dropped = Shown(rect);

    EXPECT_NE(dropped, empty) << "the drop left the key's picture as it was";
    EXPECT_EQ(dropped, Drawn(rect)) << "the screen shows the key as it was before the drop";
    EXPECT_EQ(StoredPicture(), dropped) << "OK stored another key than the face showed";

    Clear();
    const QImage cleared = Shown(rect);

    EXPECT_NE(cleared, dropped) << "the face still shows the device the key lost";
    EXPECT_EQ(cleared, Drawn(rect)) << "the screen shows the key as it was before the clear";
    EXPECT_EQ(StoredPicture(), cleared) << "OK stored another key than the face showed";
}

INSTANTIATE_TEST_SUITE_P(Faces, PanelFaceJourney, ::testing::Combine(::testing::ValuesIn(kFaceKeys), ::testing::Bool()),
                         [](const auto& info)
                         {
                             std::string name = std::get<0>(info.param).model;
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name + (std::get<1>(info.param) ? "WithASecondEditor" : "Alone");
                         });

} // namespace
