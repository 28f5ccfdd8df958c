/*
 * Draws the faces of several panel editors into images in memory and checks chosen pixels and key
 * widths. Each test opens an editor on the small installation, assigns a few keys, lets the editor
 * paint itself and ends the painter before it reads or saves the image. The DYM test also draws
 * the editor's lists, each through a grid of its own, at the places the editor gives them.
 */
#include "CDymEditor.h"
#include "CDymList.h"
#include "CGridCtrl.h"
#include "CKor2Editor.h"
#include "CKor32Editor.h"
#include "CKor64Editor.h"
#include "CKorMXEditor.h"
#include "DymListGrid.h"
#include "FakeEditorStore.h"
#include "../KorModelFixture.h"
#include "ScriptedMessageBoxResponder.h"
#include "SilentView.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

constexpr int kWidth = 1000;
constexpr int kHeight = 420;

// Saves the picture when VARC_SCREENSHOT_DIR names a folder.
void Save(const QImage& image, const char* file)
{
    // Without the variable nothing is written, and the checks of the tests run all the same.
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QStringLiteral("%1/%2").arg(folder, file));
}

QImage Canvas()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // A new QImage has undefined contents, so it is filled before anything is drawn or compared.
    image.fill(QColor(128, 128, 128));
    return image;
}

// Gives the colour three pixels inside the top left corner, with red in the lowest byte and blue
// in the third. A light red of red 255, green 200 and blue 200 therefore reads 0xC8C8FF, not
// 0xFFC8C8.
uint32_t Pixel(const QImage& image, ButtonRect rect)
{
    const QRgb rgb = image.pixel(rect.left + 3, rect.top + 3);
    return static_cast<uint32_t>(qBlue(rgb) << 16 | qGreen(rgb) << 8 | qRed(rgb));
}

// A view that gives each DYM list's grid the width of its columns, as the
// working view does; the picture's grids draw no scroll bars.
class ListMeasuringView : public SilentView
{
public:
    int DymListWidth(int, const CDymList& entries) const override { return DymListGrid::Width(entries, CGridCtrl()); }
};

// The store, the responder and the installation belong to the fixture and so outlive the editor,
// which is local to the test body and is given the installation's model by address.
class KorFaceScreenshot : public ::testing::Test
{
protected:
    template <class Editor>
    void Open(Editor& editor, const std::string& name, const std::string& model)
    {
        store.Catalogue(name, FakeEditorStore::Record{model, 4, 1});
        editor.OpenDeviceWithModel(name, CVarcEditor::kReadStoredEntry, false, &installation.model);
    }

    FakeEditorStore store;
    ScriptedMessageBoxResponder messages;
    KorModelFixture installation;
};

} // namespace

TEST_F(KorFaceScreenshot, Kor32KeysInTheirColours)
{
    CKor32Editor editor;
    Open(editor, "K32", "KOR-32");
    editor.keyList.SetExtraText(3, 1, "CAM   01");
    editor.keyList.SetExtraText(22, 1, "VTR   01");
    QImage image = Canvas();
    QPainter painter(&image);
    editor.DrawPanel(painter, QRect(0, 0, kWidth, kHeight));
    painter.end();
    EXPECT_EQ(Pixel(image, editor.keyList.GetButtonRect(0)), 0x808080u);
    EXPECT_EQ(Pixel(image, editor.keyList.GetButtonRect(21)), 0xC8C8FFu);
    // Blue 230 with green and red 190: a light blue.
    EXPECT_EQ(Pixel(image, editor.keyList.GetButtonRect(18)), 0xE6BEBEu);
    EXPECT_EQ(editor.keyList.GetButtonRect(18).right - editor.keyList.GetButtonRect(18).left, 100);
    Save(image, "kor32-face.png");
}

TEST_F(KorFaceScreenshot, Kor64ShowsBothSourcesOfAKey)
{
    CKor64Editor editor;
    Open(editor, "K64", "KOR-64/8");
    // Key 3 gets both of its assignments and key 21 just the first, so the picture holds a key of
    // either kind.
    editor.keyList.SetAssignment1(3, 1);
    editor.keyList.SetAssignment2(3, 3);
    editor.keyList.SetAssignment1(21, 1);
    QImage image = Canvas();
    QPainter painter(&image);
    editor.DrawPanel(painter, QRect(0, 0, kWidth, kHeight));
    painter.end();
    EXPECT_EQ(Pixel(image, editor.keyList.GetButtonRect(5)), 0xFFFFFFu);
    Save(image, "kor64-face.png");
}

TEST_F(KorFaceScreenshot, KorMxBodyDisplayAndNumberKeys)
{
    CKorMXEditor editor;
    Open(editor, "MX", "KOR-MX/16");
    editor.keyList.SetButtonText(1, 2, "CAM");
    editor.keyList.SetButtonText(1, 3, "MON");
    QImage image = Canvas();
    QPainter painter(&image);
    editor.DrawPanel(painter, QRect(0, 0, kWidth, kHeight));
    painter.end();
    EXPECT_EQ(Pixel(image, editor.keyList.GetButtonRect(27)), 0xC8C8FFu);
    // Green 255 with red and blue 200, a light green that sets this key apart from the light red
    // one before it.
    EXPECT_EQ(Pixel(image, editor.keyList.GetButtonRect(28)), 0xC8FFC8u);
    Save(image, "kormx-face.png");
}

TEST_F(KorFaceScreenshot, Kor2KeypadAndDestKey)
{
    CKor2Editor editor;
    Open(editor, "K2", "KOR-2");
    editor.keyList.SetButtonText(7, 2, "CAM");
    editor.keyList.SetExtraText(1, 1, "MON   01");
    editor.keyList.SetExtraText(18, 1, "SAT    1");
    QImage image = Canvas();
    QPainter painter(&image);
    editor.DrawPanel(painter, QRect(0, 0, kWidth, kHeight));
    painter.end();
    EXPECT_EQ(Pixel(image, editor.keyList.GetButtonRect(0)), 0x404040u);
    EXPECT_EQ(editor.keyList.GetButtonRect(0).right - editor.keyList.GetButtonRect(0).left, 100);
    Save(image, "kor2-face.png");
}

TEST_F(KorFaceScreenshot, Dym16160PicturesPasscodeAndLists)
{
    CDymEditor editor;
    Open(editor, "DYM 1", "DYM-16160");
    editor.List(CDymEditor::kSources).SetRow(1, "CAM   01", "C 01");
    editor.List(CDymEditor::kSourceGroups).SetRow(1, "CAM", "C");
    ListMeasuringView view;
    editor.SetWorkingView(&view);
    QImage image(1500, 600, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    QPainter painter(&image);
    editor.DrawPanel(painter, QRect(0, 0, 1500, 600));
    // The cast needs the list ids to run from 0 without gaps up to the count.
    for (int id = 0; id < CDymEditor::kListCount; ++id)
    {
        const auto list = static_cast<CDymEditor::ListId>(id);
        const ButtonRect rect = editor.ListRect(list);
        CGridCtrl grid;
        // The grid is filled before it is measured and sized. A list wider than its rectangle
        // fails the check, and the message names it by its first column header.
        DymListGrid::Show(editor.List(list), grid);
        EXPECT_LE(DymListGrid::Width(editor.List(list), grid), rect.right - rect.left) << editor.List(list).Header(0);
        grid.OnSize(QSize(rect.right - rect.left, rect.bottom - rect.top));
        // The grid draws from its own origin, so the painter is moved to the list's corner and
        // clipped to its size. Restoring it keeps the shifts of successive lists from adding up.
        painter.save();
        painter.translate(rect.left, rect.top);
        painter.setClipRect(0, 0, rect.right - rect.left, rect.bottom - rect.top);
        grid.OnDraw(painter, QRect(0, 0, rect.right - rect.left, rect.bottom - rect.top));
        painter.restore();
    }
    painter.end();
    // The view is declared after the editor and so is destroyed first; detaching it leaves the
    // editor no pointer to a dead view.
    editor.SetWorkingView(nullptr);
    Save(image, "dym16160-face.png");
}
