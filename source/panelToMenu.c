/*
 * Translates logical (panel, button) pairs to physical keys and turns text, colour and ramp
 * requests into menu manager calls for those keys. A setter first looks its key up through
 * PANELMapLtoP and gives -1 before any menu manager call when the pair has no key. Text and colour
 * setters then fill a command with PTMLineCommand, PTMColorCommand or both and pass it on. The two
 * lookup tables are shared by the whole file, and the setters depend on the logical-to-physical
 * one, so PanelMapLtoPSet has to load it before they can write.
 */
#include "panelToMenu.h"

#include <stdio.h>
#include <string.h>

#include "menuManager.h"

#define PTM_STANDARD_FONT 7
#define PTM_FULL_INTENSITY 3
#define PTM_BACKGROUND_BLINK 2
#define PTM_RAMP_STEADY 0
#define PTM_RAMP_SLOW 1
#define PTM_RAMP_OFF 10
#define PTM_BLINK_FOR_RAMP_STEADY 3
#define PTM_BLINK_FOR_RAMP_SLOW 0x13

/* Rows hold red, green and blue and follow the order of menuManagerColorTableTypes, so a colour
   number is the row: PB_ORANGE1 is 15 and row 15 is {3, 2, 0}. A row added or moved here needs the
   same change in the enum. */
const uint16_t menuMagerColorTable[PTM_COLOR_COUNT][3] = {
    {0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {0, 1, 0}, {0, 3, 0}, {0, 0, 1}, {0, 0, 3}, {1, 1, 0}, {3, 3, 0}, {1, 0, 1},
    {3, 0, 3}, {0, 1, 1}, {0, 3, 3}, {1, 1, 1}, {2, 2, 2}, {3, 2, 0}, {3, 1, 0}, {3, 0, 2}, {3, 0, 1}, {0, 3, 2},
    {0, 3, 1}, {2, 3, 0}, {1, 3, 0}, {2, 0, 3}, {1, 0, 3}, {0, 2, 3}, {0, 1, 3}, {3, 3, 3}};

/* Indexed by font, then line (top, middle, bottom), then x and y. Font 7 puts its lines at y 0, 10
   and 19, while font 0 uses 0, 11 and 22. */
const uint16_t mmButtonCoords64x32[PTM_FONT_COUNT][3][2] = {
    {{0, 0}, {0, 11}, {0, 22}}, {{0, 0}, {0, 11}, {0, 19}}, {{0, 0}, {0, 11}, {0, 21}}, {{0, 0}, {0, 11}, {0, 21}},
    {{0, 0}, {0, 11}, {0, 21}}, {{0, 0}, {0, 19}, {0, 19}}, {{0, 0}, {0, 13}, {0, 12}}, {{0, 0}, {0, 10}, {0, 19}}};

/* The two directions are separate tables. Setting an entry in one leaves the other alone, so a
   two-way mapping takes both Set calls. */
static PANEL_MAP_PHYSICAL XTABLE_Physical2Logical[PTM_MAX_PHYSICAL];
static uint16_t XTABLE_Logical2Physical[PTM_MAX_LOGICAL_PANELS][PTM_MAX_LOGICAL_BUTTONS];
static int tablesReady = 0;

/* Every entry starts unmapped. */
static void PTMTablesPrepare(void)
{
    /* Static storage starts as zeros, and 0 is a valid panel, button and key, so the fill below
       has to happen before the first read or write. A second fill would wipe the mappings already
       set. */
    if (tablesReady)
    {
        return;
    }
    /* Two 0xFF bytes make 0xFFFF in each 16-bit entry, which is PTM_UNMAPPED. */
    memset(XTABLE_Physical2Logical, 0xFF, sizeof XTABLE_Physical2Logical);
    memset(XTABLE_Logical2Physical, 0xFF, sizeof XTABLE_Logical2Physical);
    tablesReady = 1;
}

/* The panel and button may be PTM_UNMAPPED, which takes the key out of the map; the key itself
   must be below 128. Results -1, -2 and -3 tell which argument was refused first, in the order
   key, panel, button, and a refusal leaves the entry as it was. */
int PanelMapPtoLSet(uint16_t physical, uint16_t logicalPanel, uint16_t logicalButton)
{
    PTMTablesPrepare();
    if (physical >= PTM_MAX_PHYSICAL)
    {
        return -1;
    }
    if (logicalPanel >= PTM_MAX_LOGICAL_PANELS && logicalPanel != PTM_UNMAPPED)
    {
        return -2;
    }
    if (logicalButton >= PTM_MAX_LOGICAL_BUTTONS && logicalButton != PTM_UNMAPPED)
    {
        return -3;
    }
    XTABLE_Physical2Logical[physical].Lpanel = logicalPanel;
    XTABLE_Physical2Logical[physical].Lbutton = logicalButton;
    return 0;
}

/* Here the pair is the index and must be in range, while the key may be PTM_UNMAPPED to clear the
   pair. Several pairs may share one key, since nothing looks for duplicates. */
int PanelMapLtoPSet(uint16_t physical, uint16_t logicalPanel, uint16_t logicalButton)
{
    PTMTablesPrepare();
    if (physical >= PTM_MAX_PHYSICAL && physical != PTM_UNMAPPED)
    {
        return -1;
    }
    if (logicalPanel >= PTM_MAX_LOGICAL_PANELS)
    {
        return -2;
    }
    if (logicalButton >= PTM_MAX_LOGICAL_BUTTONS)
    {
        return -3;
    }
    XTABLE_Logical2Physical[logicalPanel][logicalButton] = physical;
    return 0;
}

/* An out-of-range key reads like an unmapped one. Both outputs are written on either path, so
   neither pointer may be null. */
void PANELMapPtoL(uint16_t physical, uint16_t* logicalPanel, uint16_t* logicalButton)
{
    PTMTablesPrepare();
    if (physical >= PTM_MAX_PHYSICAL)
    {
        *logicalPanel = PTM_UNMAPPED;
        *logicalButton = PTM_UNMAPPED;
        return;
    }
    *logicalPanel = XTABLE_Physical2Logical[physical].Lpanel;
    *logicalButton = XTABLE_Physical2Logical[physical].Lbutton;
}

void PANELMapLtoP(uint16_t logicalPanel, uint16_t logicalButton, uint16_t* physical)
{
    PTMTablesPrepare();
    /* Both indexes are checked, because a button of 128 would otherwise reach into the next
       panel's row. */
    if (logicalPanel >= PTM_MAX_LOGICAL_PANELS || logicalButton >= PTM_MAX_LOGICAL_BUTTONS)
    {
        *physical = PTM_UNMAPPED;
        return;
    }
    *physical = XTABLE_Logical2Physical[logicalPanel][logicalButton];
}

/* Hands out the live table and not a copy, so later PanelMapPtoLSet calls show through the
   pointer. */
void PanelMapPtoLTableGet(const PANEL_MAP_PHYSICAL** table)
{
    PTMTablesPrepare();
    *table = XTABLE_Physical2Logical;
}

void PanelMapLtoPTableGet(const uint16_t (**table)[PTM_MAX_LOGICAL_BUTTONS])
{
    PTMTablesPrepare();
    *table = XTABLE_Logical2Physical;
}

/* 0 prints the logical-to-physical map, any other value the reverse one. */
void PanelMapTableDisplay(int which)
{
    PTMTablesPrepare();
    if (which == 0)
    {
        printf("Display LOGICAL to PHYSICAL MAP\nLPnl\tLbtn\tPbtn\n");
        for (int panel = 0; panel < PTM_MAX_LOGICAL_PANELS; panel++)
        {
            for (int button = 0; button < PTM_MAX_LOGICAL_BUTTONS; button++)
            {
                if (XTABLE_Logical2Physical[panel][button] != PTM_UNMAPPED)
                {
                    printf("%02d\t%03d\t%03d\n", panel, button, XTABLE_Logical2Physical[panel][button]);
                }
            }
        }
        return;
    }
    printf("Display PHYSICAL to LOGICAL MAP\nLPnl\tLbtn\tPbtn\n");
    for (int key = 0; key < PTM_MAX_PHYSICAL; key++)
    {
        /* The panel field alone decides whether a key is listed. */
        if (XTABLE_Physical2Logical[key].Lpanel != PTM_UNMAPPED)
        {
            printf("%02d\t%03d\t%03d\n", XTABLE_Physical2Logical[key].Lpanel, XTABLE_Physical2Logical[key].Lbutton,
                   key);
        }
    }
}

/* A number of 28 or more falls back to black and is reported with 1. The three outputs are filled
   either way, so PTMColorCommand can ignore the result. */
int MenuManagerColorGet(uint16_t color, uint16_t* red, uint16_t* green, uint16_t* blue)
{
    int result = 0;
    if (color >= PTM_COLOR_COUNT)
    {
        color = PB_BLACK;
        result = 1;
    }
    *red = menuMagerColorTable[color][0];
    *green = menuMagerColorTable[color][1];
    *blue = menuMagerColorTable[color][2];
    return result;
}

/* ---- setters ---- */

static int PTMKeyGet(uint16_t panel, uint16_t button, uint16_t* key)
{
    /* The key is written even on failure, so PTM_UNMAPPED in it covers both an out-of-range pair
       and one without a key. */
    PANELMapLtoP(panel, button, key);
    return *key == PTM_UNMAPPED ? -1 : 0;
}

/* Fonts 0 to 7 pass unchanged and PTM_FONT_KEEP_CODE becomes MM_KEEP. Other values,
   PTM_FONT_STANDARD_CODE included, end as font 7. */
static uint16_t PTMFontTranslate(uint16_t font)
{
    if (font < PTM_FONT_COUNT)
    {
        return font;
    }
    return font == PTM_FONT_KEEP_CODE ? MM_KEEP : PTM_STANDARD_FONT;
}

/* One line of a key: translated line, characters, length, position and
 * font. A kept font takes the standard font's position, the only one every
 * line of a key agrees with. */
static void PTMLineCommand(MENU_MANAGER_COMMAND_STRUCT* command, uint16_t key, uint16_t dest, uint16_t line,
                           const char* text, uint16_t length, uint16_t font)
{
    uint16_t fontCode = PTMFontTranslate(font);
    uint16_t positionFont = fontCode == MM_KEEP ? PTM_STANDARD_FONT : fontCode;
    memset(command, 0, sizeof *command);
    command->btn = key;
    command->dest_fgbg = dest;
    /* A line above 2 goes to the top, which also keeps the coordinate lookup below inside its
       three rows. */
    command->line = line > PANEL_LINE_BOTTOM ? PANEL_LINE_TOP : line;
    /* The cap is applied before the copy. A text that ends sooner is padded with zero bytes by
       strncpy, while len keeps the capped length: with a cap of 5 or more, "AB" with length 5
       gives len 5 and three zero bytes after the letters. */
    command->len = length > MM_TEXT_CHARS ? MM_TEXT_CHARS : length;
    strncpy(command->text8, text, command->len);
    command->locX = mmButtonCoords64x32[positionFont][command->line][0];
    command->locY = mmButtonCoords64x32[positionFont][command->line][1];
    command->font = fontCode;
    /* Blink and intensity default to MM_KEEP. A caller that wants other values has to set them
       after this call, because the memset above clears the whole command. */
    command->blink = MM_KEEP;
    command->intensity = MM_KEEP;
}

/* Writes the colour and intensity fields only, so it can follow PTMLineCommand without disturbing
   the text. Used before it, its values would be lost. An intensity that is neither special code
   passes through as given. */
static void PTMColorCommand(MENU_MANAGER_COMMAND_STRUCT* command, uint16_t color, uint16_t intensity)
{
    MenuManagerColorGet(color, &command->colorRed, &command->colorGrn, &command->colorBlu);
    if (intensity == PTM_INTENSITY_STANDARD_CODE)
    {
        command->intensity = PTM_FULL_INTENSITY;
    }
    else if (intensity == PTM_INTENSITY_KEEP_CODE)
    {
        command->intensity = MM_KEEP;
    }
    else
    {
        command->intensity = intensity;
    }
}

static void PTMTextsClear(uint16_t key, uint16_t dest)
{
    MENU_MANAGER_COMMAND_STRUCT command;
    memset(&command, 0, sizeof command);
    command.btn = key;
    command.dest_fgbg = dest;
    MenuManagerButtonTextClear(&command);
}

/* How a one-line setter writes: to which layer, whether the key's texts
 * are cleared first (which also stops its blink), and with which colour. */
typedef struct
{
    uint16_t dest;
    int clearFirst;
    int withColor;
    uint16_t color;
} PTM_LINE_WRITE;

/* The key lookup comes first, so a pair without a key leaves the display as it is. Clearing comes
   before the write, otherwise the new line would be wiped together with the old ones. */
static int PTMLineWrite(const PTM_LINE_WRITE* how, uint16_t panel, uint16_t button, uint16_t line, const char* text,
                        uint16_t length, uint16_t font)
{
    MENU_MANAGER_COMMAND_STRUCT command;
    uint16_t key;
    if (PTMKeyGet(panel, button, &key) != 0)
    {
        return -1;
    }
    PTMLineCommand(&command, key, how->dest, line, text, length, font);
    if (how->clearFirst)
    {
        command.blink = 0;
        PTMTextsClear(key, MM_DEST_FG | MM_DEST_BG);
    }
    if (how->withColor)
    {
        PTMColorCommand(&command, how->color, PTM_INTENSITY_STANDARD_CODE);
        MenuManagerSetButtonBoth(&command);
    }
    else
    {
        MenuManagerSetButtonText(&command);
    }
    return 0;
}

int PanelButtonBothSet(uint16_t panel, uint16_t button, uint16_t line, const char* text, uint16_t length,
                       uint16_t color, uint16_t font)
{
    /* The fields are the foreground layer, clear first, with colour, and the colour. The intensity
       becomes 3 through the standard code. */
    const PTM_LINE_WRITE how = {MM_DEST_FG, 1, 1, color};
    return PTMLineWrite(&how, panel, button, line, text, length, font);
}

int PanelButtonTextSet(uint16_t panel, uint16_t button, uint16_t line, const char* text, uint16_t length, uint16_t font)
{
    /* Clears both layers like PanelButtonBothSet but sends no colour; the last field is not read. */
    const PTM_LINE_WRITE how = {MM_DEST_FG, 1, 0, 0};
    return PTMLineWrite(&how, panel, button, line, text, length, font);
}

int PanelButtonTextAdd(uint16_t panel, uint16_t button, uint16_t line, const char* text, uint16_t length, uint16_t font)
{
    /* Nothing is cleared and blink goes out as MM_KEEP, so this can add lines to a key begun with
       PanelButtonTextSet. */
    const PTM_LINE_WRITE how = {MM_DEST_FG, 0, 0, 0};
    return PTMLineWrite(&how, panel, button, line, text, length, font);
}

int PanelButtonTextAddBackground(uint16_t panel, uint16_t button, uint16_t line, const char* text, uint16_t length,
                                 uint16_t font)
{
    const PTM_LINE_WRITE how = {MM_DEST_BG, 0, 0, 0};
    return PTMLineWrite(&how, panel, button, line, text, length, font);
}

/* Adds the line only if the menu manager reports font 7 for the key's foreground top line. A line
   above 2 is refused with -1, whereas PanelButtonTextAdd would move it to the top. */
int PanelButtonTextAddWithCheckFont(uint16_t panel, uint16_t button, uint16_t line, const char* text, uint16_t length,
                                    uint16_t font)
{
    MENU_MANAGER_COMMAND_STRUCT info;
    uint16_t key;
    if (line > PANEL_LINE_BOTTOM || PTMKeyGet(panel, button, &key) != 0)
    {
        return -1;
    }
    memset(&info, 0, sizeof info);
    info.btn = key;
    info.dest_fgbg = MM_DEST_FG;
    info.line = PANEL_LINE_TOP;
    if (MenuManagerButtonInfoGet(&info) != 0 || info.font != PTM_STANDARD_FONT)
    {
        return -1;
    }
    return PanelButtonTextAdd(panel, button, line, text, length, font);
}

static int PTMColorSetOn(uint16_t dest, uint16_t panel, uint16_t button, uint16_t color, uint16_t intensity)
{
    MENU_MANAGER_COMMAND_STRUCT command;
    uint16_t key;
    if (PTMKeyGet(panel, button, &key) != 0)
    {
        return -1;
    }
    memset(&command, 0, sizeof command);
    command.btn = key;
    command.dest_fgbg = dest;
    PTMColorCommand(&command, color, intensity);
    MenuManagerSetButtonStatus(&command);
    return 0;
}

int PanelButtonColorSet(uint16_t panel, uint16_t button, uint16_t color, uint16_t intensity)
{
    return PTMColorSetOn(MM_DEST_FG, panel, button, color, intensity);
}

int PanelButtonColorSetBackGround(uint16_t panel, uint16_t button, uint16_t color, uint16_t intensity)
{
    return PTMColorSetOn(MM_DEST_BG, panel, button, color, intensity);
}

/* Top line with colour first, then the second text on the bottom line and
 * the third on the middle line. */
static int PTMThreeLinesSet(uint16_t dest, uint16_t blink, uint16_t panel, uint16_t button, const char* text1,
                            uint16_t length1, const char* text2, uint16_t length2, const char* text3, uint16_t length3,
                            uint16_t color, uint16_t font)
{
    MENU_MANAGER_COMMAND_STRUCT command;
    uint16_t key;
    if (PTMKeyGet(panel, button, &key) != 0)
    {
        return -1;
    }
    /* A foreground write clears both layers, a background write only its own, so the clear leaves
       the foreground texts out. */
    PTMTextsClear(key, dest == MM_DEST_FG ? (MM_DEST_FG | MM_DEST_BG) : MM_DEST_BG);
    PTMLineCommand(&command, key, dest, PANEL_LINE_TOP, text1, length1, font);
    PTMColorCommand(&command, color, PTM_INTENSITY_STANDARD_CODE);
    /* Replaces the MM_KEEP from PTMLineCommand. The next two commands are rebuilt and carry
       MM_KEEP again, so the blink value is sent once: 0 for the foreground, 2 for the background. */
    command.blink = blink;
    MenuManagerSetButtonBoth(&command);
    PTMLineCommand(&command, key, dest, PANEL_LINE_BOTTOM, text2, length2, font);
    MenuManagerSetButtonText(&command);
    PTMLineCommand(&command, key, dest, PANEL_LINE_MIDDLE, text3, length3, font);
    MenuManagerSetButtonText(&command);
    return 0;
}

int PanelButtonTextSet3Lines(uint16_t panel, uint16_t button, const char* text1, uint16_t length1, const char* text2,
                             uint16_t length2, const char* text3, uint16_t length3, uint16_t color, uint16_t font)
{
    return PTMThreeLinesSet(MM_DEST_FG, 0, panel, button, text1, length1, text2, length2, text3, length3, color, font);
}

int PanelButtonTextSet3LinesBackground(uint16_t panel, uint16_t button, const char* text1, uint16_t length1,
                                       const char* text2, uint16_t length2, const char* text3, uint16_t length3,
                                       uint16_t color, uint16_t font)
{
    return PTMThreeLinesSet(MM_DEST_BG, PTM_BACKGROUND_BLINK, panel, button, text1, length1, text2, length2, text3,
                            length3, color, font);
}

/* Ramp type 0 is sent as 3, type 1 as 0x13 and type 10 as 0. Any other type sends nothing, yet the
   result is still 0 when the pair has a key. */
int PanelButtonRampSet(uint16_t panel, uint16_t button, uint16_t rampType)
{
    uint16_t key;
    if (PTMKeyGet(panel, button, &key) != 0)
    {
        return -1;
    }
    if (rampType == PTM_RAMP_STEADY)
    {
        MenuManagerSetButtonRamp(key, PTM_BLINK_FOR_RAMP_STEADY);
    }
    else if (rampType == PTM_RAMP_SLOW)
    {
        MenuManagerSetButtonRamp(key, PTM_BLINK_FOR_RAMP_SLOW);
    }
    else if (rampType == PTM_RAMP_OFF)
    {
        MenuManagerSetButtonRamp(key, 0);
    }
    return 0;
}
