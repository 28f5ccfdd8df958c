/*
 * Checks which standard buttons a mask shows, where they go and what they say. Create takes the
 * mask, Layout then places the buttons within the given span and returns a rectangle, and the host
 * is told the places through PlaceStandardButton, where SilentHost keeps them for comparison.
 * Captions and colour sets are read back from the buttons themselves, so the text test needs no
 * host, mask or layout.
 */
#include "SilentView.h"
#include "CStandardButtons.h"
#include "IEditorHost.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

using B = CStandardButtons;

TEST(StandardButtonsLayoutTest, MaskZeroHidesEverythingAndTakesNoWidth)
{
    CStandardButtons buttons;
    buttons.Create(0);
    const ButtonRect taken = buttons.Layout(0, 0, 1000);
    EXPECT_EQ(taken.left, taken.right);
    for (int button = 0; button < B::kButtonCount; ++button)
        EXPECT_FALSE(buttons.IsShown(static_cast<B::Button>(button))) << button;
}

struct Placement
{
    B::Button button;
    ButtonRect place;
};

// A host that records where the buttons go.
class SilentHost : public SilentView
{
public:
    void PlaceStandardButton(int button, const ButtonRect& place, bool shown) override
    {
        // A hidden button is recorded as an empty rectangle, so a place kept from an earlier
        // layout cannot pass for a current one.
        placed[button] = shown ? place : ButtonRect{};
    }
    std::map<int, ButtonRect> placed;
};

TEST(StandardButtonsLayoutTest, PanelMaskWithDescriptionBox)
{
    SilentHost host;
    CStandardButtons buttons;
    buttons.SetHost(&host);
    buttons.Create(1455);
    const ButtonRect taken = buttons.Layout(0, 0, 1000);
    EXPECT_EQ((ButtonRect{306, 5, 306, 150}), taken);
    // The right column ends 5 pixels inside the width (1000 - 5 = 995) and the next ones step left
    // over 5-pixel gaps: 935 - 5 = 930, 856 - 5 = 851. On the left, 67 to 93 stays empty for the
    // hidden destination box, so the description still starts at 98.
    const Placement expected[] = {
        {B::kOk, {935, 5, 995, 43}},
        {B::kCancel, {935, 48, 995, 86}},
        {B::kLogicalPhysical, {856, 5, 930, 43}},
        {B::kProgram, {856, 48, 930, 86}},
        {B::kSourceStatus, {763, 5, 851, 43}},
        {B::kDeviceName, {5, 5, 306, 31}},
        {B::kDeviceType, {5, 36, 306, 62}},
        {B::kDescription, {5, 98, 306, 150}},
    };
    for (const Placement& p : expected)
        EXPECT_EQ(p.place, host.placed[p.button]) << p.button;
    for (B::Button hidden :
         {B::kTemplateView, B::kTemplateSelection, B::kTemplateText, B::kDestinationStatus, B::kDefaultDestination})
        EXPECT_FALSE(buttons.IsShown(hidden)) << hidden;
}

TEST(StandardButtonsLayoutTest, DefaultDestinationBoxAnswersHits)
{
    SilentHost host;
    CStandardButtons buttons;
    buttons.SetHost(&host);
    // 1967 is 1455 + 512; the added bit brings in the destination box, which fills the gap from 67
    // to 93 and leaves the returned rectangle unchanged.
    buttons.Create(1967);
    EXPECT_EQ((ButtonRect{306, 5, 306, 150}), buttons.Layout(0, 0, 1000));
    EXPECT_EQ((ButtonRect{5, 67, 306, 93}), host.placed[B::kDefaultDestination]);
    EXPECT_TRUE(buttons.HitDestinationBox(5, 67));
    // The top left corner counts as inside, the bottom edge does not.
    EXPECT_FALSE(buttons.HitDestinationBox(5, 93));

    buttons.Create(1967 & ~B::kShowDescription);
    EXPECT_EQ(93, buttons.Layout(0, 0, 1000).bottom);
}

TEST(StandardButtonsLayoutTest, TemplateButtonsFollowTheTemplateName)
{
    SilentHost host;
    CStandardButtons buttons;
    buttons.SetHost(&host);
    buttons.Create(B::kShowTemplate | B::kShowOk);
    const ButtonRect taken = buttons.Layout(10, 20, 1010);
    EXPECT_EQ((ButtonRect{316, 25, 787, 106}), taken);
    EXPECT_TRUE(buttons.IsShown(B::kTemplateSelection));
    EXPECT_FALSE(buttons.IsShown(B::kTemplateView));
    // No second Layout follows: setting the name must itself show the view button and the text and
    // send the text's place to the host.
    buttons.SetTemplateText("PARENT");
    EXPECT_TRUE(buttons.IsShown(B::kTemplateView));
    EXPECT_TRUE(buttons.IsShown(B::kTemplateText));
    EXPECT_EQ("Template: PARENT", buttons.Caption(B::kTemplateText));
    EXPECT_EQ((ButtonRect{787, 111, 1005, 138}), host.placed[B::kTemplateText]);
}

TEST(StandardButtonsTextTest, BoxesShowTheirTexts)
{
    CStandardButtons buttons;
    buttons.SetDeviceNameText("P1");
    buttons.SetDeviceTypeText("KOR - SD");
    buttons.SetDestinationText("", 1);
    EXPECT_EQ("Device Name: P1", buttons.Caption(B::kDeviceName));
    EXPECT_EQ("Device Type: KOR - SD", buttons.Caption(B::kDeviceType));
    EXPECT_EQ("No Destination", buttons.Caption(B::kDefaultDestination));
    EXPECT_EQ(0, buttons.ColourSet(B::kDefaultDestination));
    buttons.SetDestinationText("MON 1", 0);
    EXPECT_EQ("Default Destination: MON 1", buttons.Caption(B::kDefaultDestination));
    EXPECT_EQ(2, buttons.ColourSet(B::kDefaultDestination));
}

} // namespace
