#include "CWorkingView.h"
#include "CZeb32Editor.h"
#include "CZebKeyPictureEditor.h"
#include "PanelJourney.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kKeypadGroup = 6;

struct KeypadKey
{
    const char* name;
    const char* model;
    int index;
    // A keypad key whose unit a panel function takes first, for a panel
    // whose keypad uses every unit; -1 none.
    int freedKey;
    const char* unit;
    bool sources;
    const char* device;
};

void PrintTo(const KeypadKey& key, std::ostream* out)
{
    *out << key.model << " key " << key.index;
}

// Keys whose group the panel's text does not hold: every keypad key of the
// ZEB-36, ZEB-72, ZEB-64 and ZEB-48, and key 0 of the ZEB-MX and ZEB-SX
// keypads. The key becomes a keypad key by a keypad function dropped from
// the Button Functions pane.
const KeypadKey kKeysWithoutGroup[] = {
    {"ZEB36 1", "ZEB-36", 5, -1, "1", true, "CAM    1"}, {"ZEB72 1", "ZEB-72", 5, -1, "1", true, "CAM    1"},
    {"ZEB64 1", "ZEB-64", 5, -1, "1", true, "CAM    1"}, {"ZEB48 1", "ZEB-48", 5, -1, "1", false, "VTR    2"},
    {"ZEBMX 1", "ZEB-MX", 0, 33, "0", true, "CAM    1"}, {"ZEBSX 1", "ZEB-SX", 0, 33, "0", false, "VTR    2"},
};

class ZebKeypadJourney : public PanelJourney, public ::testing::WithParamInterface<KeypadKey>
{
protected:
    void SetUp() override
    {
        PanelJourney::SetUp();
        // Drops land where the screen shows the window: the whole face on
        // the offscreen screen.
        View().window()->resize(800, 800);
        AddPanel(GetParam().name, GetParam().model);
    }
};

// A device dropped on such a key is refused with a message, as every other
// keypad refusal is, instead of being ignored without a word; the key and
// the stored text stay without it.
TEST_P(ZebKeypadJourney, ADeviceDroppedOnAKeypadKeyWithoutAGroupIsRefusedWithAMessage)
{
    const KeypadKey& key = GetParam();
    auto& panel = Open<CZebKeyPictureEditor>(key.name);
    const QPoint onKey = Centre(panel.keyList.GetButtonRect(key.index));
    if (key.freedKey != -1)
        DragFunction({"Button Functions", "Panel Functions", "Take"},
                     Centre(panel.keyList.GetButtonRect(key.freedKey)));
    DragFunction({"Button Functions", "Keypad", key.unit}, onKey);
    ASSERT_EQ(panel.keyList.GetFunctionGroup(key.index), kKeypadGroup);
    const size_t shown = Messages().size();

    Drag(key.sources, key.device, onKey);

    ASSERT_EQ(Messages().size(), shown + 1) << "no word after the drop";
    EXPECT_EQ(Messages().back(), std::string(key.device) +
                                     " is not put on the keypad key: the panel text names no group for this key, "
                                     "and a keypad key carries only such a group.\n");
    EXPECT_EQ(panel.keyList.GetButtonText(key.index, key.sources ? 1 : 2), "");
}

INSTANTIATE_TEST_SUITE_P(Models, ZebKeypadJourney, ::testing::ValuesIn(kKeysWithoutGroup));

class Zeb32KeyJourney : public PanelJourney
{
protected:
    void SetUp() override
    {
        PanelJourney::SetUp();
        View().window()->resize(800, 800);
        AddPanel(kPanel, "ZEB-32");
    }

    static constexpr const char* kPanel = "ZEB32 1";
};

// The ZEB-32's keys are destination keys: a source or a function dropped
// on one is refused with a word instead of coming to nothing, and the key
// keeps what it held.
TEST_F(Zeb32KeyJourney, ASourceOrAFunctionDroppedOnAKeyIsRefusedWithAMessage)
{
    auto& panel = Open<CZeb32Editor>(kPanel);
    const QPoint onKey = Centre(panel.keyList.GetButtonRect(3));
    const int group = panel.keyList.GetFunctionGroup(3);
    const std::string refusal =
        "The keys of this panel take destinations only: drop sources in the source list below the keys.";
    const size_t shown = Messages().size();

    Drag(kSources, "CAM    1", onKey);
    ASSERT_EQ(Messages().size(), shown + 1) << "no word after the source's drop";
    EXPECT_EQ(Messages().back(), refusal);

    DragFunction({"Button Functions", "Panel Functions", "Take"}, onKey);
    ASSERT_EQ(Messages().size(), shown + 2) << "no word after the function's drop";
    EXPECT_EQ(Messages().back(), refusal);

    EXPECT_EQ(panel.keyList.GetFunctionGroup(3), group);
    EXPECT_EQ(panel.keyList.GetAssignment1(3), -1);
}

} // namespace
