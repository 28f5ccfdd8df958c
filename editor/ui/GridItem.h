#pragma once

#include <QFont>

#include <cstdint>
#include <string>

// Attribute masks of a GridItem: which fields apply.
constexpr unsigned GVIF_TEXT = 0x001;
constexpr unsigned GVIF_IMAGE = 0x002;
constexpr unsigned GVIF_PARAM = 0x004;
constexpr unsigned GVIF_STATE = 0x008;
constexpr unsigned GVIF_BKCLR = 0x010;
constexpr unsigned GVIF_FGCLR = 0x020;
constexpr unsigned GVIF_FORMAT = 0x040;
constexpr unsigned GVIF_FONT = 0x080;
constexpr unsigned GVIF_MARGIN = 0x100;

// Cell state bits.
constexpr unsigned GVIS_FOCUSED = 0x01;
constexpr unsigned GVIS_SELECTED = 0x02;
constexpr unsigned GVIS_DROPHILITED = 0x04;
constexpr unsigned GVIS_READONLY = 0x08;
constexpr unsigned GVIS_FIXED = 0x10;
constexpr unsigned GVIS_FIXEDROW = 0x20;
constexpr unsigned GVIS_FIXEDCOL = 0x40;
constexpr unsigned GVIS_MODIFIED = 0x80;

// Colours are 0x00BBGGRR numbers; this one means "the default cell's".
constexpr uint32_t CLR_DEFAULT = 0xFF000000;

// Grid lines and auto-size styles.
constexpr int GVL_NONE = 0;
constexpr int GVL_HORZ = 1;
constexpr int GVL_VERT = 2;
constexpr int GVL_BOTH = 3;
constexpr int GVS_FIXED = 1;
constexpr int GVS_DATA = 2;
constexpr int GVS_BOTH = 3;

// Text format flags of a cell, with the numbers of Windows' DrawText.
constexpr uint32_t DT_LEFT = 0x0000;
constexpr uint32_t DT_CENTER = 0x0001;
constexpr uint32_t DT_RIGHT = 0x0002;
constexpr uint32_t DT_VCENTER = 0x0004;
constexpr uint32_t DT_BOTTOM = 0x0008;
constexpr uint32_t DT_WORDBREAK = 0x0010;
constexpr uint32_t DT_SINGLELINE = 0x0020;
constexpr uint32_t DT_NOPREFIX = 0x0800;
constexpr uint32_t DT_END_ELLIPSIS = 0x8000;
constexpr uint32_t kUnsetFormat = 0xFFFFFFFF;
constexpr unsigned kUnsetMargin = 0xFFFFFFFF;

// A cell font: the face plus the text angle in tenths of a degree (900 is
// vertical text).
struct LogFont
{
    QFont font;
    int escapement = 0;

    bool operator==(const LogFont&) const = default;
};

// The attribute record of one cell; mask says which fields apply.
struct GridItem
{
    int row = 0;
    int column = 0;
    unsigned mask = 0;
    unsigned state = 0;
    uint32_t format = 0;
    int image = -1;
    uint32_t backColour = CLR_DEFAULT;
    uint32_t textColour = CLR_DEFAULT;
    std::intptr_t data = 0;
    LogFont font;
    unsigned margin = 0;
    std::string text;
};
