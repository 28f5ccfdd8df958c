/*
 * Computes a logical page that fits the print font and draws the bands at its top and bottom.
 * Measure comes first, as its Geometry feeds the other drawing calls. Header and footer each set
 * their own window on the painter through MapPage, and that mapping stays in force afterwards. A
 * page body that uses the header's coordinates must therefore be drawn before the footer.
 */
#include "CPrintPageFrame.h"

#include "GridPaintHelpers.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

namespace
{

constexpr const char* kWidthSample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ";
constexpr int kSampleLength = 52;
constexpr int kTextFlags = Qt::TextSingleLine | Qt::AlignVCenter;

QFont Bold(const QFont& font)
{
    QFont bold(font);
    bold.setWeight(QFont::Bold);
    return bold;
}

void DrawBandTexts(QPainter& painter, const QRect& band, const QFont& font, const std::string& left,
                   const std::string& right)
{
    // Both texts share one rectangle, so the background stays transparent to keep the second from
    // blotting out the first where they meet.
    painter.save();
    painter.setFont(Bold(font));
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawText(band, kTextFlags | Qt::AlignLeft, ToQText(left));
    painter.drawText(band, kTextFlags | Qt::AlignRight, ToQText(right));
    painter.restore();
}

const char* TieLineTitle(int selection)
{
    switch (selection)
    {
    case 0:
        return "Tielines List  ";
    case 1:
        return "Pools List  ";
    default:
        return "Pools and Tielines List  ";
    }
}

} // namespace

CPrintPageFrame::Geometry CPrintPageFrame::Measure(QPaintDevice& device, const QFont& font, int extraWidth)
{
    const QFontMetrics metrics(font, &device);
    Geometry geometry;
    // The lower bounds here keep the sizes positive, and with them the division by horzRes below.
    geometry.cw = std::max(1, metrics.horizontalAdvance(kWidthSample) / kSampleLength);
    geometry.ch = std::max(1, metrics.height());
    geometry.horzRes = std::max(1, device.width());
    geometry.vertRes = std::max(1, device.height());
    geometry.width = geometry.cw * (kLeftMargin + kRightMargin) + extraWidth;
    // Gives the logical page the device's proportions, so the mapping does not stretch the text. A
    // width of 648 on a device of 4800 by 6400 pixels gives a height of 864. The product is formed
    // in long long because it can exceed an int at high resolutions.
    geometry.height = static_cast<int>(static_cast<long long>(geometry.width) * geometry.vertRes / geometry.horzRes);
    return geometry;
}

int CPrintPageFrame::BandWidth(const Geometry& geometry)
{
    return geometry.width - (kLeftMargin + kRightMargin) * geometry.cw;
}

void CPrintPageFrame::MapPage(QPainter& painter, const Geometry& geometry, int originX, int originY)
{
    painter.setViewport(0, 0, geometry.horzRes, geometry.vertRes);
    // A negative originX moves logical x 0 to the right on the paper, which is how the left margin
    // comes about.
    painter.setWindow(originX, originY, geometry.width, geometry.height);
}

void CPrintPageFrame::PrintPageHeader(QPainter& painter, const Geometry& geometry, const QFont& font, int originX,
                                      const std::string& title, const std::string& programName)
{
    MapPage(painter, geometry, originX, 0);
    const QRect band(0, 0, BandWidth(geometry), kHeaderLines * geometry.ch);
    DrawBandTexts(painter, band, font, title, programName);
    painter.setPen(Qt::black);
    // QRect::bottom() is the last row inside the rectangle, so the rule belongs to the band.
    painter.drawLine(band.left(), band.bottom(), band.right(), band.bottom());
}

void CPrintPageFrame::PrintPageFooter(QPainter& painter, const Geometry& geometry, const QFont& font, int page,
                                      int pageCount, const std::string& dateTime)
{
    const int bandHeight = kFooterLines * geometry.ch;
    // Places logical y 0 one band height above the page's end, so the footer needs no page offset.
    // With a band of 22 and a page height of 864 the window starts at -842 and ends at 22.
    MapPage(painter, geometry, -kLeftMargin * geometry.cw, bandHeight - geometry.height);
    const QRect band(0, 0, BandWidth(geometry), bandHeight);
    painter.setPen(Qt::black);
    painter.drawLine(band.left(), band.top(), band.right(), band.top());
    DrawBandTexts(painter, band, font, "Page " + std::to_string(page) + " of " + std::to_string(pageCount), dateTime);
}

std::string CPrintPageFrame::FooterDate(std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%m/%d/%y %H:%M:%S", &local);
    return text;
}

// listMode matters only to the srcdesteditor view, where any value but 8 means the source list,
// and tieLineSelection only to JR4-REV-02.
std::string CPrintPageFrame::HeaderTitle(const std::string& view, int listMode, int tieLineSelection,
                                         const std::string& directory)
{
    if (view == "srcdesteditor")
        return (listMode == 8 ? "Destination List: " : "Source List: ") + directory;
    if (view == "JR4-REV-02")
        return TieLineTitle(tieLineSelection) + std::string("DataStore:  ") + directory;
    return "DataStore:  " + directory;
}
