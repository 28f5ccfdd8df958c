/*
 * Draws lock and protect keys, source and destination combo keys and plain destination keys, and
 * checks how locks, routes, parameters and gangs change them. Each case sets the router and panel
 * state, makes the key anew, draws it and then reads the text and colour of its face and flash
 * sides. MON1 is the destination under test, with MON2 as the second one for gangs. Locks, routes
 * and configuration persist between cases, so each loop sets the ones it checks.
 */
#include "KeyFaceFixture.h"

#include "deviceData.h"
#include "panelBackgroundLockProtect.h"
#include "panelConfig.h"
#include "panelDataManager.h"
#include "panelMenuFunctions.h"
#include "panelToMenu.h"
#include "routerInterface.h"

#include <string>

namespace
{

// Home menu of the engine fixture: logical button 1 is free for any key,
// buttons 6 and 7 are the destination keys of MON1 (5) and MON2 (6); the
// sources are CAM1 (1) and CAM2 (2).
constexpr uint16_t kKey = 1;
constexpr uint16_t kMon1Key = 6;
constexpr uint16_t kMon2Key = 7;
constexpr uint16_t kGangedColor = 20;
constexpr uint16_t kActiveMarkColor = 19;

class KeysLockAndComboTest : public KeyFaceTest
{
protected:
    // A key of MON1 (5) of the function; as a combo key it takes CAM1 there.
    static PANEL_LOGICAL_MENU_BUTTON_DATA& Mon1Key(int function)
    {
        PANEL_LOGICAL_MENU_BUTTON_DATA& key = Make(kKey, function, 5);
        // Set after Make, which prepares the key. A combo key reads its source from here, and
        // source 1 is CAM1.
        key.paramsPnl[0] = 1;
        return key;
    }
};

enum class Held
{
    None,
    Lock,
    Protect
};

// The second mask names the levels that are held, the third those of them that are locked. For 0x2
// a lock sends (0x2, 0x2), a protect (0x2, 0) and no hold (0, 0).
void Hold(uint16_t destination, Held held, uint32_t levels)
{
    ROUTER_RECV_LockStatus(destination, held == Held::None ? 0 : levels, held == Held::Lock ? levels : 0);
}

TEST_F(KeysLockAndComboTest, LockProtectKeysShowTheActiveDestinationsState)
{
    struct Case
    {
        uint32_t key;
        Held held;
        const char* top;
        const char* bottom;
        uint16_t colorType;
        // True when the key's own kind of hold is in force. The key then flashes with <ACTIVE> on
        // the bottom line.
        bool marked;
    };
    // A lock marks only the lock keys and a protect only the protect keys. The clear key changes
    // from colour 2 to 14 for either hold, but is never marked.
    const Case cases[] = {
        {PANEL_BACKGROUND_BTN_LP_LOCK, Held::None, " LOCK", " DEST", 14, false},
        {PANEL_BACKGROUND_BTN_LP_LOCK, Held::Lock, " LOCK", " DEST", 32, true},
        {PANEL_BACKGROUND_BTN_LP_LOCK, Held::Protect, " LOCK", " DEST", 14, false},
        {PANEL_BACKGROUND_BTN_LP_PROTECT, Held::None, "PROTECT", "  DEST", 15, false},
        {PANEL_BACKGROUND_BTN_LP_PROTECT, Held::Lock, "PROTECT", "  DEST", 15, false},
        {PANEL_BACKGROUND_BTN_LP_PROTECT, Held::Protect, "PROTECT", "  DEST", 33, true},
        {PANEL_BACKGROUND_BTN_LP_CLEAR, Held::None, " CLEAR", "  DEST", 2, false},
        {PANEL_BACKGROUND_BTN_LP_CLEAR, Held::Lock, " CLEAR", "  DEST", 14, false},
        {PANEL_BACKGROUND_BTN_LP_CLEAR, Held::Protect, " CLEAR", "  DEST", 14, false},
        {PANEL_BACKGROUND_BTN_LP_TOGGLE_LOCK, Held::None, "LOCK CLR", "TOGGLE", 14, false},
        {PANEL_BACKGROUND_BTN_LP_TOGGLE_LOCK, Held::Lock, "LOCK CLR", "TOGGLE", 32, true},
        {PANEL_BACKGROUND_BTN_LP_TOGGLE_PROTECT, Held::Lock, "PROT CLR", "TOGGLE", 15, false},
        {PANEL_BACKGROUND_BTN_LP_TOGGLE_PROTECT, Held::Protect, "PROT CLR", "TOGGLE", 33, true},
    };
    Activate(5);
    for (const Case& c : cases)
    {
        // Level 1 only: any level of the destination counts, not just its first.
        Hold(5, c.held, 0x2);
        Make(kKey, PNL_FCN_LOCK_PROTECT, c.key);
        Draw(kKey);
        const std::string label = std::to_string(c.key) + "/" + std::to_string(static_cast<int>(c.held));
        EXPECT_EQ(Line(kKey, kFace, 0), c.top) << label;
        EXPECT_EQ(Line(kKey, kFace, 2), c.bottom) << label;
        EXPECT_TRUE(Shows(kKey, MenuDataSystemColorDefaultGet(c.colorType))) << label;
        EXPECT_EQ(Flashes(kKey), c.marked) << label;
        if (c.marked)
        {
            EXPECT_EQ(Line(kKey, kFlash, 0), c.top) << label;
            EXPECT_EQ(Line(kKey, kFlash, 2), "<ACTIVE>") << label;
            EXPECT_TRUE(Shows(kKey, kActiveMarkColor, kFlash)) << label;
        }
    }
}

TEST_F(KeysLockAndComboTest, LockProtectKeysWithoutAnActiveDestinationShowTheirTextsIdle)
{
    // The idle drawing is reached only without an active destination, so the test checks that none
    // is set.
    ASSERT_EQ(Panel()->activeDestinationPtr, nullptr);
    Make(kKey, PNL_FCN_LOCK_PROTECT, PANEL_BACKGROUND_BTN_LP_PROTECT);
    Capture();
    Draw(kKey);
    // An exact match, so the key must report the missing destination once and print nothing else.
    EXPECT_EQ(Captured(), "###DBG LOCKS ACTIVE (BAD_DEST)\n");
    EXPECT_EQ(Line(kKey, kFace, 0), "PROTECT");
    EXPECT_TRUE(Shows(kKey, MenuDataSystemColorDefaultGet(PSTAT_COLOR_MENU2)));
}

TEST_F(KeysLockAndComboTest, TheLockProtectCycleKeyIsNeverDrawn)
{
    Activate(5);
    // Text put there beforehand shows whether the key was touched, since a blank key could not
    // tell drawing nothing from drawing blanks.
    PanelButtonTextSet(0, kKey, PANEL_LINE_TOP, "BEFORE", 8, PTM_FONT_STANDARD_CODE);
    PANEL_LOGICAL_MENU_BUTTON_DATA& key = Make(kKey, PNL_FCN_LOCK_PROTECT, PANEL_BACKGROUND_BTN_LP_TOGGLE_LPC);
    Capture();
    Draw(kKey);
    EXPECT_EQ(Captured(), "");
    EXPECT_EQ(Line(kKey, kFace, 0), "BEFORE");
    EXPECT_EQ(key.updateState, 0);
}

TEST_F(KeysLockAndComboTest, AComboKeyLightsWhileItsSourceFeedsItsDestination)
{
    struct Case
    {
        uint16_t routed;
        uint32_t offParam;
        uint32_t onParam;
        uint16_t color;
    };
    // Parameter 3 gives the colour while the source is routed and parameter 4 the colour while it
    // is not. 0xFFFFFFFF selects the default, type 11 for on and type 9 for off. An off colour of
    // 28 also falls back to the default, even though the on colour is set.
    const Case cases[] = {
        {1, 0xFFFFFFFF, 0xFFFFFFFF, MenuDataSystemColorDefaultGet(11)},
        {2, 0xFFFFFFFF, 0xFFFFFFFF, MenuDataSystemColorDefaultGet(9)},
        {1, 6, 4, 4},
        {2, 6, 4, 6},
        {2, 28, 4, MenuDataSystemColorDefaultGet(9)},
    };
    for (const Case& c : cases)
    {
        Routed(5, c.routed);
        PANEL_LOGICAL_MENU_BUTTON_DATA& combo = Mon1Key(PNL_FCN_SOURCE_DESTINATION_COMBO);
        combo.paramsPnl[3] = c.onParam;
        combo.paramsPnl[4] = c.offParam;
        Draw(kKey);
        EXPECT_EQ(Line(kKey, kFace, 0), "CAM1");
        EXPECT_EQ(Line(kKey, kFace, 2), "MON1");
        EXPECT_TRUE(Shows(kKey, c.color)) << c.routed << " " << c.offParam;
        // Both sides have the same colour, so the light does not blink.
        EXPECT_TRUE(Shows(kKey, c.color, kFlash)) << c.routed << " " << c.offParam;
    }
}

TEST_F(KeysLockAndComboTest, AComboKeyFlashesTheLockOfItsDestinationsFirstLevel)
{
    const std::pair<Held, const char*> cases[] = {
        {Held::Lock, " <LOCK>"},
        {Held::Protect, " <PROT>"},
    };
    for (const auto& [held, mark] : cases)
    {
        // Mask 0x1 is level 0, the destination's first level and the one a combo key looks at.
        Hold(5, held, 0x1);
        Mon1Key(PNL_FCN_SOURCE_DESTINATION_COMBO);
        Draw(kKey);
        EXPECT_TRUE(Flashes(kKey)) << mark;
        EXPECT_EQ(Line(kKey, kFlash, 0), "CAM1");
        EXPECT_EQ(Line(kKey, kFlash, 2), mark);
    }
    // Level 1 alone must not flash here, although it is enough for the lock and protect keys. This
    // status must also replace the protect the loop left on level 0.
    Hold(5, Held::Lock, 0x2);
    Mon1Key(PNL_FCN_SOURCE_DESTINATION_COMBO);
    Draw(kKey);
    EXPECT_FALSE(Flashes(kKey)) << "a lock on another level";
}

TEST_F(KeysLockAndComboTest, TheComboVariantsBlankTheDestinationNameByParameterOne)
{
    struct Case
    {
        int function;
        uint32_t param1;
        const char* name;
    };
    // The two functions differ only when the parameter is unset: the plain combo then shows the
    // name and the other one hides it. A value of 0 shows it and 3 hides it for both.
    const Case cases[] = {
        {PNL_FCN_SOURCE_DESTINATION_COMBO, 0xFFFFFFFF, "MON1"},
        {PNL_FCN_SOURCE_DESTINATION_COMBO, 0, "MON1"},
        {PNL_FCN_SOURCE_DESTINATION_COMBO, 3, ""},
        {PNL_FCN_SOURCE_DESTINATION_COMBO_NO_DEST, 0xFFFFFFFF, ""},
        {PNL_FCN_SOURCE_DESTINATION_COMBO_NO_DEST, 0, "MON1"},
        {PNL_FCN_SOURCE_DESTINATION_COMBO_NO_DEST, 3, ""},
    };
    for (const Case& c : cases)
    {
        Mon1Key(c.function).paramsPnl[1] = c.param1;
        Draw(kKey);
        EXPECT_EQ(Line(kKey, kFace, 2), c.name) << c.function << " " << c.param1;
        EXPECT_EQ(Line(kKey, kFace, 0), "CAM1");
    }
}

TEST_F(KeysLockAndComboTest, TheNameLocationModeMovesDestinationNamesButNotTheComboName)
{
    struct Case
    {
        uint32_t mode;
        int function;
        int nameLine;
    };
    // Mode 0 leaves each function its own line, mode 1 moves the name to the top and mode 2 to the
    // bottom. The combo key keeps its destination at the bottom even in mode 1.
    const Case cases[] = {
        {0, PNL_FCN_DESTINATION, PANEL_LINE_BOTTOM},
        {1, PNL_FCN_DESTINATION, PANEL_LINE_TOP},
        {2, PNL_FCN_DESTINATION, PANEL_LINE_BOTTOM},
        {0, PNL_FCN_DESTINATION_TOP, PANEL_LINE_TOP},
        {1, PNL_FCN_DESTINATION_TOP, PANEL_LINE_TOP},
        {2, PNL_FCN_DESTINATION_TOP, PANEL_LINE_BOTTOM},
        {0, PNL_FCN_DESTINATION_ACTIVE, PANEL_LINE_BOTTOM},
        {1, PNL_FCN_DESTINATION_ACTIVE, PANEL_LINE_TOP},
        {1, PNL_FCN_SOURCE_DESTINATION_COMBO, PANEL_LINE_BOTTOM},
    };
    Activate(5);
    // With source 1 routed, the destination keys show CAM1 from the route, just as the combo key
    // does from its parameter, so one expectation fits all.
    Routed(5, 1);
    for (const Case& c : cases)
    {
        PanelConfig_SetDestNameLocationMode(c.mode, 0);
        Mon1Key(c.function);
        Draw(kKey);
        // The source always takes the line that the destination name leaves free.
        const int sourceLine = c.nameLine == PANEL_LINE_TOP ? PANEL_LINE_BOTTOM : PANEL_LINE_TOP;
        EXPECT_EQ(Line(kKey, kFace, c.nameLine), "MON1") << c.mode << " " << c.function;
        EXPECT_EQ(Line(kKey, kFace, sourceLine), "CAM1") << c.mode << " " << c.function;
    }
    // The mode is a panel setting and not part of the key, so it is returned to 0 here.
    PanelConfig_SetDestNameLocationMode(0, 0);
}

TEST_F(KeysLockAndComboTest, AGangedDestinationIsMarkedUnlessItIsTheActiveOne)
{
    struct Case
    {
        uint16_t type;
        bool mon2Ganged;
        bool mon2Marked;
    };
    // Only type 1 marks the gang. With type 2, MON2 keeps its normal off colour although it is in
    // the list.
    const Case cases[] = {
        {1, true, true},
        {1, false, false},
        {2, true, false},
    };
    Activate(5);
    for (const Case& c : cases)
    {
        Panel()->activeDestinationType = c.type;
        // The list is rebuilt for each case. MON1 is in it every time, so its normal colour shows
        // that being active wins over being ganged.
        PnlDataManagerDestListRemoveAllByUniQID(Panel()->uniQID);
        PnlDataManagerDestListAdd(Panel()->uniQID, 5);
        if (c.mon2Ganged)
            PnlDataManagerDestListAdd(Panel()->uniQID, 6);
        const PANEL_LOGICAL_MENU_BUTTON_DATA& mon1 = Make(kMon1Key, PNL_FCN_DESTINATION, 5);
        const PANEL_LOGICAL_MENU_BUTTON_DATA& mon2 = Make(kMon2Key, PNL_FCN_DESTINATION, 6);
        Draw(kMon1Key);
        Draw(kMon2Key);
        EXPECT_TRUE(Shows(kMon2Key, c.mon2Marked ? kGangedColor : mon2.colorOFF)) << c.type << " " << c.mon2Ganged;
        // The active destination lights its key only for type 1, and with type 2 the same key
        // falls back to its off colour.
        EXPECT_TRUE(Shows(kMon1Key, c.type == 1 ? mon1.colorON : mon1.colorOFF)) << c.type;
    }
}

} // namespace
