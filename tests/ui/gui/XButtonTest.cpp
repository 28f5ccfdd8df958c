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
    first.SetCheck(true);
    second.click();
    EXPECT_FALSE(first.GetCheck());
    EXPECT_TRUE(second.GetCheck());
    second.click();
    EXPECT_TRUE(second.GetCheck()) << "clicking a checked radio button keeps it checked";
    third.SetCheck(true);
    EXPECT_FALSE(second.GetCheck());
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
    EXPECT_EQ(button.SetTextColour(0x00FF00), 0x0000FFu) << "the previous colour comes back";
    button.show();
    const QImage drawn = button.grab().toImage();
    EXPECT_EQ(drawn.size(), QSize(80, 24));
}
