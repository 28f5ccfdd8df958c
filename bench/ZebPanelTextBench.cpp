// Writing and parsing the configuration texts of a fully assigned ZEB-48
// (16 keys, 640 source slots) and ZEB-192 (192 keys) against the largest
// installation: 3072 sources and 3072 destinations.
#include "CZeb48Editor.h"
#include "CZeb64Editor.h"
#include "MaximalControllerModel.h"

#include <benchmark/benchmark.h>

namespace
{
// Each of the four benchmarks times one direction of the text conversion, TextOf or ParseText, for
// one of two editors. An editor is filled before the timed loop, from a device model that all of
// them share, so neither the model build nor the key assignment is measured. The parse benchmarks
// read back text that the same editor has just written.
constexpr int kSlots = 640;

CJR4Editor& Installation()
{
    static CJR4Editor model;
    // The comma expression makes the build call the initializer of a static, so it runs once, on
    // the first call, after model is constructed.
    static const bool built = (bench_model::BuildMaximalModel(model), true);
    (void)built;
    return model;
}

void FillZeb48(CZeb48Editor& editor)
{
    editor.SetModel(&Installation());
    editor.modelText = "ZEB-48";
    editor.BuildKeyLayout();
    for (int key = 0; key < CZeb48Editor::kPanelKeys; ++key)
    {
        editor.keyList.SetFunctionGroup(key, key % 2 == 0 ? 1 : 2);
        editor.keyList.SetFunctionNumber(key, key);
        // Sixteen keys give 0 to 1500, inside the 3072 sources.
        editor.keyList.SetAssignment1(key, key * 100);
    }
    for (int slot = 0; slot < kSlots; ++slot)
    {
        // 7 shares no factor with 3072, so the 640 slots get different devices: slot 438 gets
        // 3066, slot 439 wraps to 1.
        editor.keyList.SetAltAssignment(CZeb48Editor::kFirstSlot + slot, (slot * 7) % bench_model::kDevices);
    }
}

void FillZeb192(CZeb64Editor& editor)
{
    editor.SetModel(&Installation());
    editor.modelText = "ZEB-192";
    editor.BuildKeyLayout();
    for (int key = 0; key < CZeb64Editor::kRecords; ++key)
    {
        editor.keyList.SetFunctionGroup(key, key % 2 == 0 ? 1 : 2);
        editor.keyList.SetFunctionNumber(key, key);
        // The highest key, 191, gets 2483, still below 3072.
        editor.keyList.SetAssignment1(key, (key * 13) % bench_model::kDevices);
    }
}

void Zeb48Write(benchmark::State& state)
{
    CZeb48Editor editor;
    FillZeb48(editor);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(editor.TextOf("P48", CZeb48Editor::kStoredText));
    }
}
BENCHMARK(Zeb48Write)->Unit(benchmark::kMillisecond);

void Zeb48Parse(benchmark::State& state)
{
    CZeb48Editor editor;
    FillZeb48(editor);
    const std::string text = editor.TextOf("P48", CZeb48Editor::kStoredText);
    for (auto _ : state)
    {
        // Each pass parses into the editor that the previous pass left behind.
        benchmark::DoNotOptimize(editor.ParseText(text));
    }
}
BENCHMARK(Zeb48Parse)->Unit(benchmark::kMillisecond);

void Zeb192Write(benchmark::State& state)
{
    CZeb64Editor editor;
    FillZeb192(editor);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(editor.TextOf("P192", CZeb64Editor::kStoredText));
    }
}
BENCHMARK(Zeb192Write)->Unit(benchmark::kMillisecond);

void Zeb192Parse(benchmark::State& state)
{
    CZeb64Editor editor;
    FillZeb192(editor);
    const std::string text = editor.TextOf("P192", CZeb64Editor::kStoredText);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(editor.ParseText(text));
    }
}
BENCHMARK(Zeb192Parse)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
