/* The per-model default tables (panel maps, encode-error, locate,
 * navigation and network configuration buttons) and the built-in regions.
 * They are filled when a model is selected, since the buttons carry the
 * handlers of the function tables. */

#include "deviceDataPrivate.h"

#include "panelConfig.h"

#include <stdio.h>
#include <string.h>

/* Keys 32 to 37 are the ones the QJ32 and QJ16 navigation maps move to NAV_PANEL. The QJ16 maps
   and locate table use this count too. */
#define QJ32_KEYS 38
#define QJ80_KEYS 80
/* The encode-error table has the same 38 records for each model, the 80-key one included. */
#define ENCODE_ERROR_BUTTONS 38
#define NAV_BUTTONS 6
#define NETWORK_BUTTONS_QJ32 32
/* The largest network layout, so it also sets the size of tableNetwork. The other two layouts fill
   only its first 32 records. */
#define NETWORK_RECORDS_QJ80 40
#define NAV_PANEL 15
/* Stands in the key field of buttons that have no lookup key. Zero would not do, because 0 is a
   real key in several tables here. */
#define KEY_BLANK 0xFFFFu
#define FRONT_PANEL_QJ80 2
#define FRONT_PANEL_QJ16 3

/* A compact template for one button. mdButtonMake expands it into a full region element, so specs
   can live on the stack. Either text line may be NULL, which gives an empty text. */
typedef struct
{
    uint16_t command;
    uint16_t status;
    uint16_t controlType;
    /* Ends up in dataSourceLookupKey. Its meaning depends on the command, so equal numbers under
       different commands are unrelated. */
    uint32_t key;
    int32_t params[MENUDATA_PARAM_COUNT];
    const char* line1;
    const char* line2;
} BUTTON_SPEC;

/* The tables below are static and are refilled in place by each model selection. Pointers handed
   out earlier stay valid but then show the new model's contents. */
static MENUDATA_PANELMAP_HEADER mapBasic;
static MENUDATA_PANELMAP_HEADER mapNav;
static MENUDATA_LOGICAL_REGION_ELEMENT tableEncodeError[ENCODE_ERROR_BUTTONS];
/* Sized for the largest model. With 38 keys the tail is not rewritten, so readers must stop at the
   count in defaultMenuPtrsSize. */
static MENUDATA_LOGICAL_REGION_ELEMENT tableLocate[QJ80_KEYS];
static MENUDATA_LOGICAL_REGION_ELEMENT tableNav[NAV_BUTTONS];
static MENUDATA_LOGICAL_REGION_ELEMENT tableNetwork[NETWORK_RECORDS_QJ80];
/* Holds the QJ32 layout whatever the model, because MenuDataGetMenu_NetworkConfiguration serves it
   as a region of its own. */
static MENUDATA_LOGICAL_REGION_ELEMENT tableNetworkQj32[NETWORK_BUTTONS_QJ32];
static DEFAULT_MENU_POINTERS_DATA defaultMenuPtrs;
static DEFAULT_MENU_POINTERS_SIZE defaultMenuPtrsSize;

/* Expands a spec into a button record. The record is cleared first, so a field that is not set
   here is zero even when the table held another model's button before. */
static void mdButtonMake(MENUDATA_LOGICAL_REGION_ELEMENT* button, uint16_t index, const BUTTON_SPEC* spec)
{
    memset(button, 0, sizeof *button);
    button->LbuttonIndex = index;
    button->dataSourceLookupKey = spec->key;
    button->controlType = spec->controlType;
    mdButtonFunctionsSet(button, spec->command, spec->status);
    /* Copies as many bytes as the button's array holds, so the params arrays of BUTTON_SPEC and of
       the element must agree in element type and count. */
    memcpy(button->params, spec->params, sizeof button->params);
    mdText8Copy(button->text8_1, spec->line1 != NULL ? spec->line1 : "");
    mdText8Copy(button->text8_2, spec->line2 != NULL ? spec->line2 : "");
    button->stickyLRE = LRE_NOT_STICKY;
}

/* ---- panel maps ---- */

static void mdMapSet(MENUDATA_PANELMAP_HEADER* map, uint16_t key, uint16_t panel, uint16_t button)
{
    /* The physical key doubles as the array position, so it must lie below the capacity of
       entries. The logical button is stored twice, as Lbutton and as regionIndex, and region stays
       0 in all the default maps. */
    MENUDATA_PANELMAP_ELEMENT* element = &map->entries[key];
    element->Pbutton = key;
    element->Lpanel = panel;
    element->Lbutton = button;
    element->region = 0;
    element->regionIndex = button;
}

/* The basic map is one to one on panel 0. The navigation map differs only from key 32 up: key 34
   becomes button 2 of panel 15, while key 31 stays button 31 of panel 0. */
static void mdMapsQj32(void)
{
    mapBasic.activeCount = mapNav.activeCount = QJ32_KEYS;
    for (uint16_t key = 0; key < QJ32_KEYS; key++)
    {
        mdMapSet(&mapBasic, key, 0, key);
        mdMapSet(&mapNav, key, key >= 32 ? NAV_PANEL : 0, key >= 32 ? (uint16_t)(key - 32) : key);
    }
}

static void mdMapsQj16(void)
{
    mapBasic.activeCount = mapNav.activeCount = QJ32_KEYS;
    for (uint16_t key = 0; key < QJ32_KEYS; key++)
    {
        /* Splits the first 32 keys into groups of eight that alternate between panels 0 and 1.
           Keys 32 and above stay on panel 0 in the basic map. */
        uint16_t panel = (key >= 8 && key < 16) || (key >= 24 && key < 32) ? 1 : 0;
        /* Closes the gap on panel 0: its second group, keys 16 to 23, becomes buttons 8 to 15, so
           key 20 is button 12. Panel 1 keeps the key numbers, so key 26 is button 26 there. */
        uint16_t button = key >= 16 && key < 24 ? (uint16_t)(key - 8) : key;
        mdMapSet(&mapBasic, key, panel, button);
        if (key >= 32)
            mdMapSet(&mapNav, key, NAV_PANEL, (uint16_t)(key - 32));
        else
            mdMapSet(&mapNav, key, panel, button);
    }
}

static void mdMapsQj80(void)
{
    /* Must stay in ascending order. The loop below compares each key with one entry only, the next
       one not yet used, so an entry out of order would block those after it. */
    static const uint16_t navKeys[] = {18, 19, 38, 39, 58, 59, 78, 79};
    mapBasic.activeCount = mapNav.activeCount = QJ80_KEYS;
    uint16_t navButton = 0;
    /* Main buttons are numbered without gaps around the navigation keys. Key 17 is button 17, keys
       18 and 19 go to NAV_PANEL as buttons 0 and 1, and key 20 is main button 18. The 72 main
       buttons end at 71, on key 77. */
    uint16_t mainButton = 0;
    for (uint16_t key = 0; key < QJ80_KEYS; key++)
    {
        mdMapSet(&mapBasic, key, 0, key);
        /* The cursor is tested first, so navKeys is not read past its eighth entry. */
        if (navButton < 8 && key == navKeys[navButton])
            mdMapSet(&mapNav, key, NAV_PANEL, navButton++);
        else
            mdMapSet(&mapNav, key, 0, mainButton++);
    }
}

/* ---- encode-error, locate and navigation tables ---- */

static void mdEncodeErrorButton(uint16_t index, uint16_t maintenanceButton)
{
    static const char* const titles[] = {"ENC", "ODE", "ERR", "OR "};
    /* The starting point for each button is a system status button without a key. The branches
       below replace it, change it or leave it as it is. */
    BUTTON_SPEC spec = {PNL_FCN_SYSTEM_STATUS,
                        PNL_FCN_SYSTEM_STATUS,
                        PANEL_CONTROL_GENERAL,
                        KEY_BLANK,
                        {-1, -1, -1, -1, -1},
                        NULL,
                        NULL};
    if (index < 4)
    {
        /* The first four buttons spell the title across their text lines. They replace the whole
           spec, because command, status and params all differ from a status button. */
        BUTTON_SPEC label = {PNL_FCN_SIMPLE_LABEL,
                             PNL_FCN_SIMPLE_LABEL,
                             PANEL_CONTROL_GENERAL,
                             KEY_BLANK,
                             {-1, -1, 5, 1, 1},
                             titles[index],
                             NULL};
        spec = label;
    }
    else if (index == maintenanceButton)
    {
        /* The selectors pass 30 or 19 here. Both lie above the 16 entries of statusKeys, so the
           maintenance button takes no status key's place. */
        spec.command = spec.status = PNL_FCN_MAINT;
        spec.key = 2;
    }
    else
    {
        /* Status key by button index, with -1 for none: button 9 gets key 1, button 11 gets key 3
           and button 15 gets key 8. Buttons 10 and 14 keep KEY_BLANK, as do those from 16 up. */
        static const int16_t statusKeys[16] = {-1, -1, -1, -1, -1, -1, -1, -1, 0, 1, -1, 3, 4, 4, -1, 8};
        /* The range test guards the array read, and the sign test keeps -1 from being cast to a
           huge unsigned key. */
        if (index < 16 && statusKeys[index] >= 0)
            spec.key = (uint32_t)statusKeys[index];
        /* Buttons 12 and 13 share key 4, so the first parameter tells them apart: 0 for button 12
           and 1 for button 13. */
        if (index == 12 || index == 13)
            spec.params[0] = index - 12;
    }
    mdButtonMake(&tableEncodeError[index], index, &spec);
}

/* Finds the word for a button that lies within five places of one of the starts. With starts 0 and
   24, button 27 is offset 3 and gets "ACT", while button 26 gets the empty middle word. Outside
   the runs it returns 0 and leaves label alone. */
static int mdLocateLabelAt(uint16_t index, const uint16_t* starts, int startCount, const char** label)
{
    static const char* const words[] = {"LOC", "ATE", "", "ACT", "IVE"};
    for (int n = 0; n < startCount; n++)
    {
        if (index >= starts[n] && index < starts[n] + 5u)
        {
            *label = words[index - starts[n]];
            return 1;
        }
    }
    return 0;
}

static void mdLocateTable(uint16_t count, const uint16_t* starts, int startCount)
{
    for (uint16_t index = 0; index < count; index++)
    {
        /* Each button of the table, labelled or not, carries the same navigation command with key
           2, so a press works the same across the whole panel. Only the status side is a plain
           label. */
        BUTTON_SPEC spec = {PNL_FCN_MENU_EMBEDDED_NAVIGATION,
                            PNL_FCN_SIMPLE_LABEL,
                            PANEL_CONTROL_GENERAL,
                            2,
                            {-1, -1, 5, 2, 2},
                            NULL,
                            NULL};
        /* Buttons 8 to 15 differ in the fourth parameter alone, 4 in place of 2. The fifth stays
           2. */
        if (index >= 8 && index < 16)
            spec.params[3] = 4;
        /* The result can be ignored: without a match line1 is still NULL, which mdButtonMake turns
           into an empty text. */
        mdLocateLabelAt(index, starts, startCount, &spec.line1);
        mdButtonMake(&tableLocate[index], index, &spec);
    }
}

/* The array position is the button and the value is its lookup key, so a model reorders its
   navigation keys by passing another order. With {2, 1, 3, 5, 4, 0}, button 3 gets key 5. The
   array must hold six values. */
static void mdNavTable(const uint16_t keys[NAV_BUTTONS])
{
    for (uint16_t index = 0; index < NAV_BUTTONS; index++)
    {
        BUTTON_SPEC spec = {PNL_FCN_NAV, PNL_FCN_NAV, PANEL_CONTROL_NAVIGATION, keys[index], {-1, -1, -1, -1, -1},
                            NULL,        NULL};
        mdButtonMake(&tableNav[index], index, &spec);
    }
}

/* ---- network configuration tables ---- */

/* Network button kinds; the argument picks the title, address part, item
 * or digit. */
enum
{
    NW_TITLE,
    NW_ADDRESS,
    NW_DIGIT,
    NW_BLANK,
    NW_BLANK_MARKED,
    NW_CANCEL,
    NW_SAVE,
    NW_ITEM,
    NW_LEFT,
    /* Has no case of its own in mdNetworkSpec and is served by the default branch, so a new kind
       needs its own case or it turns into this key. */
    NW_RIGHT,
    /* Marks a record that stays all zero, its button index included. mdNetworkTable handles it
       before mdNetworkSpec is called. */
    NW_ZERO
};

/* One cell of a layout table. Its position in the table is the button index, so only the kind and
   its argument are stored. */
typedef struct
{
    uint8_t kind;
    uint8_t argument;
} NETWORK_SLOT;

/* A network-configuration key: parameters (-1, -1, font, on, off). */
static BUTTON_SPEC mdNetworkKey(uint32_t key, int32_t font, int32_t on, int32_t off, const char* line1,
                                const char* line2)
{
    return (BUTTON_SPEC){PNL_FCN_NETWORK_CONFIG,
                         PNL_FCN_NETWORK_CONFIG,
                         PANEL_CONTROL_GENERAL,
                         key,
                         {-1, -1, font, on, off},
                         line1,
                         line2};
}

/* Turns a layout cell into a button spec. The keys of the active buttons do not overlap: items use
   0 to 4, digits 5 to 14, the arrows 15 and 16, cancel 17, save 18 and address parts 19 to 22. */
static BUTTON_SPEC mdNetworkSpec(NETWORK_SLOT slot)
{
    static const char* const titles[] = {"NETW", "ORK ", "CONF", "IG"};
    static const char* const address[] = {"192.", "168.", "004.", "192 "};
    static const char* const digits[] = {" 0", " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9"};
    /* Digit n has key n + 5, so digit 0 is key 5 and digit 9 is key 14. The layouts may place the
       digits in any order without changing their keys. */
    static const uint8_t digitKeys[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    static const char* const items[][2] = {
        {"PANEL", "IP"}, {"PANEL", "MASK"}, {"PANEL", "GW"}, {"SC(x)", "IP"}, {"SC(x)", "PORT"}};
    /* Used as an array index without a range check. The layout tables must keep it to 0 to 3 for
       titles and address parts, 0 to 4 for items and 0 to 9 for digits. */
    uint8_t n = slot.argument;
    switch (slot.kind)
    {
    case NW_TITLE:
        return (BUTTON_SPEC){
            PNL_FCN_NONE, PNL_FCN_SIMPLE_LABEL, PANEL_CONTROL_GENERAL, KEY_BLANK, {-1, -1, 6, 27, 27}, titles[n], NULL};
    case NW_BLANK:
    case NW_BLANK_MARKED:
        /* Both blank kinds do nothing when pressed or shown. They differ only in the fourth
           parameter, 1 for the marked one and -1 for the plain one. */
        return (BUTTON_SPEC){PNL_FCN_NONE,
                             PNL_FCN_NONE,
                             PANEL_CONTROL_GENERAL,
                             KEY_BLANK,
                             {0, 0, 0, slot.kind == NW_BLANK_MARKED ? 1 : -1, -1},
                             NULL,
                             NULL};
    case NW_ADDRESS:
        return mdNetworkKey(19u + n, 6, 8, 8, address[n], NULL);
    case NW_DIGIT:
        return mdNetworkKey(digitKeys[n], 5, 25, 25, digits[n], NULL);
    case NW_ITEM:
        return mdNetworkKey(n, -1, 8, 7, items[n][0], items[n][1]);
    case NW_CANCEL:
        return mdNetworkKey(17, 6, 26, 26, "CANC", NULL);
    case NW_SAVE:
        return mdNetworkKey(18, 6, 26, 26, "SAVE", NULL);
    case NW_LEFT:
        return mdNetworkKey(15, 6, 26, 26, "<-- ", NULL);
    default:
        return mdNetworkKey(16, 6, 26, 26, "--> ", NULL);
    }
}

/* These short macros expand to brace initializers, so they work only inside the NETWORK_SLOT
   tables below. They keep each layout readable as a grid of keys. */
#define T(n)                                                                                                           \
    {                                                                                                                  \
        NW_TITLE, n                                                                                                    \
    }
#define A(n)                                                                                                           \
    {                                                                                                                  \
        NW_ADDRESS, n                                                                                                  \
    }
#define D(n)                                                                                                           \
    {                                                                                                                  \
        NW_DIGIT, n                                                                                                    \
    }
#define I(n)                                                                                                           \
    {                                                                                                                  \
        NW_ITEM, n                                                                                                     \
    }
#define B                                                                                                              \
    {                                                                                                                  \
        NW_BLANK, 0                                                                                                    \
    }
#define BM                                                                                                             \
    {                                                                                                                  \
        NW_BLANK_MARKED, 0                                                                                             \
    }
#define CANC                                                                                                           \
    {                                                                                                                  \
        NW_CANCEL, 0                                                                                                   \
    }
#define SAVE                                                                                                           \
    {                                                                                                                  \
        NW_SAVE, 0                                                                                                     \
    }
#define LEFT                                                                                                           \
    {                                                                                                                  \
        NW_LEFT, 0                                                                                                     \
    }
#define RIGHT                                                                                                          \
    {                                                                                                                  \
        NW_RIGHT, 0                                                                                                    \
    }
#define Z                                                                                                              \
    {                                                                                                                  \
        NW_ZERO, 0                                                                                                     \
    }

/* The title and address parts fill buttons 0 to 7. Digits 1 to 5 start at button 8, and digits 6
   to 9 and then 0 start at button 24. */
static const NETWORK_SLOT networkQj32[NETWORK_BUTTONS_QJ32] = {
    T(0), T(1), T(2), T(3), A(0), A(1), A(2), A(3), D(1), D(2), D(3), D(4), D(5), B, CANC, SAVE,
    BM,   B,    B,    I(0), I(1), I(2), I(3), I(4), D(6), D(7), D(8), D(9), D(0), B, LEFT, RIGHT,
};

/* The cells are packed and their positions become button indexes, except for the blank at position
   37, which mdSelectQj80 moves to button 79. The last two cells are zero records. */
static const NETWORK_SLOT networkQj80[NETWORK_RECORDS_QJ80] = {
    T(0), T(1), T(2), T(3), A(0), A(1), A(2), A(3), B,    D(1), D(2), D(3), D(4), D(5), B,     CANC, SAVE, BM, B, B,
    B,    B,    I(0), I(1), I(2), I(3), I(4), D(6), D(7), D(8), D(9), D(0), B,    LEFT, RIGHT, B,    B,    B,  Z, Z,
};

/* This layout has no title. The four address parts appear twice, at buttons 0 to 3 and 16 to 19,
   with the same keys 19 to 22 in both places. */
static const NETWORK_SLOT networkQj16[NETWORK_BUTTONS_QJ32] = {
    A(0), A(1), A(2), A(3), I(0), I(1), I(2), I(3), D(1), D(2), D(3), D(4), D(5), B, CANC, SAVE,
    A(0), A(1), A(2), A(3), I(4), BM,   B,    B,    D(6), D(7), D(8), D(9), D(0), B, LEFT, RIGHT,
};

static void mdNetworkTable(MENUDATA_LOGICAL_REGION_ELEMENT* table, const NETWORK_SLOT* slots, uint16_t count)
{
    for (uint16_t index = 0; index < count; index++)
    {
        if (slots[index].kind == NW_ZERO)
        {
            /* Clears the record explicitly, because the static table may still hold buttons from
               an earlier selection. */
            memset(&table[index], 0, sizeof table[index]);
            continue;
        }
        BUTTON_SPEC spec = mdNetworkSpec(slots[index]);
        mdButtonMake(&table[index], index, &spec);
    }
}

/* ---- selection ---- */

static void mdSelectQj32(void)
{
    /* The locate words start at buttons 0 and 24, so they cover 0 to 4 and 24 to 28. */
    static const uint16_t locateStarts[] = {0, 24};
    static const uint16_t navKeys[NAV_BUTTONS] = {2, 1, 3, 5, 4, 0};
    mdMapsQj32();
    for (uint16_t n = 0; n < ENCODE_ERROR_BUTTONS; n++)
        mdEncodeErrorButton(n, 30);
    mdLocateTable(QJ32_KEYS, locateStarts, 2);
    mdNavTable(navKeys);
    mdNetworkTable(tableNetwork, networkQj32, NETWORK_BUTTONS_QJ32);
    defaultMenuPtrsSize.defaultMenuLocate = QJ32_KEYS;
    defaultMenuPtrsSize.defaultMenuNetworkConfig = NETWORK_BUTTONS_QJ32;
}

static void mdSelectQj16(void)
{
    /* Starts from the QJ32 tables and then replaces the maps and the network table. The order
       matters, since the QJ32 selection would overwrite both. The encode-error, locate and
       navigation tables and the two sizes set there are kept. */
    mdSelectQj32();
    mdMapsQj16();
    mdNetworkTable(tableNetwork, networkQj16, NETWORK_BUTTONS_QJ32);
}

static void mdSelectQj80(void)
{
    /* One start for each of four rows of 20 keys, so the words appear in the first five places of
       each row. */
    static const uint16_t locateStarts[] = {0, 20, 40, 60};
    static const uint16_t navKeys[NAV_BUTTONS] = {2, 5, 1, 0, 4, 3};
    mdMapsQj80();
    for (uint16_t n = 0; n < ENCODE_ERROR_BUTTONS; n++)
        mdEncodeErrorButton(n, 19);
    mdLocateTable(QJ80_KEYS, locateStarts, 4);
    mdNavTable(navKeys);
    mdNetworkTable(tableNetwork, networkQj80, NETWORK_RECORDS_QJ80);
    /* Has to follow mdNetworkTable, which numbers this record 37 after its position. From here on,
       position and button index differ for this record, so a lookup must compare LbuttonIndex. */
    tableNetwork[37].LbuttonIndex = 79;
    defaultMenuPtrsSize.defaultMenuLocate = QJ80_KEYS;
    defaultMenuPtrsSize.defaultMenuNetworkConfig = NETWORK_RECORDS_QJ80;
}

/* Fills the tables for a panel type, then publishes their addresses and sizes. Types other than
   the QJ80 and QJ16 values get the QJ32 tables, so there is no failure path. */
void mdDefaultTablesSelect(uint32_t frontPanelType)
{
    if (frontPanelType == FRONT_PANEL_QJ80)
        mdSelectQj80();
    else if (frontPanelType == FRONT_PANEL_QJ16)
        mdSelectQj16();
    else
        mdSelectQj32();
    mdNetworkTable(tableNetworkQj32, networkQj32, NETWORK_BUTTONS_QJ32);
    defaultMenuPtrs =
        (DEFAULT_MENU_POINTERS_DATA){&mapBasic, &mapNav, tableEncodeError, tableLocate, tableNav, tableNetwork};
    /* Read from the maps after the selection has set them, so the published size cannot drift from
       the map contents. */
    defaultMenuPtrsSize.panelMapBasic = mapBasic.activeCount;
    defaultMenuPtrsSize.panelMapBasicNAV = mapNav.activeCount;
    defaultMenuPtrsSize.defaultMenuLogical = ENCODE_ERROR_BUTTONS;
    defaultMenuPtrsSize.defaultMenuNAV = NAV_BUTTONS;
}

int MenuDataDefaultMenusInit(void)
{
    static const char* const models[] = {"QJ32", "QJ80", "QJ16"};
    uint32_t type = PanelConfig_GetFrontPanelType();
    mdDefaultTablesSelect(type);
    /* The names are not in the order of the type values: type 2 picks entry 1, type 3 picks entry
       2 and the rest pick entry 0, which matches the fallback in mdDefaultTablesSelect. */
    printf("MDDMI() default menus for %s\n", models[type == FRONT_PANEL_QJ80 ? 1 : type == FRONT_PANEL_QJ16 ? 2 : 0]);
    return 0;
}

/* Returns the address of static data that the caller must not free. Before the first selection its
   pointers are NULL and the sizes from the next function are 0. */
const DEFAULT_MENU_POINTERS_DATA* MenuDataDefaultMenuPtrsGet(void)
{
    return &defaultMenuPtrs;
}

const DEFAULT_MENU_POINTERS_SIZE* MenuDataDefaultMenuPtrsSizeGet(void)
{
    return &defaultMenuPtrsSize;
}

/* ---- built-in regions ---- */

static const MENUDATA_LOGICALREGION_STRUCT* mdBuiltInRegion(MENUDATA_LOGICALREGION_STRUCT* region,
                                                            MENUDATA_LOGICAL_REGION_ELEMENT* buttons,
                                                            const BUTTON_SPEC* specs, uint16_t count)
{
    /* Numbers the buttons 0 to count - 1. A caller that needs a gap changes LbuttonIndex
       afterwards. */
    for (uint16_t n = 0; n < count; n++)
        mdButtonMake(&buttons[n], n, &specs[n]);
    menuDataSoftInit_Region(1, region, buttons, count, 0, 0, 0);
    return region;
}

int MenuDataGetMenu_SourceActions(const MENUDATA_LOGICALREGION_STRUCT** region)
{
    /* Static, because the caller receives a pointer to it. Each call rebuilds the same storage, so
       the caller does not own it and two calls share one region. */
    static MENUDATA_LOGICALREGION_STRUCT built;
    static MENUDATA_LOGICAL_REGION_ELEMENT buttons[3];
    const BUTTON_SPEC specs[3] = {
        {PNL_FCN_SIMPLE_LABEL,
         PNL_FCN_SIMPLE_LABEL,
         PANEL_CONTROL_GENERAL,
         KEY_BLANK,
         {1, 0, 0, -1, -1},
         "SHUFFLE",
         "CONTROL"},
        {PNL_FCN_SIMPLE_LABEL,
         PNL_FCN_SIMPLE_LABEL,
         PANEL_CONTROL_GENERAL,
         KEY_BLANK,
         {2, 0, 0, -1, -1},
         "PROTECT",
         "CONTROL"},
        {PNL_FCN_SIMPLE_LABEL,
         PNL_FCN_SIMPLE_LABEL,
         PANEL_CONTROL_GENERAL,
         KEY_BLANK,
         {3, 0, 0, -1, -1},
         "INFO",
         "CONTROL"},
    };
    *region = mdBuiltInRegion(&built, buttons, specs, 3);
    return 0;
}

int MenuDataGetMenu_DestinationActions(const MENUDATA_LOGICALREGION_STRUCT** region)
{
    static MENUDATA_LOGICALREGION_STRUCT built;
    static MENUDATA_LOGICAL_REGION_ELEMENT buttons[7];
    /* Read together with keys, entry by entry. The three lock and protect buttons at 2, 3 and 4
       have the same function and differ only by their keys 0, 1 and 2. */
    static const uint16_t functions[7] = {PNL_FCN_DESTINATION_ACTIVE, PNL_FCN_NONE,         PNL_FCN_LOCK_PROTECT,
                                          PNL_FCN_LOCK_PROTECT,       PNL_FCN_LOCK_PROTECT, PNL_FCN_NONE,
                                          PNL_FCN_ACTION_DESTINAION};
    static const uint32_t keys[7] = {KEY_BLANK, KEY_BLANK, 0, 1, 2, KEY_BLANK, 2};
    BUTTON_SPEC specs[7];
    for (int n = 0; n < 7; n++)
        specs[n] =
            (BUTTON_SPEC){functions[n], functions[n], PANEL_CONTROL_GENERAL, keys[n], {0, 0, 0, -1, -1}, NULL, NULL};
    *region = mdBuiltInRegion(&built, buttons, specs, 7);
    return 0;
}

int MenuDataGetMenu_DestinationActive(const MENUDATA_LOGICALREGION_STRUCT** region)
{
    static MENUDATA_LOGICALREGION_STRUCT built;
    static MENUDATA_LOGICAL_REGION_ELEMENT buttons[4];
    BUTTON_SPEC specs[4];
    /* The three select buttons take keys 1 to 3, one above their button index. */
    for (uint32_t n = 0; n < 3; n++)
        specs[n] = (BUTTON_SPEC){PNL_FCN_CATEGORY_DESTINATION_SELECT_MENU,
                                 PNL_FCN_CATEGORY_DESTINATION_SELECT_MENU,
                                 PANEL_CONTROL_DESTINATION,
                                 n + 1,
                                 {-1, -1, -1, -1, -1},
                                 NULL,
                                 NULL};
    specs[3] = (BUTTON_SPEC){PNL_FCN_MENU_EMBEDDED_NAVIGATION,
                             PNL_FCN_MENU_EMBEDDED_NAVIGATION,
                             PANEL_CONTROL_GENERAL,
                             2,
                             {-1, -1, -1, -1, -1},
                             NULL,
                             NULL};
    *region = mdBuiltInRegion(&built, buttons, specs, 4);
    /* Leaves button 3 without a record and puts the navigation button on 4. It must come after the
       build, which sets the index to 3. */
    buttons[3].LbuttonIndex = 4;
    return 0;
}

int MenuDataGetMenu_NetworkConfiguration(const MENUDATA_LOGICALREGION_STRUCT** region)
{
    static MENUDATA_LOGICALREGION_STRUCT built;
    /* Uses the records that mdDefaultTablesSelect filled and builds none itself, so a model must
       have been selected first. Until then the records are all zero. */
    menuDataSoftInit_Region(1, &built, tableNetworkQj32, NETWORK_BUTTONS_QJ32, 0, 0, 0);
    *region = &built;
    return 0;
}
