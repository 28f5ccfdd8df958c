#pragma once

#include "CPrintPageFrame.h"

#include <QFont>

#include <string>

class LabelPrintTable;
class QPainter;
class QPaintDevice;

// The one page that prints a panel's key labels: the device's name and
// model, then the label cells of the label print table, each in its own
// font and colours, ruled as the panel's keys are grouped.
class CPanelLabelPrintout
{
public:
    static constexpr int kFontHeight = 9;
    static constexpr int kPen = 2;
    static constexpr int kZeb32Pen = 5;

    struct Layout
    {
        CPrintPageFrame::Geometry geometry;
        QFont font;
        // Logical units of one printed label row.
        int rowHeight = 1;
    };

    // The panel models whose printout needs a key in use: without one
    // nothing is printed or previewed.
    static bool NeedsKeysToPrint(const std::string& model);
    static Layout Begin(QPaintDevice& device, const LabelPrintTable& table);
    // Header band, body and footer of the page.
    static void PrintPanelPage(QPainter& painter, const Layout& layout, const LabelPrintTable& table,
                               const std::string& model, const std::string& deviceName, const std::string& title,
                               const std::string& dateTime);
    // The body, drawn from the painter's origin.
    static void PrintPanelGrid(QPainter& painter, const Layout& layout, const LabelPrintTable& table,
                               const std::string& model, const std::string& deviceName);

private:
    // The device lines take at least a line of the font, so that they
    // print whole before any label table was confirmed.
    static int DeviceLineHeight(const Layout& layout);
    static void DrawRules(QPainter& painter, const LabelPrintTable& table, const std::string& model, int cellWidth,
                          int rowHeight, int top);
    static void DrawCell(QPainter& painter, const QRect& cell, int index, const LabelPrintTable& table);
};
