#pragma once

#include "DialogUnits.h"

#include <cstdint>
#include <vector>

// One key of the panel face: its control id, its place in dialog units and
// the firmware key number that a click sends.
struct KeyPlacement
{
    int controlId = 0;
    int x = 0;
    int y = 0;
    int firmwareKey = 0;
};

// Control ids of the lower area; 0 where the program gives the control none.
struct ControlIds
{
    int connect = 0;
    int address = 0;
    int port = 0;
    int log = 0;
    int stop = 0;
    int resume = 0;
    int clear = 0;
    int toggle = 0;
    int groupBox = 0;
    int portLabel = 0;
    int serverLabel = 0;
};

// Everything in which the three emulator programs differ.
struct PanelVariant
{
    const char* programName = "";
    const char* caption = "";
    const char* aboutText = "";
    const char* aboutMenuText = "";
    const char* settingsFileName = "";
    int widthDu = 0;
    int heightDu = 0;
    int keyWidthDu = 0;
    int keyHeightDu = 0;
    uint8_t moduleType = 0;
    std::vector<KeyPlacement> keys;
    // Key index by firmware key number of incoming records: -1 for numbers
    // that are ignored without a log line; numbers at or above the size are
    // refused as exceeding the button count.
    std::vector<int> incomingKeyIndex;
    ControlIds ids;
    DialogRect groupBox;
    DialogRect toggle;
    bool captionStyleFromLineOne = false; // line 1's style for all lines; style 5 known
    bool logButtonsWork = false;
    bool portEditTakesEffect = true;
    bool uncheckConnectWhenConnectionEnds = true;
    bool labelsUseLabelFont = false;
    uint32_t toggleBackground = 0; // 0x00BBGGRR; 0 keeps the default
};
