/*
 * Keeps a model of each key's text, colour and blink and sends the differences to the panel in
 * portions. Setters change just the model; MenuManagerHwUpdate, called repeatedly, does one step
 * per call: compare the model with a snapshot and mark changed keys, push marked keys in index
 * order, or wait out a pause between portions. Records are built from the live model, while the
 * snapshot decides which layers are sent. MenuManagerInit must come first, and since the state is
 * static and has no locking, setters and updates belong on one thread.
 */
#include "menuManager.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "hardwareInterface.h"
#include "menuManagerHWInterface.h"
#include "zebqj.h"

#define MM_STANDARD_FONT 7
#define MM_INIT_INTENSITY 3
#define MM_LAYER_COUNT 2
#define MM_LINE_COUNT 3

enum
{
    MM_STATE_START = 0,
    MM_STATE_COMPARE = 1,
    MM_STATE_BEGIN_PUSH = 2,
    MM_STATE_PUSH = 3,
    MM_STATE_PAUSE = 4
};

static const uint16_t mmInitLineY[MM_LINE_COUNT] = {0, 10, 19};
static const char mmInitLineTag[MM_LINE_COUNT] = {'T', 'M', 'B'};
static const char mmBlankText[] = "        ";
/* One space longer than the blank text. It also fills the ninth byte, which stays zero in the
   model, so it differs even from a line of eight blanks. */
static const char mmStaleText[] = "         ";

static MENU_MANAGER_SCREEN_DATA* menuDisplays = NULL;
/* Copy of each key as of the last compare, which is not yet what the panel shows while a push is
   under way. */
static MENU_MANAGER_MENU_CMND_BTN* lastButtonStatus = NULL;
static MENU_MANAGER_SCREEN_ELEMENT blankDisplay;

/* Change bits per key, set by a compare or a forced update and read by the push. Sending does not
   clear them; the next compare overwrites them. */
static uint8_t changes[MM_MAX_BUTTONS];
static int myState = MM_STATE_START;
static int nextState = MM_STATE_PUSH;
/* Index of the next key to push, kept between calls so that a push resumes where the pause
   interrupted it. */
static uint16_t lastSentIdx;
static uint32_t msecStart;

const MENU_MANAGER_SCREEN_DATA* MenuManagerModelGet(void)
{
    return menuDisplays;
}

/* Can be called again: existing buffers are kept and the model returns to its start content, but
   the state machine stays where it was. */
int MenuManagerInit(uint16_t buttonCount)
{
    if (buttonCount > MM_MAX_BUTTONS)
    {
        printf("MenuDispInit(ERROR) buttonCount %d is out of range, max is %d\n", buttonCount, MM_MAX_BUTTONS);
        return -1;
    }
    if (menuDisplays == NULL)
    {
        menuDisplays = calloc(1, sizeof *menuDisplays);
        if (menuDisplays == NULL)
        {
            printf("MenuDispInit(ERROR) Error getting mem for menuDisplays\n");
            return -1;
        }
    }
    if (lastButtonStatus == NULL)
    {
        lastButtonStatus = calloc(MM_MAX_BUTTONS, sizeof *lastButtonStatus);
        if (lastButtonStatus == NULL)
        {
            printf("MenuDispInit(ERROR) Error getting mem for lastButtonStatus\n");
            return -1;
        }
    }
    InitMenuDisplay(buttonCount);
    return 0;
}

int MenuManagerShutdown(void)
{
    free(menuDisplays);
    free(lastButtonStatus);
    menuDisplays = NULL;
    lastButtonStatus = NULL;
    return 0;
}

/* Copies eight bytes whatever the length of the text, so the source must hold at least eight. The
   memset leaves the ninth byte as terminator. */
static void MMLineSet(MENU_MANAGER_TEXT_DATA* line, const char* text, uint16_t y)
{
    memset(line->text8, 0, sizeof line->text8);
    memcpy(line->text8, text, MM_TEXT_CHARS);
    line->locX = 0;
    line->locY = y;
    line->len = MM_TEXT_CHARS;
    line->font = MM_STANDARD_FONT;
}

/* Both layers show "MAIN T nn" style lines on an active key and blanks on
 * an inactive one. */
static void MMKeyInit(MENU_MANAGER_SCREEN_ELEMENT* element, int key, int active)
{
    memset(element, 0, sizeof *element);
    element->active = (int16_t)active;
    element->btn.active_fgbg = (uint16_t)(active ? MM_DEST_FG : 0);
    for (int layer = 0; layer < MM_LAYER_COUNT; layer++)
    {
        MENU_MANAGER_BUTTON_DATA* data = &element->btn.data[layer];
        for (int line = 0; line < MM_LINE_COUNT; line++)
        {
            char text[32];
            /* One or two digits fill the eight characters exactly: key 5 gives "MAIN T 5", key 12
               gives "MAIN T12". MMLineSet takes no more than eight, so a third digit is not kept. */
            snprintf(text, sizeof text, "MAIN %c%2d", mmInitLineTag[line], key);
            MMLineSet(&data->line[line], active ? text : mmBlankText, mmInitLineY[line]);
        }
        data->statusColor[1] = (uint16_t)(active ? 1 : 0);
        data->statusColor[3] = MM_INIT_INTENSITY;
    }
}

/* Needs both buffers allocated. Every key of the array is set, those from buttonCount up as
   inactive blanks. */
void InitMenuDisplay(uint16_t buttonCount)
{
    menuDisplays->activeButtons = buttonCount;
    for (int key = 0; key < MM_MAX_BUTTONS; key++)
    {
        MMKeyInit(&menuDisplays->displays[key], key, key < buttonCount);
    }
    MMKeyInit(&blankDisplay, 0, 0);
    blankDisplay.btn.active_fgbg = MM_DEST_FG;
    /* With the snapshot equal to the model the next compare finds nothing, so it takes a forced
       update to send this start screen. */
    MenuButtonStatusSync();
}

void MenuButtonStatusSync(void)
{
    for (int key = 0; key < MM_MAX_BUTTONS; key++)
    {
        lastButtonStatus[key] = menuDisplays->displays[key].btn;
    }
}

/* ---- setters ---- */

static MENU_MANAGER_MENU_CMND_BTN* MMKeyGet(uint16_t key)
{
    /* The limit is the array size, not activeButtons: an inactive key can be written, but compare
       and push stop before it. */
    if (menuDisplays == NULL || key >= MM_MAX_BUTTONS)
    {
        return NULL;
    }
    return &menuDisplays->displays[key].btn;
}

/* Blanks the text of the named layers and leaves length, position, font and colour alone. Clearing
   the foreground also takes the background out of use and ends the blink; clearing just the
   background does neither. */
void MenuManagerButtonTextClear(const MENU_MANAGER_COMMAND_STRUCT* command)
{
    MENU_MANAGER_MENU_CMND_BTN* btn = MMKeyGet(command->btn);
    if (btn == NULL)
    {
        return;
    }
    for (int layer = 0; layer < MM_LAYER_COUNT; layer++)
    {
        if (!(command->dest_fgbg & (1 << layer)))
        {
            continue;
        }
        for (int line = 0; line < MM_LINE_COUNT; line++)
        {
            memcpy(btn->data[layer].line[line].text8, mmBlankText, MM_TEXT_CHARS);
        }
    }
    if (command->dest_fgbg & MM_DEST_FG)
    {
        btn->active_fgbg = MM_DEST_FG;
        btn->blink = 0;
    }
}

static void MMLayerColorSet(MENU_MANAGER_BUTTON_DATA* data, const MENU_MANAGER_COMMAND_STRUCT* command)
{
    data->statusColor[0] = command->colorRed;
    data->statusColor[1] = command->colorGrn;
    data->statusColor[2] = command->colorBlu;
    if (command->intensity != MM_KEEP)
    {
        data->statusColor[3] = command->intensity;
    }
}

static void MMLayerLineSet(MENU_MANAGER_TEXT_DATA* line, const MENU_MANAGER_COMMAND_STRUCT* command)
{
    uint16_t length = command->len > MM_TEXT_CHARS ? MM_TEXT_CHARS : command->len;
    /* Characters past the length keep their old values: "AB" with length 2 over "MAIN T 5" leaves
       "ABIN T 5" and len 2. */
    memcpy(line->text8, command->text8, length);
    line->len = length;
    line->locX = command->locX;
    line->locY = command->locY;
    if (command->font != MM_KEEP)
    {
        line->font = command->font;
    }
}

/* Applies text and/or colour to the layers the command names; writing the
 * background puts that layer in use. */
static void MMLayersWrite(const MENU_MANAGER_COMMAND_STRUCT* command, int withText, int withColor)
{
    MENU_MANAGER_MENU_CMND_BTN* btn = MMKeyGet(command->btn);
    /* The line is checked only when text is written, so a colour command may carry any line value. */
    if (btn == NULL || (withText && command->line >= MM_LINE_COUNT))
    {
        return;
    }
    for (int layer = 0; layer < MM_LAYER_COUNT; layer++)
    {
        if (!(command->dest_fgbg & (1 << layer)))
        {
            continue;
        }
        if (withText)
        {
            MMLayerLineSet(&btn->data[layer].line[command->line], command);
        }
        if (withColor)
        {
            MMLayerColorSet(&btn->data[layer], command);
        }
        if (layer == MM_BTN_BG)
        {
            btn->active_fgbg |= MM_DEST_BG;
        }
    }
    /* Blink belongs to the key and not to a layer, so it is set once, after the loop. */
    if (withText && command->blink != MM_KEEP)
    {
        btn->blink = command->blink;
    }
}

void MenuManagerSetButtonStatus(const MENU_MANAGER_COMMAND_STRUCT* command)
{
    MMLayersWrite(command, 0, 1);
}

void MenuManagerSetButtonText(const MENU_MANAGER_COMMAND_STRUCT* command)
{
    MMLayersWrite(command, 1, 0);
}

void MenuManagerSetButtonBoth(const MENU_MANAGER_COMMAND_STRUCT* command)
{
    MMLayersWrite(command, 1, 1);
}

/* The ramp shares the blink field: it is pushed like a blink change, and a later text command
   replaces it unless its blink is MM_KEEP. MM_KEEP has no special meaning here and would be
   stored. */
void MenuManagerSetButtonRamp(uint16_t key, uint16_t ramp)
{
    MENU_MANAGER_MENU_CMND_BTN* btn = MMKeyGet(key);
    if (btn == NULL)
    {
        return;
    }
    btn->blink = ramp;
    printf("###DBG MMSBR() set ramp to %2x\n", ramp);
}

/* Fills the command from the model, chosen by its btn, line and dest_fgbg. The foreground wins if
   both bits are set, and the background is read if the foreground bit is clear. A bad key or no
   model gives -1, a bad line -2, both with the command untouched. */
int MenuManagerButtonInfoGet(MENU_MANAGER_COMMAND_STRUCT* command)
{
    const MENU_MANAGER_MENU_CMND_BTN* btn;
    const MENU_MANAGER_BUTTON_DATA* data;
    const MENU_MANAGER_TEXT_DATA* line;
    if (command->btn >= MM_MAX_BUTTONS || menuDisplays == NULL)
    {
        return -1;
    }
    if (command->line >= MM_LINE_COUNT)
    {
        return -2;
    }
    btn = &menuDisplays->displays[command->btn].btn;
    data = &btn->data[(command->dest_fgbg & MM_DEST_FG) ? MM_BTN_FG : MM_BTN_BG];
    line = &data->line[command->line];
    memcpy(command->text8, line->text8, sizeof command->text8);
    command->len = line->len;
    command->locX = line->locX;
    command->locY = line->locY;
    command->font = line->font;
    command->blink = btn->blink;
    command->attrText = 0;
    command->colorRed = data->statusColor[0];
    command->colorGrn = data->statusColor[1];
    command->colorBlu = data->statusColor[2];
    command->intensity = data->statusColor[3];
    return 0;
}

void MenuManagerDim(uint16_t firstKey, uint16_t count)
{
    (void)firstKey;
    (void)count;
}

/* ---- change tracking and push ---- */

static int MMLineDiffers(const MENU_MANAGER_TEXT_DATA* a, const MENU_MANAGER_TEXT_DATA* b)
{
    return memcmp(a->text8, b->text8, sizeof a->text8) != 0 || a->locX != b->locX || a->locY != b->locY ||
           a->len != b->len || a->font != b->font;
}

static int MMColorDiffers(const MENU_MANAGER_BUTTON_DATA* a, const MENU_MANAGER_BUTTON_DATA* b)
{
    return memcmp(a->statusColor, b->statusColor, sizeof a->statusColor) != 0;
}

/* Makes the last-sent lower lines compare as changed, so that a new top
 * line or blink resends all three lines. */
static void MMLowerLinesStale(MENU_MANAGER_BUTTON_DATA* sent)
{
    memcpy(sent->line[MM_BTN_LINE_MID].text8, mmStaleText, sizeof sent->line[MM_BTN_LINE_MID].text8);
    memcpy(sent->line[MM_BTN_LINE_BTM].text8, mmStaleText, sizeof sent->line[MM_BTN_LINE_BTM].text8);
}

/* Returns the change bits of one layer. Making the lower lines stale forces the last test to
   succeed, so a changed top line or blink always brings all three lines: a new blink alone gives
   0x0D, a new colour alone 0x02, both together 0x0F. The altered snapshot lines last only until
   MMCompare copies the key. */
static uint8_t MMLayerCompare(const MENU_MANAGER_MENU_CMND_BTN* model, MENU_MANAGER_MENU_CMND_BTN* sent, int layer)
{
    const MENU_MANAGER_BUTTON_DATA* now = &model->data[layer];
    MENU_MANAGER_BUTTON_DATA* before = &sent->data[layer];
    uint8_t marks = 0;
    if (MMLineDiffers(&now->line[MM_BTN_LINE_TOP], &before->line[MM_BTN_LINE_TOP]))
    {
        marks |= MM_CHANGE_TOP;
        MMLowerLinesStale(before);
    }
    if (MMColorDiffers(now, before))
    {
        marks |= MM_CHANGE_COLOR;
    }
    if (model->blink != sent->blink)
    {
        marks |= MM_CHANGE_TOP;
        MMLowerLinesStale(before);
    }
    if (MMLineDiffers(&now->line[MM_BTN_LINE_MID], &before->line[MM_BTN_LINE_MID]) ||
        MMLineDiffers(&now->line[MM_BTN_LINE_BTM], &before->line[MM_BTN_LINE_BTM]))
    {
        marks |= MM_CHANGE_TOP | MM_CHANGE_MID | MM_CHANGE_BTM;
    }
    return marks;
}

static int MMCompare(void)
{
    int found = 0;
    for (int key = 0; key < menuDisplays->activeButtons && key < MM_MAX_BUTTONS; key++)
    {
        const MENU_MANAGER_MENU_CMND_BTN* model = &menuDisplays->displays[key].btn;
        changes[key] = MMLayerCompare(model, &lastButtonStatus[key], MM_BTN_FG);
        /* The background counts only while in use. Its bits go into the same byte, so a change in
           one layer resends both. */
        if (model->active_fgbg & MM_DEST_BG)
        {
            changes[key] |= MMLayerCompare(model, &lastButtonStatus[key], MM_BTN_BG);
        }
        if (changes[key])
        {
            found = 1;
        }
        /* Copied after both layers are compared, as each needs the old blink value. Whatever a
           setter changes after this shows up in the next compare. */
        lastButtonStatus[key] = *model;
    }
    if (found)
    {
        myState = MM_STATE_BEGIN_PUSH;
    }
    return found;
}

static void MMHwCommandFill(MENU_MNGR_HW_COMMAND* hw, const MENU_MANAGER_MENU_CMND_BTN* model, int layer, int line)
{
    const MENU_MANAGER_BUTTON_DATA* data = &model->data[layer];
    memset(hw, 0, sizeof *hw);
    hw->color.red = data->statusColor[0];
    hw->color.green = data->statusColor[1];
    hw->color.blue = data->statusColor[2];
    hw->color.intensity = data->statusColor[3];
    /* Points into the model and is no copy, so a later setter changes the text behind this
       pointer. */
    hw->text.text8Ptr = data->line[line].text8;
    hw->text.len = data->line[line].len;
    hw->text.font = data->line[line].font;
    hw->text.locX = data->line[line].locX;
    hw->text.locY = data->line[line].locY;
    /* Turns the layer index into its bit: 0 becomes MM_DEST_FG, 1 becomes MM_DEST_BG. */
    hw->dest = (uint16_t)(layer + 1);
    hw->blink = model->blink;
}

/* One line, or the colour when line is -1, of every layer in use. */
static int MMRecordsEmit(uint16_t key, int line, int clear)
{
    const MENU_MANAGER_MENU_CMND_BTN* model = &menuDisplays->displays[key].btn;
    int layers = (lastButtonStatus[key].active_fgbg & MM_DEST_BG) ? MM_LAYER_COUNT : 1;
    for (int layer = 0; layer < layers; layer++)
    {
        MENU_MNGR_HW_COMMAND hw;
        /* A colour record still needs a valid line index, since -1 would reach before the array. */
        MMHwCommandFill(&hw, model, layer, line < 0 ? MM_BTN_LINE_TOP : line);
        if (line < 0)
        {
            MenuHWUpdateButtonStatus(key, 0, &hw);
        }
        else
        {
            MenuHWUpdateButtonText(key, clear, &hw);
        }
    }
    return layers;
}

/* Sends one key whole and returns its record count: bits 0x0F give 4 records with one layer in use
   and 8 with two, 0x0D gives 3 or 6, 0x02 gives 1 or 2. The top line goes out before the lower
   ones and is the only one sent with clear set. */
static int MMKeyPush(uint16_t key)
{
    uint8_t change = changes[key];
    int records = 0;
    const MENU_MANAGER_MENU_CMND_BTN* model = &menuDisplays->displays[key].btn;
    int layers = (lastButtonStatus[key].active_fgbg & MM_DEST_BG) ? MM_LAYER_COUNT : 1;
    /* The compare sets the lower line bits only together with the top bit, so nothing is lost by
       returning here. */
    if ((change & (MM_CHANGE_TOP | MM_CHANGE_COLOR)) == 0)
    {
        return 0;
    }
    if ((change & MM_CHANGE_TOP) && (change & MM_CHANGE_COLOR))
    {
        for (int layer = 0; layer < layers; layer++)
        {
            MENU_MNGR_HW_COMMAND hw;
            MMHwCommandFill(&hw, model, layer, MM_BTN_LINE_TOP);
            MenuHWUpdateButtonText(key, 1, &hw);
            MenuHWUpdateButtonStatus(key, 0, &hw);
            records += 2;
        }
    }
    else if (change & MM_CHANGE_TOP)
    {
        records += MMRecordsEmit(key, MM_BTN_LINE_TOP, 1);
    }
    else
    {
        records += MMRecordsEmit(key, -1, 0);
    }
    if (change & MM_CHANGE_MID)
    {
        records += MMRecordsEmit(key, MM_BTN_LINE_MID, 0);
    }
    if (change & MM_CHANGE_BTM)
    {
        records += MMRecordsEmit(key, MM_BTN_LINE_BTM, 0);
    }
    return records;
}

static int MMPush(void)
{
    int records = 0;
    uint16_t count = menuDisplays->activeButtons;
    /* The limit is tested between keys, so no key is split and a call can pass it by up to 7
       records. A forced push of 128 keys with one layer, 4 records each, goes out as 48, 48 and 32
       keys with two pauses. */
    while (lastSentIdx < count && lastSentIdx < MM_MAX_BUTTONS && records < MM_MAX_RECORDS_PER_CALL)
    {
        records += MMKeyPush(lastSentIdx);
        lastSentIdx++;
    }
    MenuHWUpdateButtonFlush();
    if (lastSentIdx < count && lastSentIdx < MM_MAX_BUTTONS)
    {
        nextState = MM_STATE_PUSH;
        myState = MM_STATE_PAUSE;
        GetCurrentMicroseconds(2, &msecStart);
        return 1;
    }
    myState = MM_STATE_COMPARE;
    return 0;
}

/* Does one step and returns 1 while changes wait to be sent, 0 when there is nothing left to do.
   The first unforced call only leaves the start state; comparing begins with the second. */
int MenuManagerHwUpdate(int force)
{
    uint32_t now;
    if (menuDisplays == NULL)
    {
        return 0;
    }
    if (force)
    {
        /* Marks every key and starts over at key 0, even in the middle of a push or pause. The
           snapshot is not touched, so model changes not yet compared are still found afterwards. */
        memset(changes, MM_CHANGE_ALL, sizeof changes);
        myState = MM_STATE_BEGIN_PUSH;
    }
    switch (myState)
    {
    case MM_STATE_START:
        myState = MM_STATE_COMPARE;
        return 0;
    case MM_STATE_COMPARE:
        return MMCompare();
    case MM_STATE_BEGIN_PUSH:
        lastSentIdx = 0;
        myState = MM_STATE_PUSH;
        return MMPush();
    case MM_STATE_PUSH:
        return MMPush();
    case MM_STATE_PAUSE:
        GetCurrentMicroseconds(2, &now);
        /* At exactly 100 ms it still waits. Once past that, this call only switches the state and
           the next one pushes. */
        if (ElapsedTime24(now, msecStart) > MM_PAUSE_MS)
        {
            myState = nextState;
        }
        return 1;
    default:
        printf("MMHWUP() Bad state %d\n", myState);
        myState = MM_STATE_START;
        return 0;
    }
}

/* ---- debug listings ---- */

static void MMLayerDisplay(const MENU_MANAGER_BUTTON_DATA* data, const char* name)
{
    for (int line = 0; line < MM_LINE_COUNT; line++)
    {
        printf("  %s line %d [%.8s] x %d y %d len %d font %d\n", name, line, data->line[line].text8,
               data->line[line].locX, data->line[line].locY, data->line[line].len, data->line[line].font);
    }
    printf("  %s status %d color %d %d %d int %d\n", name, (int)data->buttonStatus, data->statusColor[0],
           data->statusColor[1], data->statusColor[2], data->statusColor[3]);
}

/* A negative key lists all active keys. Any other value lists that key alone, or nothing below the
   two heading lines if it is not under activeButtons. */
void MenuManagerArrayDisplay(const char* title, const MENU_MANAGER_SCREEN_DATA* model, int key)
{
    if (model == NULL)
    {
        return;
    }
    printf("%s\n", title);
    printf("MMAR() active %d\n", model->activeButtons);
    for (int i = 0; i < model->activeButtons && i < MM_MAX_BUTTONS; i++)
    {
        const MENU_MANAGER_SCREEN_ELEMENT* element = &model->displays[i];
        if (key >= 0 && key != i)
        {
            continue;
        }
        printf("###DBG i %d cnt %d idx %d\n", i, model->activeButtons, key);
        printf("  active %d fgbg %x blink %x\n", element->active, element->btn.active_fgbg, element->btn.blink);
        MMLayerDisplay(&element->btn.data[MM_BTN_FG], "FG");
        MMLayerDisplay(&element->btn.data[MM_BTN_BG], "BG");
    }
}

void MenuManagerDisplay(const char* title)
{
    MenuManagerArrayDisplay(title, menuDisplays, -1);
}

void MenuManagerDisplaySingle(const char* title, int key)
{
    MenuManagerArrayDisplay(title, menuDisplays, key);
}
