/*
 * Paints the ZEB-UMD face: the character line with its LED bars, the tally line, and under each a
 * row of boxes naming what the sections show. DrawPanel derives all positions from the width of
 * the view and stores them in the cells and in the four band members. DrawCells and DrawBoxes then
 * paint from these, once per line. The stored bands are also what the mouse handlers pass to the
 * host for repainting, so they must match the last paint.
 */
#include "CZebUmdEditor.h"

#include "CLabeler.h"
#include "GridPaintHelpers.h"
#include "ZebUmdFont.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

namespace
{
constexpr int kCellInset = 10;
constexpr int kStrokeWidth = 5;
constexpr int kBoxInset = 5;
constexpr uint32_t kHeadingText = 0x640000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0;
constexpr uint32_t kBoxFill = 0xEBEBEB;
constexpr uint32_t kLedOn = 0x0000FF;
constexpr uint32_t kLedOff = 0xC0C0C0;

// Colours hold red in the lowest byte: 0x0080FF is red 255, green 128, blue 0. A number that is
// neither green nor orange is painted red.
uint32_t CellColour(int colour)
{
    if (colour == CZebUmdCell::kGreen)
        return 0x009600;
    return colour == CZebUmdCell::kOrange ? 0x0080FF : 0x0000FF;
}

QRect ToQRect(const ButtonRect& rect)
{
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}
} // namespace

void CZebUmdEditor::DrawPanel(QPainter& painter, const QRect& view)
{
    const ButtonRect client = ToRect(view);
    PlaceStandardButtons(view, "ZEB UMD");
    // Both lines are brought up to date before DrawCells reads their cells.
    display_.UpdateCells();
    tally_.UpdateCells();
    const int l = client.left;
    const int r = client.right;
    // The bands are stacked by w and h. For a view at 0,0 that is 880 wide, w is 40 and h 20:
    // topArea_ ends at 64, t1 is 129, the characters span 149 to 229, their labels end at 249, and
    // the tally cells span 289 to 369.
    const int w = (r - l) / 22;
    const int h = w / 2;
    const int areaLeft = l + (2 * w) / 3;
    topArea_ = {areaLeft + 5 * w, client.top + h, areaLeft + 8 * w, client.top + h + w + 4};
    const int t1 = topArea_.bottom + w + 25;
    const ButtonRect characters{l + 5, t1 + h, r - 5, t1 + h + 2 * w};
    displayLabels_ = {l, characters.bottom, r, characters.bottom + h};
    tallyCells_ = {l, displayLabels_.bottom + w, r, displayLabels_.bottom + 3 * w};
    tallyLabels_ = {l, tallyCells_.bottom, r, tallyCells_.bottom + h};
    // Integer division drops the rest: at width 880 the characters have 870 pixels, giving 43 per
    // cell, while a tally cell gets 44.
    const int c = (characters.right - characters.left) / CZebUmdSectionList::kCells;
    const int e = (r - l) / CZebUmdSectionList::kCells;
    for (int k = 0; k < CZebUmdSectionList::kCells; ++k)
    {
        CZebUmdCell& cell = display_.Cell(k);
        cell.characterRect = {characters.left + k * c, characters.top, characters.left + (k + 1) * c,
                              characters.bottom};
        // The first LED bar starts at the view's edge, 5 pixels left of its character.
        cell.ledRect = {k == 0 ? l : characters.left + k * c, t1, characters.left + (k + 1) * c, t1 + h};
        tally_.Cell(k).characterRect = {l + k * e, tallyCells_.top, l + (k + 1) * e, tallyCells_.bottom};
        // The empty rectangle is the sign by which DrawCells knows there is no LED bar to paint.
        tally_.Cell(k).ledRect = {};
    }
    CLabeler labels;
    labels.DrawFittedText(painter, {l, t1 - w / 3, r, t1}, "  Primary Display Configuration  ", kHeadingText, kWhite);
    DrawCells(painter, display_);
    labels.DrawFittedText(painter, {l, tallyCells_.top - w / 3, r, tallyCells_.top}, "  Tally Event Configuration  ",
                          kHeadingText, kWhite);
    DrawCells(painter, tally_);
    DrawBoxes(painter, display_, displayLabels_, l, e);
    DrawBoxes(painter, tally_, tallyLabels_, l, e);
}

// Black boxes with the character's segments in the cell's colour (blank
// while a flashing cell is off), and the LED bar red or silver.
void CZebUmdEditor::DrawCells(QPainter& painter, CZebUmdSectionList& list) const
{
    for (int k = 0; k < CZebUmdSectionList::kCells; ++k)
    {
        const CZebUmdCell& cell = list.Cell(k);
        painter.fillRect(ToQRect(cell.characterRect), Qt::black);
        // The inset keeps the 5 pixel wide strokes away from the edge of the black box.
        const ButtonRect area{cell.characterRect.left + kCellInset, cell.characterRect.top + kCellInset,
                              cell.characterRect.right - kCellInset, cell.characterRect.bottom - kCellInset};
        // Hidden characters are drawn as a space, so the black box and the LED bar stay visible in
        // both phases.
        const char shown = cell.flashing != 0 && blinkPhase_ == 0 ? ' ' : cell.character;
        const uint16_t segments = ZebUmdFont::Segments(shown);
        painter.setPen(QPen(ToQColor(CellColour(cell.colour)), kStrokeWidth));
        for (int segment = 0; segment < ZebUmdFont::kSegments; ++segment)
        {
            // Bit n of the mask switches stroke n on.
            if ((segments & (1u << segment)) == 0)
                continue;
            const auto [from, to] = ZebUmdFont::Stroke(segment, area);
            painter.drawLine(from.x, from.y, to.x, to.y);
        }
        if (!(cell.ledRect == ButtonRect{}))
            painter.fillRect(ToQRect(cell.ledRect), ToQColor(cell.ledOn ? kLedOn : kLedOff));
    }
}

void CZebUmdEditor::DrawBoxes(QPainter& painter, const CZebUmdSectionList& list, const ButtonRect& band, int left,
                              int cellWidth) const
{
    CLabeler labels;
    for (int index = list.NextUsed(-1); index != -1; index = list.NextUsed(index))
    {
        const CZebUmdSection& section = *list.At(index);
        // LastCell is inclusive, hence the + 1. With left 0 and a cell width of 44, cells 10 to 19
        // give a box from 445 to 875.
        const ButtonRect box{left + cellWidth * section.FirstCell() + kBoxInset, band.top,
                             left + cellWidth * (section.LastCell() + 1) - kBoxInset, band.bottom};
        painter.fillRect(ToQRect(box), ToQColor(kBoxFill));
        labels.DrawFittedText(
            painter, box, section.sourceKind == CZebUmdSection::kShowsDevice ? "Assigned Destination Device" : "Label",
            kBlack, kBoxFill);
    }
}
