#include "CDialog.h"

#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <string>

namespace
{

constexpr int kName = 1101;

// Texts wider than their rectangles in the font they are drawn in: one with
// its row to itself, one on one line before a field, one at the dialog's
// right edge and one in a narrow frame.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "A text that needs far more room", {5, 5, 40, 8}},
    {ControlKind::Static, IDC_STATIC, "Name of the device:", {5, 20, 40, 8}, ControlStyle::kCenterVertical},
    {ControlKind::Edit, kName, "", {50, 18, 60, 12}},
    {ControlKind::Static, IDC_STATIC, "Runs to the right edge", {150, 35, 20, 8}},
    {ControlKind::GroupBox, IDC_STATIC, "", {5, 50, 60, 40}},
    {ControlKind::Static, IDC_STATIC, "Inside a narrow frame too", {10, 60, 30, 8}},
};
constexpr DialogTemplate kTemplate{"Texts", 180, 100, kControls};

class TextsDialog : public CDialog
{
public:
    TextsDialog() : CDialog(0) { Build(kTemplate); }
};

QLabel* Text(const QWidget& dialog, const QString& text)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == text)
            return label;
    return nullptr;
}

// What the text's rectangle meets or touches beside it, or passes.
std::string Collision(const QLabel& text)
{
    const QWidget& dialog = *text.parentWidget();
    if (!dialog.rect().contains(text.geometry()))
        return "passes the dialog's edge";
    for (const QWidget* other : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    {
        const bool frame = qobject_cast<const QGroupBox*>(other) != nullptr;
        if (other == &text)
            continue;
        if (frame && other->geometry().contains(text.geometry()) && text.geometry().right() < other->geometry().right())
            continue;
        if (other->geometry().intersects(text.geometry().adjusted(-1, 0, 1, 0)))
            return std::string("meets ") + other->metaObject()->className();
    }
    return std::string();
}

} // namespace

TEST(TextRoom, TextsTakeTheFreeRoomBesideThemAndNoMore)
{
    TextsDialog dialog;
    for (QLabel* text : dialog.findChildren<QLabel*>())
        EXPECT_EQ(Collision(*text), "") << text->text().toStdString();
    const QLabel& alone = *Text(dialog, "A text that needs far more room");
    EXPECT_GE(alone.width(), alone.fontMetrics().horizontalAdvance(alone.text()));
    EXPECT_GE(alone.height(), alone.fontMetrics().height());
    EXPECT_FALSE(alone.wordWrap());
    // Up to the field, but not to its frame.
    const QLabel& beforeField = *Text(dialog, "Name of the device:");
    EXPECT_GT(beforeField.geometry().right(), DialogUnits::X(45));
}
