#pragma once

#include "PanelEngineFixture.h"

#include "panel.h"

#include <cstdint>
#include <string>

// The engine fixture started on its home menu, with what a test of one key's
// drawing needs: logical buttons of panel 0 turned into keys of any
// function, and what their physical keys show.
class KeyFaceTest : public PanelEngineTest
{
protected:
    static constexpr int kFace = 0;
    static constexpr int kFlash = 1;

    void SetUp() override;
    void TearDown() override;

    static PANEL_LOGICAL_PANEL_DATA* Panel();
    // Logical button `button` of panel 0 made a freshly loaded key of the
    // function with the look-up key, every parameter unset and no texts.
    static PANEL_LOGICAL_MENU_BUTTON_DATA& Make(uint16_t button, int function, uint32_t key);
    // Runs the button's status handler once, as a redraw of its panel does.
    static void Draw(uint16_t button);

    static uint16_t Physical(uint16_t button);
    // A line of the key's face or of the image it flashes to, without
    // trailing blanks.
    static std::string Line(uint16_t button, int image, int line);
    static bool Flashes(uint16_t button);
    // Whether the image's foreground shows the colour index.
    static bool Shows(uint16_t button, uint16_t color, int image = kFace);

    // The router reports one source on levels 0 and 1 of a destination.
    static void Routed(uint16_t destination, uint16_t source);
    // Makes a destination the panel's active, real destination.
    static void Activate(uint16_t destination);
};
