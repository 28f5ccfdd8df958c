/*
 * Offers two independent ways to show a module map: a resource number looked up by model name, or
 * a picture painted from a module count. They share no state, and the painting doesn't know the
 * model, so the caller must pass the count that belongs to it.
 */
#include "ZebModuleMap.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPen>

namespace
{
constexpr int kZeb64None = 433;
constexpr int kZeb64First = 434;
constexpr int kZeb128None = 432;
constexpr int kZeb128First = 438;
constexpr int kZeb192None = 513;
// The ZEB-192's modules 0 to 11; 525 and 527 are not used.
constexpr int kZeb192[] = {515, 516, 517, 518, 519, 520, 521, 522, 523, 524, 526, 528};
constexpr int kModulesPerBand = 4;
constexpr int kMargin = 4;
} // namespace

int ZebModuleMap::BitmapId(const std::string& model, int module)
{
    if (model == "ZEB-64")
    {
        return module >= 0 && module < 4 ? kZeb64First + module : kZeb64None;
    }
    if (model == "ZEB-128")
    {
        return module >= 0 && module < 8 ? kZeb128First + module : kZeb128None;
    }
    if (model == "ZEB-192")
    {
        // The range check must come before the lookup, since the table has exactly twelve entries
        // and -1 is a normal argument.
        return module >= 0 && module < 12 ? kZeb192[module] : kZeb192None;
    }
    return 0;
}

void ZebModuleMap::Draw(QPainter& painter, int left, int top, int modules, int marked)
{
    painter.save();
    painter.setPen(QPen(QColor(64, 64, 64)));
    painter.setBrush(QBrush(QColor(224, 224, 224)));
    painter.drawRect(left, top, kWidth - 1, kHeight - 1);
    // Rounds up so a partly filled band still gets its row: 12 modules make 3 bands, 5 make 2.
    // Zero modules give no bands, and the check below then avoids dividing by zero.
    const int bands = (modules + kModulesPerBand - 1) / kModulesPerBand;
    if (bands > 0)
    {
        const int width = (kWidth - 2 * kMargin) / kModulesPerBand;
        const int height = (kHeight - 2 * kMargin) / bands;
        for (int module = 0; module < modules; ++module)
        {
            // A marked value outside the drawn modules, such as -1, leaves them all white.
            painter.setBrush(QBrush(module == marked ? QColor(0, 0, 160) : QColor(255, 255, 255)));
            painter.drawRect(left + kMargin + (module % kModulesPerBand) * width,
                             top + kMargin + (module / kModulesPerBand) * height, width - 2, height - 2);
        }
    }
    painter.restore();
}
