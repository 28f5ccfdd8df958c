/*
 * Draws level, breakaway level and preset keys on one free button and compares their text, colour
 * and flashing with the state of destination 5. A case first sets the route, waiting takes, locks
 * and the panel's level bits, then makes the key, draws it and reads its face and flash side. That
 * state lasts from one case to the next within a test, so the loops clear or overwrite what they
 * depend on. SetUp routes source 2 to the destination, so CAM1 on a key can only come from a
 * waiting take.
 */
#include "KeyFaceFixture.h"

#include "deviceData.h"
#include "panelConfig.h"
#include "panelDataManager.h"
#include "panelMenuFunctions.h"
#include "panelToMenu.h"
#include "routerInterface.h"

#include <string>

namespace
{

// Home menu of the engine fixture: logical button 1 is free for any key.
// MON1 (5) has levels 0 and 1; the sources are CAM1 (1) and CAM2 (2).
constexpr uint16_t kKey = 1;
// An id without a record, used both as a source and as a destination.
constexpr uint16_t kNoRecord = 99;

class KeysLevelButtonsTest : public KeyFaceTest
{
protected:
    void SetUp() override
    {
        KeyFaceTest::SetUp();
        Routed(5, 2);
    }

    // Reads the name from the same level data as the panel, so the tests do not depend on what the
    // levels are called.
    static std::string LevelName(uint16_t level)
    {
        MENU_DATA_ROUTER_LEVEL_DATA record{};
        if (MenuDataVARCLevelLookup(level, &record) != 0)
            return " NO LVL";
        std::string name = record.text8;
        // Cuts the padding off the end. For a name of spaces only, find_last_not_of gives npos,
        // and adding 1 wraps to 0, which yields an empty string.
        return name.substr(0, name.find_last_not_of(' ') + 1);
    }
    // Stores a take of the source to destination 5. The levels are a bit mask, so 0x3 means levels
    // 0 and 1.
    static void TakeWaits(uint16_t source, uint32_t levels)
    {
        PnlDataManagerPresetTakeAdd(Panel()->uniQID, source, 5, levels, 0);
    }
    // The second argument carries the held levels and the third those that are locked. Mask 0x1
    // gives (5, 1, 1) for a lock and (5, 1, 0) for a protect, and a mask of 0 releases everything.
    static void Hold(bool lock, uint32_t levels) { ROUTER_RECV_LockStatus(5, levels, lock ? levels : 0); }
};

TEST_F(KeysLevelButtonsTest, ALevelKeyShowsItsStateAndFlashesALockInEveryState)
{
    enum class Held
    {
        None,
        Lock,
        Protect
    };
    struct Case
    {
        const char* state;
        uint16_t level;
        // The pending and current values are masks of levels, like the lock mask, so 0x1 selects
        // level 0.
        uint32_t pending;
        uint32_t current;
        bool take;
        Held held;
        const char* top;
        uint16_t colorType;
        bool flashes;
        const char* flashTop;
        const char* flashBottom;
    };
    // Kept in a variable because the table stores its c_str pointer, which must stay valid until
    // the loop ends.
    const std::string name = LevelName(0);
    // MON1 has no level 2, so that key shows dots, yet a lock on the level still flashes. A
    // protect flashes only in the current state. There the flash side blanks the source, and the
    // bottom line shows the mark or, without one, the level name.
    const Case cases[] = {
        {"not the destination's", 2, 0, 0, false, Held::None, " . . . .", 13, false, "", ""},
        {"not the destination's", 2, 0, 0, false, Held::Lock, " . . . .", 13, true, " . . . .", " <LOCK>"},
        {"destination", 0, 0, 0, false, Held::None, "CAM2", 11, false, "", ""},
        {"destination", 0, 0, 0, false, Held::Lock, "CAM2", 11, true, "CAM2", " <LOCK>"},
        {"destination", 0, 0, 0, false, Held::Protect, "CAM2", 11, false, "", ""},
        {"pending", 0, 0x1, 0, false, Held::None, "", 12, false, "", ""},
        {"pending", 0, 0x1, 0, true, Held::Lock, "CAM1", 12, true, "CAM1", " <LOCK>"},
        {"current", 0, 0, 0x1, false, Held::None, " . . . .", 12, true, "", name.c_str()},
        {"current", 0, 0, 0x1, true, Held::Protect, "CAM1", 12, true, "", " <PROT>"},
        {"current", 0, 0, 0x1, true, Held::Lock, "CAM1", 12, true, "", " <LOCK>"},
    };
    Activate(5);
    for (const Case& c : cases)
    {
        const std::string label = std::string(c.state) + " " + c.top;
        Panel()->activeLevelBits_PendingTakes = c.pending;
        Panel()->activeLevelBits_CurrentSet = c.current;
        // Drops the take of the previous case, which would otherwise still put CAM1 on the key.
        PnlDataManagerPresetTakeClearAllByUniQID(Panel()->uniQID);
        if (c.take)
            TakeWaits(1, 1u << c.level);
        // The lock is placed on the key's own level, for example 1 << 2 = 0x4 for level 2.
        Hold(c.held == Held::Lock, c.held == Held::None ? 0 : 1u << c.level);
        Make(kKey, PNL_FCN_LEVEL, c.level);
        Draw(kKey);
        EXPECT_EQ(Line(kKey, kFace, 0), c.top) << label;
        EXPECT_EQ(Line(kKey, kFace, 2), LevelName(c.level)) << label;
        EXPECT_TRUE(Shows(kKey, MenuDataSystemColorDefaultGet(c.colorType))) << label;
        EXPECT_EQ(Flashes(kKey), c.flashes) << label;
        if (c.flashes)
        {
            EXPECT_EQ(Line(kKey, kFlash, 0), c.flashTop) << label;
            EXPECT_EQ(Line(kKey, kFlash, 2), c.flashBottom) << label;
        }
    }
}

TEST_F(KeysLevelButtonsTest, ABreakawayLevelKeyShowsTheSourceOnItsLevelOrThatTheLevelIsOff)
{
    struct Case
    {
        uint16_t activeDestination;
        uint16_t level;
        uint32_t enabled;
        const char* top;
        int color;
    };
    // These values index the colors array below, so the two must keep the same order.
    enum
    {
        On,
        Off,
        Disabled,
        Absent
    };
    // With status level 0, level 0 is on and level 1 is off. An enabled mask of 0x1 lacks bit 1,
    // so level 1 becomes disabled. Level 2 is not on MON1, so enabling it with 0x7 makes no
    // difference.
    const Case cases[] = {
        {5, 0, 0x3, "CAM2", On},
        {5, 1, 0x3, "CAM2", Off},
        {5, 1, 0x1, "CAM2", Disabled},
        {5, 2, 0x7, "<lvloff>", Absent},
        {kNoRecord, 0, 0x3, "<lvloff>", Absent},
    };
    for (const Case& c : cases)
    {
        Activate(c.activeDestination);
        Panel()->activeLevelBitsEnabled = c.enabled;
        Panel()->activeLevelToStatus = 0;
        PANEL_LOGICAL_MENU_BUTTON_DATA& key = Make(kKey, PNL_FCN_ROUTER_LEVEL_BPS, c.level);
        Draw(kKey);
        const uint16_t colors[] = {key.colorON, key.colorOFF, MenuDataSystemColorDefaultGetON(13),
                                   MenuDataSystemColorDefaultGet(13)};
        const std::string label = std::to_string(c.activeDestination) + "/" + std::to_string(c.level);
        EXPECT_EQ(Line(kKey, kFace, 0), c.top) << label;
        EXPECT_EQ(Line(kKey, kFace, 2), LevelName(c.level)) << label;
        EXPECT_TRUE(Shows(kKey, colors[c.color])) << label;
    }
    // The last case left an unknown destination active, so MON1 must be activated again before its
    // route can be shown.
    Activate(5);
    Routed(5, kNoRecord);
    Make(kKey, PNL_FCN_ROUTER_LEVEL_BPS, 0);
    Draw(kKey);
    EXPECT_EQ(Line(kKey, kFace, 0), " . . . .") << "a source the panel does not know";
}

TEST_F(KeysLevelButtonsTest, APresetKeyShowsTheCurrentSourceUntilATakeWaitsAndThenFlashesIt)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA& key = Make(kKey, PNL_FCN_PRESET_DEST, 5);
    Draw(kKey);
    EXPECT_EQ(Line(kKey, kFace, 0), "CAM2");
    EXPECT_EQ(Line(kKey, kFace, 2), "MON1");
    EXPECT_FALSE(Flashes(kKey));
    EXPECT_TRUE(Shows(kKey, key.colorOFF));

    TakeWaits(1, 0x3);
    // The key lights only when its destination is the active one. Type 2 goes with the preset key
    // here.
    Panel()->activeDestination = 5;
    Panel()->activeDestinationType = 2;
    Draw(kKey);
    EXPECT_EQ(Line(kKey, kFace, 0), "CAM1");
    EXPECT_TRUE(Shows(kKey, key.colorON));
    EXPECT_TRUE(Flashes(kKey));
    // The source is blank on the flash side, so the waiting CAM1 blinks while the destination name
    // stays readable.
    EXPECT_EQ(Line(kKey, kFlash, 0), "");
    EXPECT_EQ(Line(kKey, kFlash, 2), "MON1");

    // The take of CAM1 is removed first, so the unknown source is the only one waiting.
    PnlDataManagerPresetTakeClearAllByUniQID(Panel()->uniQID);
    TakeWaits(kNoRecord, 0x3);
    Draw(kKey);
    EXPECT_EQ(Line(kKey, kFace, 0), " NO SRC");
}

TEST_F(KeysLevelButtonsTest, APresetKeyFlashesTheLockOfItsDestination)
{
    struct Case
    {
        bool take;
        bool lock;
        const char* flashTop;
        const char* flashBottom;
    };
    // Without a take the routed source stays on both sides and only the bottom line changes. With
    // a take the top line blinks as well.
    const Case cases[] = {
        {false, true, "CAM2", " <LOCK>"},
        {false, false, "CAM2", " <PROT>"},
        {true, true, "", " <LOCK>"},
        {true, false, "", " <PROT>"},
    };
    for (const Case& c : cases)
    {
        PnlDataManagerPresetTakeClearAllByUniQID(Panel()->uniQID);
        if (c.take)
            TakeWaits(1, 0x3);
        Hold(c.lock, 0x1);
        Make(kKey, PNL_FCN_PRESET_DEST, 5);
        Draw(kKey);
        EXPECT_TRUE(Flashes(kKey)) << c.take << c.lock;
        EXPECT_EQ(Line(kKey, kFlash, 0), c.flashTop) << c.take << c.lock;
        EXPECT_EQ(Line(kKey, kFlash, 2), c.flashBottom) << c.take << c.lock;
    }
}

TEST_F(KeysLevelButtonsTest, APresetKeyWithoutADestinationSaysSoOnce)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA& key = Make(kKey, PNL_FCN_PRESET_DEST, kNoRecord);
    Draw(kKey);
    EXPECT_EQ(Line(kKey, kFace, 2), " NO DEST");
    EXPECT_TRUE(Shows(kKey, key.colorOFF));
    // Overwrites the drawn text by hand. If the key were drawn again it would replace LATER, so
    // the surviving text proves that the message is written once.
    PanelButtonTextSet(0, kKey, PANEL_LINE_BOTTOM, "LATER", 8, PTM_FONT_STANDARD_CODE);
    Draw(kKey);
    EXPECT_EQ(Line(kKey, kFace, 2), "LATER");

    PanelConfig_SetKELCustom(1, 0);
    // The key has to be made anew, because the one above has already been drawn and would not be
    // drawn again.
    Make(kKey, PNL_FCN_PRESET_DEST, kNoRecord);
    Draw(kKey);
    EXPECT_EQ(Line(kKey, kFace, 2), "");
    EXPECT_TRUE(Shows(kKey, MenuDataSystemColorDefaultGet(0)));
    // Puts the configuration back, since it is set apart from the key and would carry over.
    PanelConfig_SetKELCustom(0, 0);
}

} // namespace
