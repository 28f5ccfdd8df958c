// Write + parse of the text of every ZEB key-picture model over the
// largest installation (3072 sources and destinations), each made as the
// programming run makes it, by model text, and filled the way a user fills
// it (drops, tree picks, right clicks; seeded choices). Reports the median
// processor time of one write + parse and whether a fresh editor of the
// model reads the text back to a panel that writes the same text again
// (same_text 1); a text that does not fails the run.
#include "CEditorFactory.h"
#include "CFxnAccess.h"
#include "CZebKeyPictureEditor.h"
#include "MessageBox.h"
#include "RoundTripChoices.h"
#include "RoundTripInstallation.h"
#include "ZebEditorRegistry.h"
#include "ZebPanelFiller.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr const char* kModels[] = {"ZEB-1",    "ZEB-2",  "ZEB-UMD",  "ZEB-XY",  "ZEB-MX", "ZEB-SX",   "ZEB-36",
                                   "ZEB-36-2", "ZEB-72", "ZEB-72-2", "ZEBMMA",  "ZEBMMB", "ZEB-GPIO", "ZEBDTA",
                                   "ZEBDTB",   "ZEB-64", "ZEB-128",  "ZEB-192", "ZEB-48", "ZEB-32"};

constexpr int kFillSteps = 400;
constexpr unsigned kFillSeed = 1;

CJR4Editor& Installation()
{
    return RoundTripInstallation::Instance().model;
}

const CFxnAccess& Functions()
{
    static CFxnAccess functions;
    static const bool loaded = functions.Load(VARC_SOURCE_DIR "/data/VarcFunctionDef.txt") != 0;
    (void)loaded;
    return functions;
}

bool roundTripFailed = false;

double ThreadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::unique_ptr<CZebKeyPictureEditor> NewEditor(const std::string& model)
{
    std::unique_ptr<CVarcEditor> made = CEditorFactory::Create(model);
    auto* editor = dynamic_cast<CZebKeyPictureEditor*>(made.get());
    if (editor == nullptr)
        return nullptr;
    made.release();
    std::unique_ptr<CZebKeyPictureEditor> panel(editor);
    panel->SetModel(&Installation());
    panel->SetFunctionDefinitions(&Functions());
    panel->modelText = model;
    panel->BuildKeyLayout();
    return panel;
}

std::unique_ptr<CZebKeyPictureEditor> FilledEditor(const std::string& model)
{
    std::unique_ptr<CZebKeyPictureEditor> panel = NewEditor(model);
    if (panel)
    {
        RoundTripChoices choices(kFillSeed, RoundTripInstallation::Instance());
        ZebPanelFiller(Functions()).Fill(*panel, choices, kFillSteps);
    }
    return panel;
}

// The text as a fresh editor of the model reads and writes it again.
std::string TextThroughFreshEditor(const std::string& model, const std::string& text)
{
    std::unique_ptr<CZebKeyPictureEditor> fresh = NewEditor(model);
    return fresh && fresh->ParseText(text) != 0 ? fresh->TextOf("P") : "";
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
    const bool sameText = TextThroughFreshEditor(model, written) == written;
    if (!sameText)
    {
        roundTripFailed = true;
        state.SkipWithError("the text does not read back as written through a fresh editor");
        return;
    }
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
    state.counters["same_text"] = sameText ? 1 : 0;
}

class SilentBoxes : public IMessageBoxResponder
{
public:
    int Answer(const MessageBoxCall& call) override { return FirstButtonOf(call.type); }
};

} // namespace

int main(int argc, char** argv)
{
    // The faces are drawn to place the keys the filler drops on.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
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
    if (roundTripFailed)
    {
        std::fprintf(stderr, "A model's text does not read back as written.\n");
        return 1;
    }
    return 0;
}
