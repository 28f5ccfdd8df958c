/*
 * Supplies the press and drawing handlers of panel buttons and gathers them in two tables that
 * line up by position. A press handler either acts at once, loading a menu or region or running a
 * ganged operation, or passes the event to the background machine as an op code. A status handler
 * draws the button, and many do one-time set-up or their whole drawing on the first call after a
 * load. Both kinds work on the button's record in the panel's menu array, which holds the lookup
 * key, parameters, texts, colors and the updateState that marks the first call.
 */
#include "panelMenuFunctions.h"

#include "panel.h"
#include "panelBackground.h"
#include "panelMenuFunctionsKeys.h"
#include "panelPrivate.h"
#include "panelToMenu.h"
#include "zebqj.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define PFC_PRESS 1
#define PFC_DEFAULT_FONT PTM_FONT_STANDARD_CODE
/* Font and color limits are inclusive: 7 and 27 are still accepted, and larger parameters select a
   fallback. */
#define PFC_FONT_MAX 7u
#define PFC_COLOR_MAX 27u
/* Counts characters without the terminator. Literals passed with this length are padded with
   spaces to eight, because the length is given explicitly and a shorter literal would be read past
   its end. */
#define PFC_TEXT_LENGTH 8
#define PFC_SALVO_MAX 128u
#define PFC_SALVO_FIRED_MS 2500u
/* Must equal the value PfcFirstCall stores in updateState. If the two differed, a salvo button
   would count as fired right after its set-up. */
#define PFC_SALVO_IDLE 1
#define PFC_FPM_CHARS 3
#define PFC_FPM_FONT 5
#define PFC_MAINT_ATTRIBUTE_COLORS 0
#define PFC_MAINT_MENU_COLORS 1

static const char pfcBlank[] = "        ";

/* Bounds check shared by the handlers: a null panel, a panel without a menu array or a button
   number of PANEL_BUTTON_MAX or more gives NULL. A non-NULL result therefore also proves that
   panel may be dereferenced. */
static PANEL_LOGICAL_MENU_BUTTON_DATA* PfcButton(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button)
{
    if (panel == NULL || panel->menuArrayPtr == NULL || button >= PANEL_BUTTON_MAX)
        return NULL;
    return &panel->menuArrayPtr[button];
}

/* The button on its first call after a load (its one-time set-up done
 * here), else none. */
static PANEL_LOGICAL_MENU_BUTTON_DATA* PfcFirstCall(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button)
{
    /* An updateState of 0 means the button has not been set up since its load. Later calls return
       NULL, so handlers that draw every time fetch the button again with PfcButton. */
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfcButton(panel, button);
    if (data == NULL || data->updateState != 0)
        return NULL;
    /* Marked before the caller does its work, so a second call in the same pass already returns
       NULL, and a caller that then draws nothing gets no other chance. */
    data->updateState = 1;
    return data;
}

/* Copies exactly eight bytes whatever they hold, then terminates. The text must supply eight
   readable bytes and the field must have room for nine. */
static void PfcText8Set(char* field, const char* text)
{
    memcpy(field, text, PFC_TEXT_LENGTH);
    field[PFC_TEXT_LENGTH] = 0;
}

/* Parameter 3 overrides the ON color and parameter 4 the OFF color when they lie in 0 to 27;
   otherwise the system default for the given type is used. With parameter 4 at 27 the button gets
   color 27, with 28 it gets the default for offType. Zero is a real color here, so an unset
   override must hold a value above 27. */
void ButtonColorDefaultsSet(struct PANEL_LOGICAL_MENU_BUTTON_DATA* button, uint16_t onType, uint16_t offType)
{
    uint32_t on = button->paramsPnl[3];
    uint32_t off = button->paramsPnl[4];
    button->colorOFF = off <= PFC_COLOR_MAX ? (uint16_t)off : MenuDataSystemColorDefaultGet(offType);
    button->colorON = on <= PFC_COLOR_MAX ? (uint16_t)on : MenuDataSystemColorDefaultGetON(onType);
}

/* Fills two lines and blanks the third, so no text from an earlier drawing stays there. Both texts
   must hold eight readable characters. */
static void PfcDraw3(uint16_t panel, uint16_t button, const char* top, const char* bottom, uint16_t color,
                     uint16_t font)
{
    PanelButtonTextSet3Lines(panel, button, top, PFC_TEXT_LENGTH, bottom, PFC_TEXT_LENGTH, pfcBlank, PFC_TEXT_LENGTH,
                             color, font);
}

static void PfcDrawTop(uint16_t panel, uint16_t button, const char* text, uint16_t color)
{
    PanelButtonTextSet(panel, button, PANEL_LINE_TOP, text, PFC_TEXT_LENGTH, PFC_DEFAULT_FONT);
    PanelButtonColorSet(panel, button, color, PTM_INTENSITY_STANDARD_CODE);
}

/* ---- blank, unchanged and nothing ---- */

int PANELFUNCTIONCommandNone(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    (void)panel;
    (void)button;
    (void)state;
    return 0;
}

/* The three handlers from here on ignore the press but keep names of their own, so each function
   has its own entry in the command table. */
int PANELFUNCTIONCommandFrontPanelMessage(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    return PANELFUNCTIONCommandNone(panel, button, state);
}

int PANELFUNCTIONCommandSimpleLabel(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    return PANELFUNCTIONCommandNone(panel, button, state);
}

int PANELFUNCTIONCommandActionSource(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    return PANELFUNCTIONCommandNone(panel, button, state);
}

/* Draws nothing and leaves updateState alone, so whatever the button shows stays as it is. */
int PANELFUNCTIONStatusActionSource(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    (void)panel;
    (void)button;
    (void)panelNumber;
    return 0;
}

int PANELFUNCTIONStatusLoadRegion_FromPanelMenu(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    return PANELFUNCTIONStatusActionSource(panel, button, panelNumber);
}

int PANELFUNCTIONStatusNone(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    /* Colors are resolved once, on the first call; the blank text below is drawn on every call
       using the stored OFF color. */
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfcFirstCall(panel, button);
    if (data != NULL)
        ButtonColorDefaultsSet(data, 0, 0);
    data = PfcButton(panel, button);
    if (data != NULL)
        PanelButtonBothSet(panelNumber, button, PANEL_LINE_TOP, pfcBlank, PFC_TEXT_LENGTH, data->colorOFF,
                           PFC_DEFAULT_FONT);
    return 0;
}

/* Redraws the first text line in a fixed gray on every call. It bypasses PfcFirstCall, so
   updateState and the stored colors stay untouched. */
int PANELFUNCTIONStatusNoChange(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfcButton(panel, button);
    if (data != NULL)
        PanelButtonBothSet(panelNumber, button, PANEL_LINE_TOP, data->text8_1, PFC_TEXT_LENGTH, PB_GRAY1,
                           PFC_DEFAULT_FONT);
    return 0;
}

/* ---- menu and region loaders ---- */

static int PfcLoadMenu(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state,
                       MENUDATA_PANELMENU_HEADER** menu)
{
    /* Three results: 0 when there is nothing to do (not a press, or no such button), 1 when the
       menu was found, -1 when the key matches no menu. The lookup receives the key cut to 16 bits. */
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfcButton(panel, button);
    if (state != PFC_PRESS || data == NULL)
        return 0;
    return PANEL_PanelMenuLookupByKey((uint16_t)data->dataSourceLookupKey, menu) ? 1 : -1;
}

int PANELFUNCTIONCommandLoadMenu(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    MENUDATA_PANELMENU_HEADER* menu = NULL;
    int found = PfcLoadMenu(panel, button, state, &menu);
    /* A nonzero result means PfcLoadMenu has already validated panel and button, so the miss
       branch can read the menu array without checking again. */
    if (found > 0)
        PANEL_PanelMenuLoadPush(menu);
    else if (found < 0)
        printf("PFCLM(2) DIDN\"T find menuID %d\n", (int)panel->menuArrayPtr[button].dataSourceLookupKey);
    return 0;
}

int PANELFUNCTIONCommandLoadMenuNoStack(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    MENUDATA_PANELMENU_HEADER* menu = NULL;
    int found = PfcLoadMenu(panel, button, state, &menu);
    /* Loads into the global panelData by pointer instead of going through the push call, and does
       not use the logical panel it was called for as the target. */
    if (found > 0)
        PANEL_PanelMenuLoadByPtr(&panelData, menu);
    else if (found < 0)
        printf("PFCLM_NS(2) DIDN\"T find menuID %d\n", (int)panel->menuArrayPtr[button].dataSourceLookupKey);
    return 0;
}

int PANELFUNCTIONCommandLoadMenuHOMEFirst(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    MENUDATA_PANELMENU_HEADER* menu = NULL;
    int found = PfcLoadMenu(panel, button, state, &menu);
    /* The key is read only if PfcLoadMenu accepted the button; with a result of 0 the panel may be
       null. In that case id stays 0 and is never used, because the function returns before the
       message. */
    int id = found != 0 ? (int)panel->menuArrayPtr[button].dataSourceLookupKey : 0;
    /* The lookup serves only as an existence check here: the processor is given the menu's key,
       not the pointer. Unlike the other two menu loaders, a miss is reported to the caller as -1. */
    if (found > 0)
        PANEL_AutoHomeProcessor(2, id, 0, 0);
    if (found >= 0)
        return 0;
    printf("PFCLMWH(2) menuID %d not found\n", id);
    return -1;
}

int PANELFUNCTIONStatusLoadMenu(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfcFirstCall(panel, button);
    if (data != NULL)
        ButtonColorDefaultsSet(data, PSTAT_COLOR_LOAD_MENU1, PSTAT_COLOR_LOAD_MENU1);
    data = PfcButton(panel, button);
    if (data == NULL)
        return 0;
    MENUDATA_PANELMENU_HEADER* menu = NULL;
    /* The lookup is repeated on every call, so the label follows the target menu's own first two
       texts and changes to NO MENU once the key no longer resolves. */
    if (PANEL_PanelMenuLookupByKey((uint16_t)data->dataSourceLookupKey, &menu))
        PfcDraw3(panelNumber, button, menu->text8[0], menu->text8[1], data->colorOFF, PFC_DEFAULT_FONT);
    else
        PfcDrawTop(panelNumber, button, "NO MENU ", data->colorOFF);
    return 0;
}

/* A built region that never made it onto the panel. */
static void PfcRegionDiscard(MENUDATA_LOGICALREGION_STRUCT* region)
{
    /* The contents must be torn down while the structure is still allocated, since free releases
       only the structure itself. */
    ConfigObjectTaredownRegion(region);
    free(region);
}

/* Pushes a freshly built region into the button's region at page 0. */
static int PfcRegionPush(PANEL_LOGICAL_PANEL_DATA* panel, const PANEL_LOGICAL_MENU_BUTTON_DATA* data,
                         MENUDATA_LOGICALREGION_STRUCT* region)
{
    /* Ownership turns on this result. Zero leaves the region with the panel; anything else
       releases it here and yields -2. Either way the caller must not free it. */
    if (PANEL_LogicalRegionPageLoadPush(panel, data->region, region, 0) == 0)
        return 0;
    PfcRegionDiscard(region);
    return -2;
}

int PANELFUNCTIONCommandLoadRegion(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfcButton(panel, button);
    MENUDATA_LOGICALREGION_STRUCT* region = NULL;
    if (state != PFC_PRESS || data == NULL)
        return 0;
    /* Success needs both a zero result and a region pointer. A failed build ends with -1, which
       callers can tell from the -2 of a failed push. */
    if (MenuData_BuildFromConfig_RegionMenuSoft((uint16_t)data->dataSourceLookupKey, &region, 0) != 0 || region == NULL)
        return -1;
    return PfcRegionPush(panel, data, region);
}

/* Draws on the first call only, so the label does not follow later configuration changes. The text
   comes from the button itself, not from the region. */
int PANELFUNCTIONStatusLoadRegion(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfcFirstCall(panel, button);
    MENUDATA_LOGICALREGION_STRUCT* unused = NULL;
    if (data == NULL)
        return 0;
    ButtonColorDefaultsSet(data, PSTAT_COLOR_LOAD_MENU1, PSTAT_COLOR_LOAD_MENU1);
    /* With 1 as the last argument a positive result counts as found, while the press handler
       passes 0 and takes zero as success. The two tests are not interchangeable. */
    if (MenuData_BuildFromConfig_RegionMenuSoft((uint16_t)data->dataSourceLookupKey, &unused, 1) > 0)
        PfcDraw3(panelNumber, button, data->text8_1, data->text8_2, data->colorOFF, PFC_DEFAULT_FONT);
    else
        PfcDrawTop(panelNumber, button, "NO MENU ", data->colorOFF);
    return 0;
}

int PANELFUNCTIONCommandLoadRegion_FromPanelMenu(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfcButton(panel, button);
    MENUDATA_LOGICALREGION_STRUCT* region = NULL;
    if (state != PFC_PRESS || data == NULL)
        return 0;
    /* Same build and push sequence as PANELFUNCTIONCommandLoadRegion, but the region is built from
       a panel menu, and each failure is also written to standard output. */
    if (MenuData_BuildFromConfig_RegionFromPanelMenuSoft((uint16_t)data->dataSourceLookupKey, &region) != 0 ||
        region == NULL)
    {
        puts("###DBG PFCLR_FPM() -1)");
        return -1;
    }
    if (PfcRegionPush(panel, data, region) == 0)
        return 0;
    puts("###DBG PFCLR_FPM() -2)");
    return -2;
}

/* The lookup key picks the color menu to build: 0 for attribute colors, 1 for menu colors. Other
   keys return 0 before anything is built, so they count as handled, not as an error. */
int PANELFUNCTIONCommandMaint(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfcButton(panel, button);
    MENUDATA_LOGICALREGION_STRUCT* region = NULL;
    if (state != PFC_PRESS || data == NULL)
        return 0;
    int built;
    if (data->dataSourceLookupKey == PFC_MAINT_ATTRIBUTE_COLORS)
        built = MenuDataLogicalMenuBuild_ColorsAttributeMenu(&region);
    else if (data->dataSourceLookupKey == PFC_MAINT_MENU_COLORS)
        built = MenuDataLogicalMenuBuild_ColorsMenu(&region);
    else
        return 0;
    if (built != 0 || region == NULL)
        return -1;
    return PfcRegionPush(panel, data, region);
}

int PANELFUNCTIONStatusMaint(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfcFirstCall(panel, button);
    /* PfcFirstCall runs before the key is tested, so a button with a key above 1 is marked as set
       up although nothing is drawn for it. */
    if (data == NULL || data->dataSourceLookupKey > PFC_MAINT_MENU_COLORS)
        return 0;
    const char* top = data->dataSourceLookupKey == PFC_MAINT_ATTRIBUTE_COLORS ? "ATRIBUTE" : "MENU    ";
    /* Takes the system color directly, so the color overrides in parameters 3 and 4 have no effect
       on this button. */
    PfcDraw3(panelNumber, button, top, "COLORS  ", MenuDataSystemColorDefaultGet(PSTAT_COLOR_MENU2), PFC_DEFAULT_FONT);
    return 0;
}

/* ---- labels and the front-panel message ---- */

int PANELFUNCTIONStatusSimpleLabel(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfcFirstCall(panel, button);
    if (data == NULL)
        return 0;
    ButtonColorDefaultsSet(data, PSTAT_COLOR_MENU2, PSTAT_COLOR_MENU2);
    /* Parameter 2 chooses the font: 0 to 7 are used as given, 8 and above fall back to the
       standard font. */
    uint16_t font = data->paramsPnl[2] <= PFC_FONT_MAX ? (uint16_t)data->paramsPnl[2] : PFC_DEFAULT_FONT;
    PanelButtonBothSet(panelNumber, button, PANEL_LINE_TOP, data->text8_1, PFC_TEXT_LENGTH, data->colorOFF, font);
    /* The second text goes to the bottom line and the third to the middle. Empty texts are
       skipped, so a label with one text is set without any added lines. */
    if (data->text8_2[0] != 0)
        PanelButtonTextAdd(panelNumber, button, PANEL_LINE_BOTTOM, data->text8_2, PFC_TEXT_LENGTH, font);
    if (data->text8_3[0] != 0)
        PanelButtonTextAdd(panelNumber, button, PANEL_LINE_MIDDLE, data->text8_3, PFC_TEXT_LENGTH, font);
    return 0;
}

/* Shows a three-character slice of the shared front-panel message, so a row of buttons can spell
   it out. It redraws on every call because the message can change without the button being
   reloaded. */
int PANELFUNCTIONStatusFrontPanelMessage(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfcButton(panel, button);
    if (data == NULL)
        return 0;
    char text[PFC_FPM_CHARS + 1] = {0};
    /* The mask limits the slice number to 0 to 31. Parameter 2 copies characters 6 to 8; parameter
       33 wraps to slice 1 and copies 3 to 5. Slice 31 reads up to index 95, so the message buffer
       needs at least 96 bytes. The fourth byte of text stays zero as the terminator. */
    memcpy(text, &globalFrontPanelMesg[PFC_FPM_CHARS * (data->paramsPnl[0] & 31u)], PFC_FPM_CHARS);
    uint16_t color = MenuDataSystemColorDefaultGet(PSTAT_COLOR_MENU4);
    PanelButtonBothSet(panelNumber, button, PANEL_LINE_TOP, text, PFC_FPM_CHARS, color, PFC_FPM_FONT);
    PanelButtonTextSet3LinesBackground(panelNumber, button, pfcBlank, PFC_TEXT_LENGTH, pfcBlank, PFC_TEXT_LENGTH,
                                       pfcBlank, PFC_TEXT_LENGTH, color, PFC_DEFAULT_FONT);
    return 0;
}

/* ---- ganged takes, panel lock, salvo, destination misc ---- */

int PANELFUNCTIONCommandActionDestination(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    /* Translates the button's key to an operation number: key 0 runs 0, key 1 runs 1 and key 2
       runs 6. A new key needs an entry here, and the size test below adapts by itself. */
    static const int operations[] = {0, 1, 6};
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfcButton(panel, button);
    if (state != PFC_PRESS || data == NULL)
        return 0;
    if (data->dataSourceLookupKey < sizeof operations / sizeof operations[0])
        PANEL_DestinationGangedProcess(operations[data->dataSourceLookupKey], panel->uniQID, 0);
    /* Every panel is refreshed, not just this one, and this also happens when the key had no
       operation. */
    PANEL_LogicalPanelUpdate(PANEL_ALL_PANELS);
    return 0;
}

int PANELFUNCTIONStatusActionDestination(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfcFirstCall(panel, button);
    if (data != NULL)
    {
        /* The fixed label replaces any text loaded with the button, and later calls draw it from
           the record. */
        PfcText8Set(data->text8_1, " GANGED ");
        PfcText8Set(data->text8_2, " TAKES  ");
    }
    data = PfcButton(panel, button);
    if (data == NULL)
        return 0;
    PfcDraw3(panelNumber, button, data->text8_1, data->text8_2, MenuDataSystemColorDefaultGet(PSTAT_COLOR_MENU5),
             PFC_DEFAULT_FONT);
    /* Operation 5 is used as a query: a result of 1 adds a background text with ACTIVE on the
       second line. It is asked on each call, so the display follows the ganged state without a
       reload. */
    if (PANEL_DestinationGangedProcess(5, panel->uniQID, 0) == 1)
        PanelButtonTextSet3LinesBackground(panelNumber, button, data->text8_1, PFC_TEXT_LENGTH, "<ACTIVE>",
                                           PFC_TEXT_LENGTH, pfcBlank, PFC_TEXT_LENGTH, PB_GRN_BLU1, PFC_DEFAULT_FONT);
    return 0;
}

/* Writes the text once and afterwards updates only the color, which is enough because the label is
   the same in both states. */
int PANELFUNCTIONStatusPanelLock(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfcFirstCall(panel, button);
    if (data != NULL)
    {
        PanelButtonTextSet(panelNumber, button, PANEL_LINE_TOP, " PANEL  ", PFC_TEXT_LENGTH, PFC_DEFAULT_FONT);
        PanelButtonTextAdd(panelNumber, button, PANEL_LINE_BOTTOM, " LOCKED ", PFC_TEXT_LENGTH, PFC_DEFAULT_FONT);
        /* The fallbacks are fixed, green for OFF and red for ON, rather than the system defaults
           that ButtonColorDefaultsSet would choose. */
        data->colorOFF = data->paramsPnl[4] <= PFC_COLOR_MAX ? (uint16_t)data->paramsPnl[4] : PB_GRN1;
        data->colorON = data->paramsPnl[3] <= PFC_COLOR_MAX ? (uint16_t)data->paramsPnl[3] : PB_RED2;
    }
    data = PfcButton(panel, button);
    if (data == NULL)
        return 0;
    /* The color follows the lock state of the currently active logical panel, which need not be
       the panel passed in. The remainder keeps the index below PANEL_LPANEL_MAX. */
    const PANEL_LOGICAL_PANEL_DATA* active = PANEL_LogicalPanelPtrGet(PANEL_LogicalPanelActiveGet() % PANEL_LPANEL_MAX);
    uint16_t color = active->logicalPanelLockState != 0 ? data->colorON : data->colorOFF;
    PanelButtonColorSet(panelNumber, button, color, PTM_INTENSITY_STANDARD_CODE);
    return 0;
}

static void PfcSalvoSetUp(PANEL_LOGICAL_MENU_BUTTON_DATA* data)
{
    ButtonColorDefaultsSet(data, PSTAT_COLOR_SOURCE, PSTAT_COLOR_SOURCE);
    /* Valid salvo keys are 0 to 127. For a higher key both colors become the idle color, so the
       button looks the same whether or not it counts as fired. */
    if (data->dataSourceLookupKey >= PFC_SALVO_MAX)
    {
        PfcText8Set(data->text8_1, "NO      ");
        PfcText8Set(data->text8_2, "SALVO   ");
        data->colorOFF = MenuDataSystemColorDefaultGet(PSTAT_COLOR_BUTTON_IDLE);
        data->colorON = data->colorOFF;
    }
    else if (data->text8_1[0] == 0)
    {
        char number[PANEL_TEXT8_SIZE + 8];
        /* Only a button without a first text gets a generated label. Key 5 gives two spaces, the
           digit and three spaces, six characters in all. They are copied over a line of eight
           spaces without their terminator, so the padding survives. The key is below 128 here, so
           three digits are enough. */
        snprintf(number, sizeof number, "%3d   ", (int)data->dataSourceLookupKey);
        PfcText8Set(data->text8_1, "SALVO   ");
        memset(data->text8_2, ' ', PFC_TEXT_LENGTH);
        memcpy(data->text8_2, number, strlen(number) < PFC_TEXT_LENGTH ? strlen(number) : PFC_TEXT_LENGTH);
        data->text8_2[PFC_TEXT_LENGTH] = 0;
    }
}

/* Any updateState other than 1 counts as recently fired and shows the ON color. The set-up leaves
   1 behind, so a freshly loaded button starts idle. */
int PANELFUNCTIONStatusSystemSalvo(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfcFirstCall(panel, button);
    if (data != NULL)
        PfcSalvoSetUp(data);
    data = PfcButton(panel, button);
    if (data == NULL)
        return 0;
    uint16_t color = data->colorOFF;
    if (data->updateState != PFC_SALVO_IDLE)
    {
        /* The state is reset only when this handler runs. At exactly 2500 ms the button still
           shows ON; the first call after that returns it to idle and draws the OFF color. */
        if (PanelClockMsSince(data->msecPressLast) > PFC_SALVO_FIRED_MS)
            data->updateState = PFC_SALVO_IDLE;
        else
            color = data->colorON;
    }
    PfcDraw3(panelNumber, button, data->text8_1, data->text8_2, color, PFC_DEFAULT_FONT);
    return 0;
}

/* The label is fixed and drawn on the first call only; texts loaded with the button are not used. */
int PANELFUNCTIONStatusDestinationMisc(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = PfcFirstCall(panel, button);
    if (data == NULL)
        return 0;
    ButtonColorDefaultsSet(data, PSTAT_COLOR_MENU2, PSTAT_COLOR_MENU2);
    PfcDraw3(panelNumber, button, "PREVIOUS", "SOURCE  ", data->colorOFF, PFC_DEFAULT_FONT);
    return 0;
}

/* ---- status handlers of the background processors ---- */

int PANELFUNCTIONStatusAudioShuffleLevel(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    /* This handler and the next three hand over their arguments unchanged and return the
       processor's result as it is; the set-up and drawing rules live there. */
    return PnlBgrndAudioShuffleLevelStatus(panel, button, panelNumber);
}

int PANELFUNCTIONStatusAudioShuffleSource(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    return PnlBgrndAudioShuffleSourceStatus(panel, button, panelNumber);
}

int PANELFUNCTIONStatusSystemStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    return PnlBgrndSystemStatusStatus(panel, button, panelNumber);
}

int PANELFUNCTIONStatusAudioShuffleSelectLevel(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    return PnlBgrndAudioShuffleRouterLevelSelectStatus(panel, button, panelNumber);
}

/* ---- keys that hand their events to the background machine ---- */

#define PFC_QUEUE_HANDLER(name, opCode)                                                                                \
    int name(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)                                         \
    {                                                                                                                  \
        return PANEL_BackgroundQMsgGen(panel, button, state, opCode);                                                  \
    }

/* Each line defines a complete handler that differs only in its op code. The state is forwarded as
   received, with no test for PFC_PRESS and no button check, so the receiving side has to tell
   presses from other states. The plain and Soft variants of source and destination share an op
   code and cannot be told apart by it. */
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandSource, PPROC_OPCODE_SOURCE_BUTTON)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandSourceSoft, PPROC_OPCODE_SOURCE_BUTTON)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandDestination, PPROC_OPCODE_DESTINATION_BUTTON)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandDestinationSoft, PPROC_OPCODE_DESTINATION_BUTTON)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandLevel, PPROC_OPCODE_ROUTER_LEVEL)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandPreset, PPROC_OPCODE_DESTINATION_PRESET_BUTTON)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandAudioShuffleLevel, PPROC_OPCODE_AUDIO_SHUFFLE_LEVEL)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandAudioShuffleSource, PPROC_OPCODE_AUDIO_SHUFFLE_SRC)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandAudioShuffleSelectLevel, PPROC_OPCODE_AUDIO_SHUFFLE_LVLSEL)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandSystemStatus, PPROC_OPCODE_SYSTEM_STATUS)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandGroupNameSourceSoft, PPROC_OPCODE_BY_GROUP_SELECT_SRC)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandDestinationByGroupNameSelect, PPROC_OPCODE_BY_GROUP_SELECT_DEST)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandSourceByCategorySelect, PPROC_OPCODE_BY_CATEGORY_SELECT_SRC)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandDestinationByCategorySelect, PPROC_OPCODE_BY_CATEGORY_SELECT_DEST)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandSourceSelectMenu, PPROC_OPCODE_SELECT_MENU_SOURCE)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandDestinationSelectMenu, PPROC_OPCODE_SELECT_MENU_DESTINATION)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandLockProtect, PPROC_OPCODE_LOCK_PROTECT)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandSourceDestinationCombo, PPROC_OPCODE_SRC_DEST_COMBO)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandPanelLock, PPROC_OPCODE_PANEL_LOCK)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandSystemSalvo, PPROC_OPCODE_SYSTEM_SALVO)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandNetworkConfiguration, PPROC_OPCODE_NETWORK_CONFIG)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandDestinationMisc, PPROC_OPCODE_DESTINATION_MISC)
PFC_QUEUE_HANDLER(PANELFUNCTIONCommandRouterLevelBPS, PPROC_OPCODE_ROUTER_LEVEL_BPS)

/* ---- the tables ---- */

const PANEL_FUNCTION_COMMAND functionCommandTable[PNL_FCN_MAX] = {
    PANELFUNCTIONCommandNone,
    NULL,
    PANELFUNCTIONCommandLoadMenu,
    PANELFUNCTIONCommandLevel,
    PANELFUNCTIONCommandNAV,
    PANELFUNCTIONCommandSource,
    PANELFUNCTIONCommandDestination,
    PANELFUNCTIONCommandPreset,
    PANELFUNCTIONCommandSourceByTreeCreate,
    PANELFUNCTIONCommandSourceByTreeSelect,
    PANELFUNCTIONCommandDestinationByTreeCreate,
    PANELFUNCTIONCommandDestinationByTreeSelect,
    PANELFUNCTIONCommandAudioShuffleLevel,
    PANELFUNCTIONCommandAudioShuffleSource,
    PANELFUNCTIONCommandSystemStatus,
    PANELFUNCTIONCommandDestinationSoft,
    PANELFUNCTIONCommandSourceSoft,
    PANELFUNCTIONCommandGroupNameSourceSoft,
    PANELFUNCTIONCommandDestinationByGroupNameSelect,
    PANELFUNCTIONCommandSourceByCategorySelect,
    PANELFUNCTIONCommandDestinationByCategorySelect,
    PANELFUNCTIONCommandSourceSelectMenu,
    PANELFUNCTIONCommandDestinationSelectMenu,
    PANELFUNCTIONCommandAudioShuffleSelectLevel,
    PANELFUNCTIONCommandDestinationActive,
    PANELFUNCTIONCommandFrontPanelMessage,
    PANELFUNCTIONCommandSimpleLabel,
    PANELFUNCTIONCommandActionDestination,
    PANELFUNCTIONCommandActionSource,
    PANELFUNCTIONCommandLockProtect,
    PANELFUNCTIONCommandMaint,
    PANELFUNCTIONCommandLoadRegion,
    PANELFUNCTIONCommandLoadRegion_FromPanelMenu,
    PANELFUNCTIONCommandSourceDestinationCombo,
    PANELFUNCTIONCommandPanelLock,
    PANELFUNCTIONCommandSystemSalvo,
    PANELFUNCTIONCommandMenuEmbeddedNavigation,
    NULL,
    PANELFUNCTIONCommandNetworkConfiguration,
    PANELFUNCTIONCommandDestinationMisc,
    NULL,
    PANELFUNCTIONCommandLoadMenuNoStack,
    PANELFUNCTIONCommandRouterLevelBPS,
    PANELFUNCTIONCommandLoadMenuHOMEFirst,
};

/* Must stay in step with functionCommandTable, since the same position means the same function in
   both: position 2 loads a menu in one and draws its label in the other. Inserting or removing an
   entry in only one table would pair every later button with the wrong handler. Some positions are
   NULL in one table only, such as 1, 37 and 40 for commands and 41 and 43 here, so an entry has to
   be tested before it is called. */
const PANEL_FUNCTION_STATUS functionStatusTable[PNL_FCN_MAX] = {
    PANELFUNCTIONStatusNone,
    PANELFUNCTIONStatusNoChange,
    PANELFUNCTIONStatusLoadMenu,
    PANELFUNCTIONStatusLevel,
    PANELFUNCTIONStatusNAV,
    PANELFUNCTIONStatusSource,
    PANELFUNCTIONStatusDestination,
    PANELFUNCTIONStatusPreset,
    PANELFUNCTIONStatusSourceByTreeCreate,
    PANELFUNCTIONStatusSourceByTreeSelect,
    PANELFUNCTIONStatusDestinationByTreeCreate,
    PANELFUNCTIONStatusDestinationByTreeSelect,
    PANELFUNCTIONStatusAudioShuffleLevel,
    PANELFUNCTIONStatusAudioShuffleSource,
    PANELFUNCTIONStatusSystemStatus,
    PANELFUNCTIONStatusDestinationSoft,
    PANELFUNCTIONStatusSourceSoft,
    PANELFUNCTIONStatusGroupNameSourceSoft,
    PANELFUNCTIONStatusDestinationByGroupNameSelect,
    PANELFUNCTIONStatusSourceByCategorySelect,
    PANELFUNCTIONStatusDestinationByCategorySelect,
    PANELFUNCTIONStatusSourceSelectMenu,
    PANELFUNCTIONStatusDestinationSelectMenu,
    PANELFUNCTIONStatusAudioShuffleSelectLevel,
    PANELFUNCTIONStatusDestinationActive,
    PANELFUNCTIONStatusFrontPanelMessage,
    PANELFUNCTIONStatusSimpleLabel,
    PANELFUNCTIONStatusActionDestination,
    PANELFUNCTIONStatusActionSource,
    PANELFUNCTIONStatusLockProtect,
    PANELFUNCTIONStatusMaint,
    PANELFUNCTIONStatusLoadRegion,
    PANELFUNCTIONStatusLoadRegion_FromPanelMenu,
    PANELFUNCTIONStatusSourceDestinationCombo,
    PANELFUNCTIONStatusPanelLock,
    PANELFUNCTIONStatusSystemSalvo,
    PANELFUNCTIONStatusMenuEmbeddedNavigation,
    PANELFUNCTIONStatusSourceDestinationComboNoDestDisplay,
    PANELFUNCTIONStatusNetworkConfiguration,
    PANELFUNCTIONStatusDestinationMisc,
    PANELFUNCTIONStatusDestinationTop,
    NULL,
    PANELFUNCTIONStatusRouterLevelBPS,
    NULL,
};
