// The grid's hot paths on a full source list: 3072 rows of 20 columns
// filled, sorted by a numeric column, painted whole offscreen and scrolled
// from top to bottom.
#include "CGridCtrl.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{
constexpr int kRows = 3072;
constexpr int kColumns = 20;
constexpr int kNumberColumn = 1;

void Fill(CGridCtrl& grid)
{
    // One row more than the data, for the fixed header row 0; the data rows are 1 to 3072.
    grid.SetRowCount(kRows + 1);
    grid.SetColumnCount(kColumns);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    // 7919 shares no factor with 3072, so each number from 0 to 3071 occurs once and the sort
    // meets no ties: row 1 gets 1775, row 2 gets 478.
    for (int row = 1; row <= kRows; ++row)
    {
        // A scrambled number per row, so that sorting has work to do.
        grid.SetItemText(row, kNumberColumn, std::to_string((row * 7919) % kRows));
        for (int col = 2; col < kColumns; ++col)
            grid.SetItemText(row, col, "SRC" + std::to_string(row) + "-" + std::to_string(col));
    }
}

void FillGrid(benchmark::State& state)
{
    for (auto _ : state)
    {
        // A new grid in each pass, so making and destroying it is timed too.
        CGridCtrl grid;
        Fill(grid);
        benchmark::DoNotOptimize(grid.GetRowCount());
    }
}

void SortByNumber(benchmark::State& state)
{
    CGridCtrl grid;
    Fill(grid);
    bool ascending = true;
    for (auto _ : state)
    {
        grid.SortItems(CGridCtrl::CompareCellNumbers, kNumberColumn, ascending);
        // The next pass sorts the other way; otherwise it would meet rows already in order.
        ascending = !ascending;
    }
}

void RepaintWhole(benchmark::State& state)
{
    CGridCtrl grid;
    Fill(grid);
    // Must come before the size is read, since the virtual width depends on the column widths.
    grid.AutoSizeColumns();
    const QSize size(static_cast<int>(grid.GetVirtualWidth()), static_cast<int>(grid.GetVirtualHeight()));
    grid.OnSize(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
    {
        QPainter painter(&image);
        grid.OnDraw(painter, QRect(QPoint(0, 0), size));
    }
}

void ScrollTopToBottom(benchmark::State& state)
{
    CGridCtrl grid;
    Fill(grid);
    const QSize client(1024, 600);
    grid.OnSize(client);
    QImage image(client, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
    {
        grid.OnVScroll(CGridCtrl::SB_TOP);
        // No position equals -1, so the first round runs even from 0. Painting follows each step,
        // and the loop ends after the page down that no longer moves, which paints the bottom once
        // more.
        int previous = -1;
        while (grid.GetScrollPos32(CGridCtrl::SB_VERT) != previous)
        {
            previous = grid.GetScrollPos32(CGridCtrl::SB_VERT);
            grid.OnVScroll(CGridCtrl::SB_PAGEDOWN);
            QPainter painter(&image);
            grid.OnDraw(painter, QRect(QPoint(0, 0), client));
        }
    }
}
} // namespace

BENCHMARK(FillGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(SortByNumber)->Unit(benchmark::kMillisecond);
BENCHMARK(RepaintWhole)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ScrollTopToBottom)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is built, so this must be set
    // first; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
