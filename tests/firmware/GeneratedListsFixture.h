#pragma once

#include "PanelEngineFixture.h"

#include "panel.h"

#include <cstdint>
#include <string>

// A configuration for the generated lists, on a 38-key panel:
//   sources SRC01-SRC11 (1-11) in group 3 "CAMERAS" and VTR1 (12) in group
//   4 "TAPES"; destinations MON01-MON11 (21-31) in group 5 "MONITORS";
//   alphabetical lists 600 (sources 1-3) and 601 (destinations 21-22);
//   source category 500 ("STUDIO"/"A"/"CAT A": sources 1-11) and
//   destination category 510 ("ROOM"/"B"/"CAT B": destinations 21-22).
// Menu 100 puts logical panel 0 region 0 on keys 0-9 (ten buttons):
//   0 source select by group, 1 destination select of group 4 (no
//   destinations), 2 source select of group 3, 3 destination select of
//   category 510, 4 destination select of a category that is not there,
//   5 destination select of group 5, 6-9 blank;
// and the navigation panel on keys 10-12, three pages of its region:
//   HOME, BACK, MORE / labels "P2-A", "P2-B", MORE / MORE.
std::string GeneratedListsConfigText();

// The action a background processor runs for a key on its release.
using KeyAction = int (*)(PANEL_LOGICAL_PANEL_DATA*, PANEL_LOGICAL_MENU_BUTTON_DATA*);

// The panel engine running on that configuration.
class GeneratedListsTest : public PanelEngineTest
{
protected:
    static constexpr uint16_t kRegionKeys = 10;
    static constexpr uint16_t kSelectByGroup = 0;
    static constexpr uint16_t kDestSelectGroupWithoutDestinations = 1;
    static constexpr uint16_t kSourceSelectGroup = 2;
    static constexpr uint16_t kDestSelectCategory = 3;
    static constexpr uint16_t kDestSelectMissingCategory = 4;
    static constexpr uint16_t kDestSelectGroup = 5;
    static constexpr uint16_t kGroupCameras = 3;
    static constexpr uint16_t kGroupTapes = 4;
    static constexpr uint16_t kGroupMonitors = 5;

    void SetUp() override;
    void TearDown() override;

    static PANEL_LOGICAL_PANEL_DATA* Panel();
    static PANEL_LOGICAL_MENU_BUTTON_DATA* Button(uint16_t button);
    // The region menu loaded in logical panel 0 region 0.
    static const MENUDATA_LOGICALREGION_STRUCT* Region();
    static TABLE_LIST* ListOfType(uint16_t type);
    static TABLE_LIST* GroupDevices(uint16_t group, bool sources);
    // Drops a registered list, as if the configuration never made it.
    static void ForgetList(uint16_t type);
    // One line of a key of logical panel 0 (image 0), without trailing blanks.
    static std::string Line(uint16_t button, int line);
    // Redraws every key.
    void Redraw();
    // Runs a key's action on a key of logical panel 0; its console in printed_.
    int Act(KeyAction action, uint16_t button);
    // Back to the home menu, which releases every generated region and menu.
    void Home();

    std::string printed_;
};
