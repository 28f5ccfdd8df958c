// Store + open of each KOR-family and DYM-family panel text over the
// largest installation (3072 sources and destinations in 64 groups, a few
// devices outside the group tables): each panel is filled the way a user
// fills it (names dropped on keys, on the default-destination box, on the
// exclude grids and on the DYM lists, tree picks, right clicks; seeded
// choices),
// stored, and opened from its stored entry in a fresh editor. Reports the
// median processor time of one store + open beside that of a KOR-32 timed
// in the same iterations, their ratio, and whether the fresh editor shows
// the same panel and stores the same text again (same_text 1); a panel
// that does not fails the run.
#include "CKor2Editor.h"
#include "CKor32Editor.h"
#include "CKor64Editor.h"
#include "CKorMXEditor.h"
#include "CKorSD16.h"
#include "CKorSXEditor.h"
#include "CKorXYEditor.h"
#include "DymRoundTripPanel.h"
#include "FakeEditorStore.h"
#include "KorRoundTripFaces.h"
#include "KorRoundTripPanel.h"
#include "MessageBox.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using MakePanel = std::function<std::unique_ptr<RoundTripPanel>(FakeEditorStore&)>;

struct Model
{
    const char* model;
    MakePanel make;
};

template <class Editor>
Model Kor(const char* model, typename KorRoundTripPanel<Editor>::LayOut layOut)
{
    return {model, [layOut](FakeEditorStore& store)
            {
                return std::make_unique<KorRoundTripPanel<Editor>>(store, layOut);
            }};
}

Model Dym(const char* model)
{
    return {model, [](FakeEditorStore& store)
            {
                return std::make_unique<DymRoundTripPanel>(store);
            }};
}

// The first is the reference each is timed beside.
const Model kModels[] = {
    Kor<CKor32Editor>("KOR-32", &KeysOnly<CKor32Editor>),
    Kor<CKor64Editor>("KOR-64/8", &KeysOnly<CKor64Editor>),
    Kor<CKorMXEditor>("KOR-MX/16", &KeypadFace),
    Kor<CKorSXEditor>("KOR-SX/16", &KeypadFace),
    Kor<CKorSD16>("KOR-SD16", &SeventyKeyFace),
    Kor<CKorXYEditor>("KOR-XY/16", &SeventyKeyFace),
    Kor<CKor2Editor>("KOR-2", &Kor2Face),
    Dym("DYM-16160"),
    Dym("DYM-1602"),
    Dym("DYM-260"),
    Dym("DYM-1610"),
    Dym("DYM-1600"),
    Dym("DYMD"),
    Dym("BE-4"),
    Dym("DYM-1910"),
    Dym("DYM-40"),
    Dym("DYM-1605"),
    Dym("DYM-30"),
};
const Model& kKor32 = kModels[0];

// Each fill takes up to sixty steps of the seed's choices.
constexpr int kFills = 20;
constexpr unsigned kFillSeed = 1;
constexpr const char* kPanelDevice = "BENCH PANEL";
constexpr const char* kReferenceDevice = "KOR32 REFERENCE";

bool roundTripFailed = false;

double ThreadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A device of the model with an empty stored text, opened and filled with
// the seed's choices.
std::unique_ptr<RoundTripPanel> FilledPanel(FakeEditorStore& store, const Model& model, const char* device)
{
    store.Catalogue(device, FakeEditorStore::Record{model.model, 4, 1});
    store.Put(device, "", CVarcEditor::ModelToPluginName(model.model));
    std::unique_ptr<RoundTripPanel> panel = model.make(store);
    panel->Open(device);
    RoundTripChoices choices(kFillSeed, RoundTripInstallation::Instance());
    for (int fill = 0; fill < kFills; ++fill)
        panel->Fill(choices);
    return panel;
}

// The processor time of this thread for one store of the panel and one
// open of the stored text in a fresh editor.
double StoreAndOpenMilliseconds(FakeEditorStore& store, RoundTripPanel& panel, const Model& model, const char* device)
{
    const double start = ThreadCpuMilliseconds();
    panel.Store();
    std::unique_ptr<RoundTripPanel> fresh = model.make(store);
    fresh->Open(device);
    return ThreadCpuMilliseconds() - start;
}

// What differs when a fresh editor opens the stored panel: nothing, its
// state or its stored text.
const char* RoundTripDifference(FakeEditorStore& store, RoundTripPanel& panel, const Model& model, const char* device)
{
    const std::string text = panel.Store();
    std::unique_ptr<RoundTripPanel> fresh = model.make(store);
    fresh->Open(device);
    if (fresh->State() != panel.State())
        return "the fresh editor shows another panel";
    if (fresh->Store() != text)
        return "the fresh editor stores another text";
    return nullptr;
}

void StoreAndOpen(benchmark::State& state, const Model& model)
{
    FakeEditorStore store;
    std::unique_ptr<RoundTripPanel> panel = FilledPanel(store, model, kPanelDevice);
    std::unique_ptr<RoundTripPanel> reference = FilledPanel(store, kKor32, kReferenceDevice);
    if (const char* difference = RoundTripDifference(store, *panel, model, kPanelDevice))
    {
        roundTripFailed = true;
        std::fprintf(stderr, "%s, seed %u: %s\n", model.model, kFillSeed, difference);
        state.SkipWithError(difference);
        return;
    }
    std::vector<double> milliseconds;
    std::vector<double> kor32;
    for (auto _ : state)
    {
        milliseconds.push_back(StoreAndOpenMilliseconds(store, *panel, model, kPanelDevice));
        kor32.push_back(StoreAndOpenMilliseconds(store, *reference, kKor32, kReferenceDevice));
        state.SetIterationTime(milliseconds.back() / 1000.0);
    }
    state.counters["ms"] = Median(milliseconds);
    state.counters["kor32_ms"] = Median(kor32);
    state.counters["ratio_to_kor32"] = Median(milliseconds) / Median(kor32);
    state.counters["bytes"] = static_cast<double>(store.Text(kPanelDevice).size());
    state.counters["same_text"] = 1;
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
    for (const Model& model : kModels)
    {
        benchmark::RegisterBenchmark(model.model, [&model](benchmark::State& state) { StoreAndOpen(state, model); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (roundTripFailed)
    {
        std::fprintf(stderr, "A panel's text does not read back as written.\n");
        return 1;
    }
    return 0;
}
