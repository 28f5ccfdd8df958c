/*
 * Draws a one-page printout of a panel's labels with QPainter. Begin comes first, since it
 * measures the page and row height that the drawing calls take as their Layout. PrintPanelPage
 * then draws header, grid and footer in that order, because the header sets the page mapping the
 * grid relies on and the footer replaces it. Within the grid, cells are painted before the rules
 * so that filled cells do not cover the lines.
 */
#include "CPanelLabelPrintout.h"

#include "CVarcApp.h"
#include "GridPaintHelpers.h"
#include "LabelPrintTable.h"

#include <QPainter>

#include <algorithm>

namespace
{
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int kBoldWeight = 700;
constexpr int kMaxOriginRow = 20;

// Matched whole and case-sensitively, so a variant such as ZEB-72-2 needs its own entry beside
// ZEB-72.
constexpr const char* kLabelledModels[] = {"ZEB-64",    "ZEB-128",   "ZEB-192", "ZEB-72",   "ZEB-72-2",  "ZEB-36",
                                           "ZEB-36-2",  "ZEB-48",    "ZEB-32",  "ZEB-XY",   "ZEB-MX",    "ZEB-SX",
                                           "KOR-SX/16", "KOR-MX/16", "KOR-32",  "KOR-64/8", "KOR-XY/16", "KOR-2",
                                           "ZEB-2",     "ZEBMMA",    "ZEBMMB",  "ZEBDTA",   "ZEBDTB",    "ZEB-1"};

enum class RuleFamily
{
    Zeb64,
    Zeb32,
    Other
};

RuleFamily FamilyOf(const std::string& model)
{
    if (model == "ZEB-64" || model == "ZEB-128" || model == "ZEB-192" || model == "ZEB-48")
        return RuleFamily::Zeb64;
    return model == "ZEB-32" ? RuleFamily::Zeb32 : RuleFamily::Other;
}

// Zeb64 gets a line above rows 0, 2, 4 and so on, Zeb32 above every row, and the rest above rows
// 0, 3, 6. DrawRules adds the lines below.
bool DrawsTopRule(RuleFamily family, int row)
{
    switch (family)
    {
    case RuleFamily::Zeb64:
        return row % 2 == 0;
    case RuleFamily::Zeb32:
        return true;
    case RuleFamily::Other:
        break;
    }
    return row % 3 == 0;
}

void DrawLeftAligned(QPainter& painter, int top, int height, const std::string& text)
{
    // drawText clips to its rectangle, so the width of 10000 keeps a long device name from being
    // cut.
    painter.drawText(QRect(0, top, 10000, height), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     ToQText(text));
}

QFont CellFont(const LabelPrintCell& cell)
{
    QFont font(ToQText(cell.fontName));
    // Qt accepts only pixel sizes above zero, hence the lower bound; a fontSize of 10 gives 12
    // pixels.
    font.setPixelSize(std::max(1, static_cast<int>(cell.fontSize) + 2));
    font.setWeight(cell.bold != 0 ? QFont::Weight(kBoldWeight) : QFont::Normal);
    font.setItalic(cell.italic != 0);
    font.setUnderline(cell.underline != 0);
    font.setStrikeOut(cell.strikeThrough != 0);
    return font;
}
} // namespace

bool CPanelLabelPrintout::NeedsKeysToPrint(const std::string& model)
{
    return std::find(std::begin(kLabelledModels), std::end(kLabelledModels), model) != std::end(kLabelledModels);
}

int CPanelLabelPrintout::DeviceLineHeight(const Layout& layout)
{
    return std::max(layout.rowHeight, layout.geometry.ch);
}

CPanelLabelPrintout::Layout CPanelLabelPrintout::Begin(QPaintDevice& device, const LabelPrintTable& table)
{
    Layout layout;
    layout.font = QFont(QStringLiteral("Courier"));
    layout.font.setPixelSize(kFontHeight);
    layout.geometry = CPrintPageFrame::Measure(device, layout.font, CPrintPageFrame::kPanelExtraWidth);
    // The added 1 keeps the height above zero when the table's is 0; a rowHeight of 300 gives 16.
    layout.rowHeight = table.rowHeight / 20 + 1;
    return layout;
}

void CPanelLabelPrintout::PrintPanelPage(QPainter& painter, const Layout& layout, const LabelPrintTable& table,
                                         const std::string& model, const std::string& deviceName,
                                         const std::string& title, const std::string& dateTime)
{
    const CPrintPageFrame::Geometry& geometry = layout.geometry;
    const int originX = -CPrintPageFrame::kLeftMargin * geometry.cw;
    CPrintPageFrame::PrintPageHeader(painter, geometry, layout.font, originX, title, CVarcApp::kTitle);
    painter.save();
    painter.setFont(layout.font);
    // Moves the body below the header band and one more line. The surrounding save and restore
    // keep this shift away from the footer.
    painter.translate(0, CPrintPageFrame::kHeaderLines * geometry.ch + DeviceLineHeight(layout));
    PrintPanelGrid(painter, layout, table, model, deviceName);
    painter.restore();
    CPrintPageFrame::PrintPageFooter(painter, geometry, layout.font, 1, 1, dateTime);
}

void CPanelLabelPrintout::PrintPanelGrid(QPainter& painter, const Layout& layout, const LabelPrintTable& table,
                                         const std::string& model, const std::string& deviceName)
{
    const int rowHeight = layout.rowHeight;
    painter.save();
    QPen pen(Qt::black);
    pen.setWidth(kPen);
    if (model == "ZEB-32")
    {
        pen.setWidth(kZeb32Pen);
        const int pageLeft = -CPrintPageFrame::kLeftMargin * layout.geometry.cw;
        // This replaces the translation made by PrintPanelPage instead of adding to it. The body
        // of this model is therefore placed in window coordinates: one unit in from the page's
        // left edge and four row heights down, at most 80 units.
        painter.setWorldTransform(QTransform::fromTranslate(pageLeft + 1, 4 * std::min(rowHeight, kMaxOriginRow)));
    }
    painter.setPen(Qt::black);
    const int lineHeight = DeviceLineHeight(layout);
    DrawLeftAligned(painter, 0, lineHeight, "Device Name:  " + deviceName);
    DrawLeftAligned(painter, lineHeight, lineHeight, "Device Type:  " + model);
    // A columnWidth of 1000 gives cells 62 units wide; it takes at least 390 to get a width above
    // zero.
    const int cellWidth = table.columnWidth / 10 - 38;
    // Leaves room for the two device lines and one blank line above the first row.
    const int top = 3 * lineHeight;
    // The cell index advances by kColumns per row, not by columnsToPrint, so printing fewer
    // columns does not shift the labels of later rows.
    for (int row = 0; row < table.rowsToPrint; ++row)
        for (int col = 0; col < table.columnsToPrint; ++col)
            DrawCell(painter, QRect(col * cellWidth, top + row * rowHeight, cellWidth, rowHeight),
                     row * LabelPrintTable::kColumns + col, table);
    painter.setPen(pen);
    DrawRules(painter, table, model, cellWidth, rowHeight, top);
    painter.restore();
}

void CPanelLabelPrintout::DrawRules(QPainter& painter, const LabelPrintTable& table, const std::string& model,
                                    int cellWidth, int rowHeight, int top)
{
    const RuleFamily family = FamilyOf(model);
    const int rows = table.rowsToPrint;
    const int columns = table.columnsToPrint;
    for (int row = 0; row < rows; ++row)
    {
        const int y = top + row * rowHeight;
        const bool topRule = DrawsTopRule(family, row);
        for (int col = 0; col < columns; ++col)
        {
            const int left = col * cellWidth;
            const int right = left + cellWidth;
            const uint32_t back = table.Cell(row, col).backColour;
            const bool coloured = back != 0 && back != kWhite;
            // In the first row a coloured cell goes without its top line, whatever the family.
            if (topRule && !(row == 0 && coloured))
                painter.drawLine(left, y, right, y);
            // A row without a top line can be closed from below: each odd row for Zeb64, only the
            // last row for Other. With six rows, Other has lines above rows 0 and 3 and below row
            // 5.
            const bool bottomRule = family == RuleFamily::Other ? row == rows - 1 : true;
            if (!topRule && bottomRule)
                painter.drawLine(left, y + rowHeight, right, y + rowHeight);
            // Coloured Zeb32 cells get no right or bottom line of their own.
            if (family == RuleFamily::Zeb32 && !coloured)
            {
                painter.drawLine(right, y, right, y + rowHeight);
                painter.drawLine(left, y + rowHeight, right, y + rowHeight);
            }
            if (family == RuleFamily::Other)
                painter.drawLine(right, y, right, y + rowHeight);
        }
        // The outer edges are drawn once per pair of rows, on reaching its second row or the last
        // row. Row 3 covers rows 2 and 3, while a last row 4 covers only itself.
        if (row % 2 == 1 || row == rows - 1)
        {
            const int pairTop = top + (row - row % 2) * rowHeight;
            const int pairBottom = y + rowHeight;
            painter.drawLine(0, pairTop, 0, pairBottom);
            painter.drawLine(columns * cellWidth, pairTop, columns * cellWidth, pairBottom);
        }
    }
}

void CPanelLabelPrintout::DrawCell(QPainter& painter, const QRect& cell, int index, const LabelPrintTable& table)
{
    const LabelPrintCell& label = table.Cell(index);
    // 0 counts as no colour. Any colour but 0 and white fills the cell with black; backColour
    // itself appears just behind the text, through the opaque background mode set below.
    if (label.backColour != 0 && label.backColour != kWhite)
        painter.fillRect(cell, Qt::black);
    painter.save();
    painter.setPen(ToQColor(label.textColour));
    painter.setBackground(ToQColor(label.backColour == 0 ? kWhite : label.backColour));
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setFont(CellFont(label));
    painter.drawText(cell, Qt::AlignCenter | Qt::TextSingleLine, ToQText(label.text));
    painter.restore();
}
