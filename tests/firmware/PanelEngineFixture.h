#pragma once

#include "MenuDataFixture.h"

#include <cstdint>
#include <string>
#include <vector>

// The configuration text tests/fixtures/firmware/panel-engine.conf: a
// 38-key panel of three panel menus, home menu 100 ("MAIN"/"MENU"), 101
// ("SUB"/"ONE") and 102 ("SUB"/"TWO"), each with logical panel 0 on keys
// 0-7 and the navigation panel (logical panel 15, HOME and BACK) on keys 8
// and 9.
//   menu 100: load 101, label "HOME1", load 102 with HOME first, load the
//             missing menu 77, sources 1 and 2, destinations 5 and 6;
//   menu 101: load 102, label "SUB1";
//   menu 102: label "SUB2-0", label "SUB2".
std::string PanelEngineConfigText();

// The panel engine running in this process on those menus, driven pass by
// pass as the main loop drives it.
class PanelEngineTest : public MenuDataTest
{
protected:
    static constexpr uint16_t kKeys = 38;
    static constexpr uint16_t kNavPanel = 15;

    void SetUp() override;
    void TearDown() override;

    // Builds the menu data and starts the engine on the home menu.
    void Start();
    void Start(const std::string& configText);
    void Passes(int count);
    // A press and a release of a logical button, then enough passes for
    // the background machine and the redraw.
    void Tap(uint16_t panel, uint16_t button);
    void Key(uint16_t panel, uint16_t button, uint16_t state);
    static uint16_t MenuId();
    // The top line of a physical key as the menu manager holds it, without
    // trailing blanks.
    static std::string TopText(uint16_t key);

    // Console output of what runs inside, for the lines the engine prints.
    void Capture();
    std::string Captured();

private:
    bool started_ = false;
    bool capturing_ = false;
};
