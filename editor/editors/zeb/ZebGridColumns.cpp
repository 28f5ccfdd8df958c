/*
 * Shares a pixel width among grid columns. Fit first raises each asked width to its least, then
 * keeps the result, passes it to Narrow, or passes the least widths to Scale. Both of these round
 * down by integer division and end in SettleOnLast.
 */
#include "ZebGridColumns.h"

#include <algorithm>
#include <numeric>

namespace
{
long long Sum(const std::vector<int>& widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0LL);
}

// Rounding leaves a few pixels over or short: the last column takes them.
void SettleOnLast(std::vector<int>& widths, int available)
{
    if (!widths.empty())
        widths.back() += static_cast<int>(available - Sum(widths));
}
} // namespace

std::vector<int> ZebGridColumns::Fit(const std::vector<int>& asked, const std::vector<int>& least, int available,
                                     bool fillLast)
{
    // The widths are paired by index below, so lists of different length go back as asked.
    if (asked.empty() || least.size() != asked.size() || available <= 0)
        return asked;
    std::vector<int> natural(asked.size());
    std::transform(asked.begin(), asked.end(), least.begin(), natural.begin(),
                   [](int width, int needed) { return std::max(width, needed); });
    if (Sum(natural) > available)
        return Sum(least) <= available ? Narrow(natural, least, available) : Scale(least, available);
    std::vector<int> widths = natural;
    if (fillLast)
        SettleOnLast(widths, available);
    return widths;
}

std::vector<int> ZebGridColumns::Narrow(const std::vector<int>& natural, const std::vector<int>& least, int available)
{
    std::vector<long long> spare(natural.size());
    for (size_t column = 0; column < natural.size(); ++column)
        spare[column] = std::max(0, natural[column] - least[column]);
    // Never 0 here: Fit calls this only when the natural widths exceed the available width and the
    // least ones do not, so the spare covers the excess.
    const long long spareTotal = std::accumulate(spare.begin(), spare.end(), 0LL);
    const long long excess = Sum(natural) - available;
    // Natural 100, 80, 60 with least 40, 60, 30 in 200: the cuts are 21, 7 and 10, leaving 79, 73,
    // 50, and the last column drops to 48.
    std::vector<int> widths(natural.size());
    for (size_t column = 0; column < natural.size(); ++column)
        widths[column] = natural[column] - static_cast<int>(spare[column] * excess / spareTotal);
    SettleOnLast(widths, available);
    return widths;
}

std::vector<int> ZebGridColumns::Scale(const std::vector<int>& widths, int available)
{
    // Least widths 50, 70, 80 in 150 become 37, 52, 60, and the last column grows to 61.
    const long long total = Sum(widths);
    std::vector<int> scaled(widths.size());
    for (size_t column = 0; column < widths.size(); ++column)
        scaled[column] = static_cast<int>(widths[column] * available / total);
    SettleOnLast(scaled, available);
    return scaled;
}
