/*
 * Lays out and paints the installation diagram from the device catalogue. A first pass over the
 * store counts the devices to reserve row slots for each kind; a second pass draws them one by
 * one, advancing the position kept for their kind in a layout that lives for one drawing.
 * Pictures, on-line state and descriptions come through three replaceable callbacks, which default
 * to the program's own. The rectangle of each device handled is written back to the store under
 * its stored name.
 */
#include "SystemOverviewPainter.h"

#include "CBitmapResources.h"
#include "CDeviceRecord.h"
#include "CLabeler.h"
#include "CQvlDataStore.h"
#include "CResourceImages.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcEditor.h"
#include "CVarcSettings.h"
#include "GridPaintHelpers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>

namespace
{

// Labels may reach this many pixels beyond the icon on both sides, since names are often wider
// than the picture.
constexpr int kLabelMargin = 100;
constexpr int kSlotCount = 99;

struct ModelPictures
{
    const char* model;
    int normal;
    int small;
};

// Normal and small picture for each panel model. The model text has to match exactly; PictureId
// falls back to a general pair for the rest.
constexpr ModelPictures kPanelPictures[] = {
    {"KOR-32", 262, 393},    {"KOR-XY/16", 263, 398}, {"DYM-16160", 336, 390}, {"DYM-1602", 347, 386},
    {"DYM-260", 415, 416},   {"DYM-1610", 354, 388},  {"DYM-1600", 355, 385},  {"DYMD", 360, 391},
    {"BE-4", 357, 382},      {"DYM-1910", 359, 389},  {"DYM-40", 358, 384},    {"DYM-1605", 348, 387},
    {"DYM-30", 349, 383},    {"ZEB-XY", 323, 377},    {"ZEB-MX", 487, 488},    {"ZEB-GPIO", 604, 605},
    {"ZEB-SX", 489, 490},    {"KOR-SD16", 324, 397},  {"KOR-2", 267, 392},     {"KOR-MX/16", 297, 395},
    {"KOR-SX/16", 268, 396}, {"KOR-64/8", 266, 394},  {"ZEB-64", 305, 378},    {"ZEB-128", 320, 405},
    {"ZEB-192", 530, 533},   {"ZEB-48", 374, 402},    {"ZEB-32", 269, 400},    {"ZEB-2", 365, 399},
    {"ZEB-UMD", 367, 379},   {"ZEB-QJ32", 549, 550},  {"ZEB-QJ80", 607, 608},  {"ZEB-QJ16", 621, 622},
    {"ZEB-72", 342, 404},    {"ZEB-72-2", 534, 535},  {"ZEB-36", 346, 401},    {"ZEB-36-2", 536, 537},
    {"ZEBMMA", 427, 428},    {"ZEBMMB", 426, 429},    {"ZEBDTA", 497, 498},    {"ZEBDTB", 500, 501},
    {"ZEB-1", 491, 492},
};

bool IsControllerModel(const std::string& model)
{
    return model == "JR4-REV-02" || model == "JR4-TOV3" || model == "PRE-DEFINED";
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // Text made up of spaces alone gives an empty string, which also keeps substr from getting an
    // invalid start.
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Placeholder pictures, sized like registered ones, for ids nobody registered.
QImage ProgramPicture(int resourceId)
{
    const QImage registered = CBitmapResources::Instance().Find(resourceId);
    if (!registered.isNull())
        return registered;
    const bool system = resourceId == SystemOverviewPainter::kSystemPicture;
    const bool smallSystem = resourceId == SystemOverviewPainter::kSmallSystemPicture;
    if (system || smallSystem)
        return CResourceImages::Bitmap(resourceId, system ? 120 : 72, system ? 72 : 44);
    return CResourceImages::Bitmap(resourceId, 64, 40);
}

// On line: known uniquely to the name service (and, for the controller, to
// the discovery too); then named as the name service names it.
SystemOverviewPainter::Presence NameServicePresence(const std::string& name, const std::string& model, int type)
{
    SystemOverviewPainter::Presence presence{false, name, model, type};
    CVarcApp* app = CVarcApp::Instance();
    const MgrNms* names = app != nullptr ? app->GetNmsThread() : nullptr;
    CDeviceRecord record;
    // The order of the tests matters: names is null whenever app is, so the later tests can use
    // app. The name service is asked last, and its record is what gets returned.
    if (names == nullptr ||
        (IsControllerModel(model) && !app->GetConnectorThread().FindDeviceUnique(name, model, type, record)) ||
        !names->FindDeviceUnique(name, model, type, record))
        return presence;
    return {true, record.name, record.model, record.type};
}

std::string TableDescription(const std::string& name)
{
    CVarcApp* app = CVarcApp::Instance();
    if (app == nullptr || TheSettings().deviceDescTooltip == 0)
        return std::string();
    // The description is read from shared application data, so the device has to be selected
    // before the read.
    app->SelectDeviceDescription(name);
    return TheAppData().currentDescription.description;
}

int Width(const ButtonRect& rect)
{
    return rect.right - rect.left;
}

int Height(const ButtonRect& rect)
{
    return rect.bottom - rect.top;
}

ButtonRect Inflated(const ButtonRect& rect, int by)
{
    return {rect.left - by, rect.top - by, rect.right + by, rect.bottom + by};
}

int CeilDivide(int count, double columns)
{
    // The divisor is a double so that the fraction survives until it is rounded up: 7 devices in 3
    // columns give 2.33 and so 3 rows.
    return static_cast<int>(std::ceil(count / columns));
}

} // namespace

// Where the next icon of one kind goes. The counter starts at -1 because it is raised before use,
// so the first icon gets column 0.
struct SystemOverviewPainter::Cursor
{
    int startSlot = 1;
    int counter = -1;
    int row = 0;
    int x = 0;
    int y = 0;
};

// The measurements of one drawing, derived from the size of the system picture. Controllers move
// along controllerX and linkX, while row devices move through the cursors.
struct SystemOverviewPainter::Layout
{
    ButtonRect picture;
    double columns = 1;
    int trunkX = 0;
    int trunkTop = 0;
    int controllerX = 0;
    int controllerY = 0;
    int linkX = 0;
    int linkY = 0;
    std::map<int, Cursor> cursors;
    DeviceRect iconRect;

    int Height() const { return picture.bottom - picture.top; }
    // Slots are two picture heights apart, which leaves room for labels and lines. With the
    // picture from 5 to 77 (height 72), slot 1 starts at 149 and slot 2 at 293; their bus lines
    // run 24 pixels higher, at 125 and 269.
    int SlotY(int slot) const { return picture.bottom + Height() + (slot - 1) * 2 * Height(); }
    int BusY(int slot) const { return SlotY(slot) - Height() / 3; }
    // Places a kind's cursor at the first column of its slot, held within 1 to 99. Row and counter
    // keep their initial values, so this is meant for a fresh layout.
    void Start(int kind, int slot)
    {
        Cursor& cursor = cursors[kind];
        cursor.startSlot = std::clamp(slot, 1, kSlotCount);
        cursor.x = picture.right;
        cursor.y = SlotY(cursor.startSlot);
    }
    // Both panel kinds share one cursor and so fill the same rows in store order. Plan has to
    // start the cursors first, as the map would otherwise hand out a default one at the origin.
    Cursor& CursorOf(int kind) { return cursors[kind == kDymPanel ? kKorPanel : kind]; }
};

SystemOverviewPainter::SystemOverviewPainter(CQvlDataStore& store)
    : store_(store), picture_(ProgramPicture), presence_(NameServicePresence), description_(TableDescription)
{
}

int SystemOverviewPainter::PictureId(int kind, const std::string& model, bool small)
{
    switch (kind)
    {
    case kController:
        return small ? 375 : 255;
    case kPanel:
        return small ? 380 : 254;
    case kSignalProcessor:
        return small ? 381 : 256;
    default:
        break;
    }
    // Only the kinds not settled above are told apart by model.
    for (const ModelPictures& entry : kPanelPictures)
        if (model == entry.model)
            return small ? entry.small : entry.normal;
    return small ? 408 : 298;
}

std::string SystemOverviewPainter::DescriptionLabel(const std::string& description, bool small, ButtonRect& rect)
{
    if (description.empty())
        return std::string();
    // Changes the caller's rectangle, which already has the name's margins, by moving its top and
    // widening it again. An empty description leaves it alone. "Control Room A" has 14 characters
    // and becomes "Control Room...".
    rect.top += small ? 28 : 35;
    rect.left -= kLabelMargin;
    rect.right += kLabelMargin;
    if (description.size() > kDescriptionLength)
        return description.substr(0, kDescriptionLength) + "...";
    return description;
}

QSize SystemOverviewPainter::ScrollExtent(const std::vector<int>& kinds, const DeviceRect& iconRect, int clientWidth)
{
    const int iconWidth = iconRect.right - iconRect.left;
    const int iconHeight = iconRect.bottom - iconRect.top;
    // The minimum of 5 keeps the divisor above zero for an empty icon rectangle. An icon 100 wide
    // in a 1000 wide client gives a cell of 175 and 6 columns.
    const int cell = std::max((iconWidth * 7) / 4, 5);
    const int columns = std::max(CeilDivide(clientWidth, cell), 5);
    int rows = 0;
    // Rows are rounded up per kind, because different kinds do not share a row here.
    for (const int kind : {kController, kPanel, kSignalProcessor, kKorPanel})
        rows += CeilDivide(static_cast<int>(std::count(kinds.begin(), kinds.end(), kind)), columns);
    return QSize(iconWidth * columns + 50, iconHeight * std::max(rows, 5) + 500);
}

ButtonRect SystemOverviewPainter::DrawPicture(QPainter& painter, int x, int y, int resourceId) const
{
    const QImage picture = picture_(resourceId);
    // Without a picture the result is an empty rectangle at the requested point, so callers can go
    // on computing positions from it.
    if (picture.isNull())
        return ButtonRect{x, y, x, y};
    painter.drawImage(QPoint(x, y), picture);
    return ButtonRect{x, y, x + picture.width(), y + picture.height()};
}

// Counts the devices, draws the system picture and derives the positions from its size. It has to
// run before any device is drawn, since the start slots depend on the totals.
SystemOverviewPainter::Layout SystemOverviewPainter::Plan(QPainter& painter, int clientWidth)
{
    int kindTwo = 0;
    int panels = 0;
    std::string name;
    for (int index = store_.GetNextDevice(-1, name); index >= 0; index = store_.GetNextDevice(index, name))
    {
        const int type = store_.GetDeviceType(name);
        kindTwo += type == kPanel ? 1 : 0;
        panels += type == kKorPanel || type == kDymPanel ? 1 : 0;
    }
    Layout layout;
    layout.picture = DrawPicture(painter, 5, 5, small_ ? kSmallSystemPicture : kSystemPicture);
    const int w = Width(layout.picture);
    const int h = layout.Height();
    // Stands as the result of Draw when no device icon replaces it.
    layout.iconRect = {0, 0, layout.picture.right, layout.picture.bottom};
    const int cell = (w * 7) / 4;
    // An icon cell is 7/4 of the picture width. A picture 120 wide gives 210, so a 1000 wide
    // client has 5 columns; an empty picture falls back to one.
    layout.columns = cell > 0 ? std::max(std::ceil(static_cast<double>(clientWidth) / cell), 1.0) : 1.0;
    const int panelRows = CeilDivide(panels, layout.columns);
    const int kindTwoRows = CeilDivide(kindTwo, layout.columns);
    layout.trunkX = layout.picture.left + w / 2;
    layout.trunkTop = layout.picture.bottom;
    layout.controllerX = layout.picture.right + (w * 7) / 12;
    layout.controllerY = layout.picture.top + 3;
    layout.linkX = layout.picture.right - 12;
    layout.linkY = layout.picture.top + h / 2;
    // Slot 1 stays reserved for panels even when there are none. With 3 panel rows and 2 rows of
    // kind two, the panels take slots 1 to 3, kind two 4 and 5, and kind three starts at 6. With
    // no panels and 2 rows of kind two, the second term of the maximum gives 4.
    const int kindTwoStart = panelRows <= 1 ? 2 : panelRows + 1;
    const int kindThreeStart =
        panelRows <= 1 && kindTwoRows <= 1 ? 3 : std::max(panelRows + kindTwoRows + 1, kindTwoStart + kindTwoRows);
    layout.Start(kKorPanel, 1);
    layout.Start(kPanel, kindTwoStart);
    layout.Start(kSignalProcessor, kindThreeStart);
    return layout;
}

DeviceRect SystemOverviewPainter::Draw(QPainter& painter, int clientWidth)
{
    Layout layout = Plan(painter, clientWidth);
    std::string name;
    for (int index = store_.GetNextDevice(-1, name); index >= 0; index = store_.GetNextDevice(index, name))
        if (!CVarcEditor::IsStoreKey(name))
            DrawDevice(painter, layout, index);
    return layout.iconRect;
}

void SystemOverviewPainter::DrawDevice(QPainter& painter, Layout& layout, int index)
{
    const std::string stored = store_.GetDeviceName(index);
    const int type = store_.GetDeviceType(stored);
    // The stored type picks the way of drawing, while the name and model shown come from the
    // presence lookup.
    Presence presence = presence_(stored, store_.GetDeviceModel(stored), type);
    presence.name = Trimmed(presence.name);
    ButtonRect drawn;
    if (type == kController)
        DrawController(painter, layout, presence, drawn);
    else if (type >= kPanel && type <= kDymPanel)
        DrawRowDevice(painter, layout, type, presence, store_.IsDeviceSelectedAt(index) != 0, drawn);
    if (type >= kController && type <= kDymPanel)
    {
        DrawLabels(painter, type, presence.name, drawn);
        // Each drawn device overwrites this, so the last one sets the returned size: an icon of 64
        // by 40 gives 148 by 110.
        layout.iconRect = {0, 0, 2 * Width(drawn) + 20, 2 * Height(drawn) + 30};
    }
    // The stored name is the key here, as the name in presence may have been trimmed or replaced.
    store_.SetDeviceRect(stored, {drawn.left, drawn.top, drawn.right, drawn.bottom});
}

void SystemOverviewPainter::DrawController(QPainter& painter, Layout& layout, const Presence& presence,
                                           ButtonRect& drawn) const
{
    const int picture = PictureId(kController, presence.model, small_);
    drawn = DrawPicture(painter, layout.controllerX, layout.controllerY, picture);
    if (!presence.online)
        DrawFrame(painter, drawn, 3, kOffLineColour, picture);
    layout.controllerX += (Width(drawn) * 7) / 4;
    painter.setPen(Qt::black);
    // Joins this controller to the picture before it, at first the system picture. The link point
    // moves only after the line is drawn, so the line runs level at the previous picture's height.
    painter.drawLine(layout.linkX, layout.linkY, drawn.left, layout.linkY);
    layout.linkX = drawn.right;
    layout.linkY = drawn.top + Height(drawn) / 2;
}

void SystemOverviewPainter::DrawRowDevice(QPainter& painter, Layout& layout, int kind, const Presence& presence,
                                          bool selected, ButtonRect& drawn) const
{
    Cursor& cursor = layout.CursorOf(kind);
    // Starts a new row once the columns are full: with 5 columns the sixth device raises the
    // counter to 5, moves down one row and takes column 0.
    if (++cursor.counter >= layout.columns)
    {
        ++cursor.row;
        cursor.counter = 0;
        cursor.x = layout.picture.right;
        cursor.y = layout.SlotY(std::min(cursor.startSlot + cursor.row, kSlotCount));
    }
    const int picture = PictureId(kind, presence.model, small_);
    drawn = DrawPicture(painter, cursor.x, cursor.y, picture);
    const bool panel = kind == kKorPanel || kind == kDymPanel;
    // The wide frame goes first. The narrower one drawn next covers its inner part, so a selected
    // panel shows yellow outside and black or red inside; in the other order the wide fill would
    // hide the narrow frame.
    if (panel && selected)
        DrawFrame(painter, drawn, 6, kSelectedColour, picture);
    if (!presence.online || (panel && selected))
        DrawFrame(painter, drawn, 3, presence.online ? 0x000000 : kOffLineColour, picture);
    cursor.x += (Width(drawn) * 7) / 4;
    const int busY = layout.BusY(std::min(cursor.startSlot + cursor.row, kSlotCount));
    const int middle = (drawn.left + drawn.right) / 2;
    painter.setPen(Qt::black);
    // Every device draws the trunk from the top down to its own bus line. The pieces overlap, so
    // the trunk ends up reaching the lowest row in use.
    painter.drawLine(layout.trunkX, layout.trunkTop, layout.trunkX, busY);
    painter.drawLine(middle, drawn.top, middle, busY);
    painter.drawLine(middle, busY, layout.trunkX, busY);
}

// A filled rectangle around the icon, then the picture again on top.
void SystemOverviewPainter::DrawFrame(QPainter& painter, const ButtonRect& icon, int by, uint32_t colour,
                                      int resourceId) const
{
    const ButtonRect frame = Inflated(icon, by);
    // A QRect built from two points includes both corners, hence the minus 1. An icon from 10 to
    // 74 inflated by 3 fills pixels 7 to 76, which is 70 wide.
    painter.fillRect(QRect(QPoint(frame.left, frame.top), QPoint(frame.right - 1, frame.bottom - 1)), ToQColor(colour));
    DrawPicture(painter, icon.left, icon.top, resourceId);
}

void SystemOverviewPainter::DrawLabels(QPainter& painter, int kind, const std::string& name,
                                       const ButtonRect& icon) const
{
    // The gap below the icon is a fifth of its height, plus 5 pixels for small icons.
    const int top = icon.bottom + Height(icon) / 5 + (small_ ? 5 : 0);
    ButtonRect label{icon.left - kLabelMargin, top, icon.right + kLabelMargin, top + 1};
    const bool panel = kind == kKorPanel || kind == kDymPanel;
    const auto draw = [&](const ButtonRect& rect, const std::string& text)
    {
        if (panel)
            CLabeler().DrawFittedText(painter, rect, text, 0x000000, 0xFFFFFF);
        else
            CLabeler::FitAndDrawText(painter, rect, text);
    };
    draw(label, name);
    // DescriptionLabel shifts label in place, so the name has to be drawn before this call.
    const std::string description = DescriptionLabel(description_(name), small_, label);
    if (!description.empty())
        draw(label, description);
}
