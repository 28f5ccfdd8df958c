#pragma once

#include "GridItem.h"

// Notification codes a grid sends to its owner.
constexpr int NM_CLICK = -2;
constexpr int NM_DBLCLK = -3;
constexpr int NM_RCLICK = -5;
constexpr int GVN_DELETEROWS = -94;
constexpr int GVN_INSERTROWS = -95;
constexpr int GVN_CUTCELLS = -96;
constexpr int GVN_COPYCELLS = -97;
constexpr int GVN_PASTECELLS = -98;
constexpr int GVN_ENDEDITCELL = -99;
constexpr int GVN_SELCHANGING = -100;
constexpr int GVN_SELCHANGED = -101;
constexpr int GVN_BEGINLABELEDIT = -105;
constexpr int GVN_ENDLABELEDIT = -106;

// Control id of every in-place editor of a grid.
constexpr int IDC_INPLACE_CONTROL = 8;

struct NotifyHeader
{
    const void* from = nullptr;
    int idFrom = 0;
    int code = 0;
};

// What the owner gets: the sender and the cell.
struct GridNotify
{
    NotifyHeader header;
    int row = -1;
    int column = -1;
};

// What an in-place editor hands back when it ends: the text and, in the
// data field, the key that ended the edit.
struct GridDispInfo
{
    NotifyHeader header;
    GridItem item;
};
