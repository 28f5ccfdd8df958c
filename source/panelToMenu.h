/*
 * Sets the limits, special codes and calls for code that addresses keys as (panel, button) pairs.
 * The mapping is loaded with the two Set calls, one for each direction, and the setters then give
 * -1 for a pair without a key. The sizes here are also the dimensions of the tables, so changing
 * one affects code that walks them through the table pointers.
 */
#ifndef PANELTOMENU_H
#define PANELTOMENU_H

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    /* Logical (panel, button) to physical key mapping both ways, the colour and
 * text-position tables, and the button setters everything above the menu
 * manager writes through. */

#define PTM_MAX_PHYSICAL 128
#define PTM_MAX_LOGICAL_PANELS 16
#define PTM_MAX_LOGICAL_BUTTONS 128
/* Lies above the largest key (127), panel (15) and button (127), so it cannot be mistaken for a
   real one. */
#define PTM_UNMAPPED 0xFFFF
/* Has to match the enum below, which runs from PB_BLACK 0 to PB_WHITE 27, because
   MenuManagerColorGet uses it as its limit. */
#define PTM_COLOR_COUNT 28
#define PTM_FONT_COUNT 8
/* The font codes sit far above the real fonts 0 to 7. The standard code selects font 7, the keep
   code is passed on as MM_KEEP. */
#define PTM_FONT_STANDARD_CODE 0xFFFE
#define PTM_FONT_KEEP_CODE 0xFFFD
/* Same numbers as the font codes but read separately: the standard code becomes intensity 3, the
   keep code MM_KEEP. */
#define PTM_INTENSITY_STANDARD_CODE 0xFFFE
#define PTM_INTENSITY_KEEP_CODE 0xFFFD

    enum menuManagerColorTableTypes
    {
        PB_BLACK = 0,
        PB_RED1,
        PB_RED2,
        PB_GRN1,
        PB_GRN2,
        PB_BLU1,
        PB_BLU2,
        PB_YELLOW1,
        PB_YELLOW2,
        PB_MAGENTA1,
        PB_MAGENTA2,
        PB_CYAN1,
        PB_CYAN2,
        PB_GRAY1,
        PB_GRAY2,
        PB_ORANGE1,
        PB_ORANGE2,
        PB_RED_BLU1,
        PB_RED_BLU2_X,
        PB_GRN_BLU1,
        PB_GRN_BLU2,
        PB_GRN_RED1_X,
        PB_GRN_RED2_X,
        PB_BLU_RED1,
        PB_BLU_RED2_X,
        PB_BLU_GRN1,
        PB_BLU_GRN2_X,
        PB_WHITE
    };

    /* The values are row indexes into mmButtonCoords64x32, so order and table must change
       together. */
    enum panelLineType
    {
        PANEL_LINE_TOP = 0,
        PANEL_LINE_MIDDLE = 1,
        PANEL_LINE_BOTTOM = 2
    };

    /* Entry of the physical-to-logical table, whose index is the key. PTM_UNMAPPED in Lpanel marks
       a key without a mapping. */
    typedef struct
    {
        uint16_t Lpanel;
        uint16_t Lbutton;
    } PANEL_MAP_PHYSICAL;

    extern const uint16_t menuMagerColorTable[PTM_COLOR_COUNT][3];
    extern const uint16_t mmButtonCoords64x32[PTM_FONT_COUNT][3][2];

    int PanelMapPtoLSet(uint16_t physical, uint16_t logicalPanel, uint16_t logicalButton);
    /* Takes the key first as well, although the pair is the index. */
    int PanelMapLtoPSet(uint16_t physical, uint16_t logicalPanel, uint16_t logicalButton);
    void PANELMapPtoL(uint16_t physical, uint16_t* logicalPanel, uint16_t* logicalButton);
    void PANELMapLtoP(uint16_t logicalPanel, uint16_t logicalButton, uint16_t* physical);
    void PanelMapPtoLTableGet(const PANEL_MAP_PHYSICAL** table);
    void PanelMapLtoPTableGet(const uint16_t (**table)[PTM_MAX_LOGICAL_BUTTONS]);
    void PanelMapTableDisplay(int which);
    int MenuManagerColorGet(uint16_t color, uint16_t* red, uint16_t* green, uint16_t* blue);

    int PanelButtonBothSet(uint16_t panel, uint16_t button, uint16_t line, const char* text, uint16_t length,
                           uint16_t color, uint16_t font);
    int PanelButtonTextSet(uint16_t panel, uint16_t button, uint16_t line, const char* text, uint16_t length,
                           uint16_t font);
    int PanelButtonTextAdd(uint16_t panel, uint16_t button, uint16_t line, const char* text, uint16_t length,
                           uint16_t font);
    int PanelButtonTextAddBackground(uint16_t panel, uint16_t button, uint16_t line, const char* text, uint16_t length,
                                     uint16_t font);
    int PanelButtonTextAddWithCheckFont(uint16_t panel, uint16_t button, uint16_t line, const char* text,
                                        uint16_t length, uint16_t font);
    int PanelButtonColorSet(uint16_t panel, uint16_t button, uint16_t color, uint16_t intensity);
    int PanelButtonColorSetBackGround(uint16_t panel, uint16_t button, uint16_t color, uint16_t intensity);
    /* The three texts land on the top, bottom and middle line, in that order. */
    int PanelButtonTextSet3Lines(uint16_t panel, uint16_t button, const char* text1, uint16_t length1,
                                 const char* text2, uint16_t length2, const char* text3, uint16_t length3,
                                 uint16_t color, uint16_t font);
    int PanelButtonTextSet3LinesBackground(uint16_t panel, uint16_t button, const char* text1, uint16_t length1,
                                           const char* text2, uint16_t length2, const char* text3, uint16_t length3,
                                           uint16_t color, uint16_t font);
    int PanelButtonRampSet(uint16_t panel, uint16_t button, uint16_t rampType);

#ifdef __cplusplus
}
#endif

#endif
