/*
 * Checks the product picture dialog against a temporary picture folder: model and folder are set
 * before Create, which works out the caption and loads the picture or reports that there is none.
 */
#include "CProductViewDlg.h"
#include "DialogProbe.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"

#include <QApplication>
#include <QImage>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace
{

void SavePicture(const TestTempDir& folder, const std::string& name)
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(QString::fromStdString(folder.File(name)));
}

} // namespace

TEST(CProductViewDlg, ShowsTheModelsPictureUnderTheAdjustedCaption)
{
    TestTempDir folder;
    SavePicture(folder, "JR-4.png");
    CProductViewDlg dialog;
    // JR4-TOV3 is turned into JR-4, which serves as the caption and as the name of the picture
    // file.
    dialog.model = "JR4-TOV3";
    dialog.picturesFolder = folder.Path().string();
    dialog.Create();
    EXPECT_EQ(dialog.windowTitle(), "JR-4");
    ASSERT_NE(dialog.Picture(), nullptr);
    EXPECT_TRUE(dialog.ShowsPicture());
    const double fitted = dialog.Picture()->Zoom();
    // A wheel notch is 120 units, so 360 makes three notches, and those add 10 to the zoom.
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 360), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&dialog, &wheel);
    EXPECT_DOUBLE_EQ(dialog.Picture()->Zoom(), fitted + 10) << "three notches zoom one step";
}

TEST(CProductViewDlg, AModelWithoutAPictureSaysSo)
{
    TestTempDir folder;
    ScriptedMessageBoxResponder messages;
    CProductViewDlg dialog;
    // The slash becomes a dash in the dialog's own model too, not just in the message.
    dialog.model = "KOR-64/8";
    dialog.picturesFolder = folder.Path().string();
    dialog.Create();
    EXPECT_EQ(dialog.windowTitle(), "Product View");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Sorry, no Image exists for this MODEL -> KOR-64-8"});
    EXPECT_EQ(dialog.model, "KOR-64-8");
    EXPECT_FALSE(dialog.ShowsPicture());
}
