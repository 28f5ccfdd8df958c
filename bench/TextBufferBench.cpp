// Throughput of the configuration-text path: writing a 10 MB text into the
// transfer buffer, tokenizing it back section by section and field by field,
// and, as the physical reference, a plain memchr scan of the same bytes.
#include "CBufferMgr.h"
#include "CConfParse.h"
#include "Format.h"
#include "TokenizeText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{

constexpr size_t kTextSize = 10 * 1000 * 1000;

// Reports the rate in decimal megabytes per second, next to the time.
void ReportMegabytesPerSecond(benchmark::State& state, size_t bytesPerIteration)
{
    const double bytes = static_cast<double>(state.iterations()) * static_cast<double>(bytesPerIteration);
    state.counters["MB/s"] = benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsRate);
}

// A text shaped like the controller's: comment rules, section headers and
// records of numbers and quoted names.
const std::string& ConfigurationText()
{
    static const std::string text = []
    {
        std::string t;
        t.reserve(kTextSize + 1000);
        for (int section = 0; t.size() < kTextSize; ++section)
        {
            t += Format("##################################################################\n"
                        "# Section %d\n[SECTION_%d]\n",
                        section, section);
            for (int row = 0; row < 500 && t.size() < kTextSize; ++row)
                t += Format("   %d,     \"CAM %d\",  CAM%d,     %d,     -1,   %d\n", row, row, row % 100, section % 16,
                            row * 7);
        }
        return t;
    }();
    return text;
}

// The text line by line, as the writers hand it over.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();)
    {
        const size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

void FillBuffer(CBufferMgr& buffer, const std::vector<std::string>& lines)
{
    buffer.BeginTransfer(CBufferMgr::write);
    for (const std::string& line : lines)
        buffer.WriteString(line);
    buffer.EndTransfer(0);
}

void WriteThroughBuffer(benchmark::State& state)
{
    const std::string& text = ConfigurationText();
    const std::vector<std::string> lines = SplitLines(text);
    CBufferMgr buffer;
    for (auto _ : state)
    {
        FillBuffer(buffer, lines);
        benchmark::DoNotOptimize(buffer.GetByteCount());
    }
    ReportMegabytesPerSecond(state, text.size());
}

void TokenizeFromBuffer(benchmark::State& state)
{
    const std::string& text = ConfigurationText();
    CBufferMgr buffer;
    FillBuffer(buffer, SplitLines(text));
    long fields = 0;
    for (auto _ : state)
    {
        fields += bench_text::TokenizeText(buffer);
    }
    benchmark::DoNotOptimize(fields);
    state.counters["fields"] = static_cast<double>(fields) / static_cast<double>(state.iterations());
    ReportMegabytesPerSecond(state, text.size());
}

void MemchrScan(benchmark::State& state)
{
    const std::string& text = ConfigurationText();
    long lines = 0;
    for (auto _ : state)
    {
        const char* p = text.data();
        const char* end = p + text.size();
        while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)))) != nullptr)
        {
            ++lines;
            ++p;
        }
    }
    benchmark::DoNotOptimize(lines);
    ReportMegabytesPerSecond(state, text.size());
}

} // namespace

BENCHMARK(WriteThroughBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(TokenizeFromBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(MemchrScan)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
