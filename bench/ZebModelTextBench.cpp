// Write + parse of the text of every ZEB key-picture model over the
// largest installation (3072 sources and destinations), each made as the
// programming run makes it, by model text, with every key carrying a source
// or a destination. Reports the median processor time of one write + parse
// and whether the parsed panel writes the same text again (same_text 1).
#include "CEditorFactory.h"
#include "CZebKeyPictureEditor.h"
#include "MaximalControllerModel.h"
#include "MessageBox.h"
#include "ZebEditorRegistry.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr const char* kModels[] = {"ZEB-1",    "ZEB-2",  "ZEB-UMD",  "ZEB-XY",  "ZEB-MX", "ZEB-SX",   "ZEB-36",
                                   "ZEB-36-2", "ZEB-72", "ZEB-72-2", "ZEBMMA",  "ZEBMMB", "ZEB-GPIO", "ZEBDTA",
                                   "ZEBDTB",   "ZEB-64", "ZEB-128",  "ZEB-192", "ZEB-48", "ZEB-32"};

CJR4Editor& Installation()
{
    static CJR4Editor model;
    static const bool built = (bench_model::BuildMaximalModel(model), true);
    (void)built;
    return model;
}

double ThreadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::unique_ptr<CZebKeyPictureEditor> FilledEditor(const std::string& model)
{
    std::unique_ptr<CVarcEditor> made = CEditorFactory::Create(model);
    auto* editor = dynamic_cast<CZebKeyPictureEditor*>(made.get());
    if (editor == nullptr)
        return nullptr;
    made.release();
    std::unique_ptr<CZebKeyPictureEditor> panel(editor);
    panel->SetModel(&Installation());
    panel->modelText = model;
    panel->BuildKeyLayout();
    for (int key = 0; key < panel->keyList.GetSlotCount(); ++key)
    {
        panel->keyList.SetFunctionGroup(key, key % 2 == 0 ? 1 : 2);
        panel->keyList.SetFunctionNumber(key, key);
        panel->keyList.SetAssignment1(key, (key * 13) % bench_model::kDevices);
    }
    return panel;
}

void WriteAndParse(benchmark::State& state, const std::string& model)
{
    std::unique_ptr<CZebKeyPictureEditor> editor = FilledEditor(model);
    if (!editor)
    {
        state.SkipWithError("no key-picture editor for the model");
        return;
    }
    const std::string written = editor->TextOf("P");
    std::vector<double> milliseconds;
    for (auto _ : state)
    {
        const double start = ThreadCpuMilliseconds();
        benchmark::DoNotOptimize(editor->ParseText(editor->TextOf("P")));
        milliseconds.push_back(ThreadCpuMilliseconds() - start);
        state.SetIterationTime(milliseconds.back() / 1000.0);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["bytes"] = static_cast<double>(written.size());
    state.counters["same_text"] = editor->TextOf("P") == written ? 1 : 0;
}

class SilentBoxes : public IMessageBoxResponder
{
public:
    int Answer(const MessageBoxCall& call) override { return FirstButtonOf(call.type); }
};

} // namespace

int main(int argc, char** argv)
{
    SilentBoxes boxes;
    SetMessageBoxResponder(&boxes);
    ZebEditorRegistry::RegisterAll();
    for (const char* model : kModels)
    {
        benchmark::RegisterBenchmark(model, [model](benchmark::State& state) { WriteAndParse(state, model); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
