#pragma once

#include <QFont>

#include <ctime>
#include <string>

class QPainter;
class QPaintDevice;

// What every printed page shares: the page geometry in logical units
// measured with the printout's font, the header band (title left, program
// name right, rule below) and the footer band (rule above, page count
// left, date and time right).
class CPrintPageFrame
{
public:
    static constexpr int kHeaderLines = 2;
    static constexpr int kFooterLines = 2;
    static constexpr int kLeftMargin = 4;
    static constexpr int kRightMargin = 4;
    // The logical page widths beyond the margins.
    static constexpr int kListExtraWidth = 760;
    static constexpr int kTieLineExtraWidth = 600;
    static constexpr int kPanelExtraWidth = 600;

    struct Geometry
    {
        // Average character width and character height of the print font.
        int cw = 0;
        int ch = 0;
        // Logical page size and the device's size in pixels.
        int width = 0;
        int height = 0;
        int horzRes = 0;
        int vertRes = 0;
    };

    static Geometry Measure(QPaintDevice& device, const QFont& font, int extraWidth);
    // The width of the bands: the page less the margins.
    static int BandWidth(const Geometry& geometry);
    // Maps the logical page onto the device with the window origin given.
    static void MapPage(QPainter& painter, const Geometry& geometry, int originX, int originY);
    static void PrintPageHeader(QPainter& painter, const Geometry& geometry, const QFont& font, int originX,
                                const std::string& title, const std::string& programName);
    static void PrintPageFooter(QPainter& painter, const Geometry& geometry, const QFont& font, int page, int pageCount,
                                const std::string& dateTime);
    // "%m/%d/%y %H:%M:%S" in local time.
    static std::string FooterDate(std::time_t when);
    // The header's left text for the view printed.
    static std::string HeaderTitle(const std::string& view, int listMode, int tieLineSelection,
                                   const std::string& directory);
};
