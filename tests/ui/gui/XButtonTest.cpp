/*
 * Exercises XButton as a radio button, push button and check box, then its shading, caption font
 * and text colour. State is changed both by call and by click, and drawing is checked by grabbing
 * the widget into an image.
 */
#include "XButton.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

TEST(XButton, ARadioGroupKeepsOneChecked)
{
    QWidget dialog;
    XButton first(XButton::kRadio, "One", &dialog);
    XButton second(XButton::kRadio, "Two", &dialog);
    XButton third(XButton::kRadio, "Three", &dialog);
    // Shares the parent with the radio buttons, to show that grouping leaves other kinds of button
    // alone.
    QPushButton plain("Plain", &dialog);
    first.SetCheck(true);
    second.click();
    EXPECT_FALSE(first.GetCheck());
    EXPECT_TRUE(second.GetCheck());
    second.click();
    EXPECT_TRUE(second.GetCheck()) << "clicking a checked radio button keeps it checked";
    // Setting the state from code must clear the rest of the group just as a click does.
    third.SetCheck(true);
    EXPECT_FALSE(second.GetCheck());
    EXPECT_FALSE(plain.isChecked()) << "a plain button beside the group is no radio button";
}

TEST(XButton, APushButtonNeverStaysCheckedAndACheckBoxToggles)
{
    XButton push(XButton::kPush, "Push");
    push.SetCheck(true);
    EXPECT_FALSE(push.GetCheck());
    XButton box(XButton::kCheckBox, "Box");
    box.click();
    EXPECT_TRUE(box.GetCheck());
    box.click();
    EXPECT_FALSE(box.GetCheck());
}

TEST(XButton, ShadeCaptionFontAndColour)
{
    XButton button(XButton::kPush, "OK");
    button.resize(80, 24);
    EXPECT_FALSE(button.HasFaces());
    button.SetShade(7, 8, 30, 15, 0x00FF00);
    EXPECT_TRUE(button.HasFaces());
    EXPECT_TRUE(button.SetCaptionFont("Arial Bold", 14, 700, false, false));
    button.SetTextColour(0x0000FF);
    // The setter returns the colour it replaces, so this call reads back the one set on the line
    // before.
    EXPECT_EQ(button.SetTextColour(0x00FF00), 0x0000FFu) << "the previous colour comes back";
    button.show();
    const QImage drawn = button.grab().toImage();
    EXPECT_EQ(drawn.size(), QSize(80, 24));
}

// Dialogs name the caption face by its full name and a weight of 0: the
// name's style word makes the family's bold face.
TEST(XButton, AFullFaceNameSelectsTheStyleOfItsFamily)
{
    XButton button(XButton::kPush, "DONE");
    struct Case
    {
        const char* face;
        int weight;
        const char* family;
        bool bold;
    };
    // Bold comes from either the style word or the weight: "Arial Bold" is bold even at 400, while
    // plain "Arial" needs 700. The family reported is "Arial" in each case.
    for (const Case& c : {Case{"Arial Bold", 0, "Arial", true}, Case{"Arial Bold", 400, "Arial", true},
                          Case{"Arial", 0, "Arial", false}, Case{"Arial", 700, "Arial", true}})
    {
        ASSERT_TRUE(button.SetCaptionFont(c.face, 14, c.weight, false, false));
        EXPECT_EQ(button.CaptionFont().family().toStdString(), c.family) << c.face << " " << c.weight;
        EXPECT_EQ(button.CaptionFont().bold(), c.bold) << c.face << " " << c.weight;
        EXPECT_LT(button.CaptionFont().pixelSize(), 14) << "14 is the height of the character cell";
    }
}

namespace
{

// The columns holding dark caption pixels, from the first to the last.
int CaptionInkWidth(const QString& caption)
{
    XButton button(XButton::kPush, caption);
    button.resize(90, 24);
    button.SetShade(7, 8, 30, 15, 0x8E8E38);
    const QImage drawn = button.grab().toImage();
    // Both bounds start outside the image so that the first dark pixel sets them. With no dark
    // pixel, a 90 pixel wide image would give -90 rather than a width.
    int first = drawn.width();
    int last = -1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qGray(drawn.pixel(x, y)) < 80)
            {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return last - first + 1;
}

} // namespace

// "&Save" underlines the S as the shortcut, as a plain button's caption
// does, instead of showing the ampersand.
TEST(XButton, AnAmpersandMarksTheShortcutLetter)
{
    // A drawn ampersand would widen the caption by a whole character, whereas an underline stays
    // beneath its letter. One pixel of difference is tolerated.
    EXPECT_LE(std::abs(CaptionInkWidth("&Save") - CaptionInkWidth("Save")), 1);
}
