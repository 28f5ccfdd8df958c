// Writing and parsing the configuration text of a ZEBMMA whose source and
// destination grids are full (2440 and 2448 rows) and whose keys carry
// devices, against the largest installation: 3072 sources and 3072
// destinations.
#include "CZebMMAEditor.h"
#include "MaximalControllerModel.h"

#include <benchmark/benchmark.h>

namespace
{
CJR4Editor& Installation()
{
    // Function-local statics, so the model is built once, on the first call; editors keep using
    // the same object through the pointer given to SetModel.
    static CJR4Editor model;
    // The comma expression runs the build for its effect and yields true, which ties it to this
    // static's one-time initialization.
    static const bool built = (bench_model::BuildMaximalModel(model), true);
    (void)built;
    return model;
}

void FillGrid(ZebGridRows& rows, const CSrcDestDeviceList& devices, int offset)
{
    for (int row = 1; row <= rows.RowCount(); ++row)
    {
        // Rows count from 1 and the modulo keeps the key below kDevices: with offset 100, row 1
        // takes key 101.
        const int key = (row + offset) % bench_model::kDevices;
        rows.Set(row, devices.GetName8ByKey(key), devices.GetNameByKey(key, 1));
    }
}

void FillMma(CZebMMAEditor& editor)
{
    editor.SetModel(&Installation());
    editor.BuildKeyLayout();
    for (int index = 3; index <= 9; ++index)
    {
        // Even indexes get group 1 and odd ones group 2; index 4 gets group 1 and assignment 3004.
        editor.keyList.SetFunctionGroup(index, index % 2 == 0 ? 1 : 2);
        editor.keyList.SetAssignment1(index, 3000 + index);
    }
    FillGrid(editor.Rows(CZebDTAEditor::kSourceSide), Installation().Sources(), 0);
    FillGrid(editor.Rows(CZebDTAEditor::kDestinationSide), Installation().Destinations(), 100);
}

void ZebMmaWrite(benchmark::State& state)
{
    CZebMMAEditor editor;
    // Filled before the loop, so the timing covers only TextOf.
    FillMma(editor);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(editor.TextOf("MMA"));
    }
}
BENCHMARK(ZebMmaWrite)->Unit(benchmark::kMillisecond);

void ZebMmaParse(benchmark::State& state)
{
    CZebMMAEditor editor;
    FillMma(editor);
    const std::string text = editor.TextOf("MMA");
    for (auto _ : state)
    {
        // Each pass parses the same text into the same, already filled editor.
        benchmark::DoNotOptimize(editor.ParseText(text));
    }
    // Read after the last parse; the predicate accepts every string.
    state.counters["sourceRows"] =
        editor.Rows(CZebDTAEditor::kSourceSide).LastRow([](const std::string&) { return true; });
}
BENCHMARK(ZebMmaParse)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
