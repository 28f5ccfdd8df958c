#include "CDymEditor.h"
#include "CKor2Editor.h"
#include "CKor32Editor.h"
#include "CKor64Editor.h"
#include "CKorMXEditor.h"
#include "CKorSD16.h"
#include "CKorSXEditor.h"
#include "CKorXYEditor.h"
#include "IEditorStore.h"
#include "MaximalControllerModel.h"
#include "MessageBox.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

// Writing and parsing each KOR panel text (the keypad panels with every
// keypad key carrying a group), and a full DYM-16160 text (320
// sources and destinations, every keypad row filled) over the largest
// installation: 3072 sources and destinations in 64 groups. Each reports
// the median processor time of one write + parse beside that of a KOR-32
// timed in the same iterations, and their ratio.
namespace
{

class MemoryStore : public IEditorStore
{
public:
    MemoryStore() : previous_(SetEditorStore(this)) {}
    ~MemoryStore() override { SetEditorStore(previous_); }
    MemoryStore(const MemoryStore&) = delete;
    MemoryStore& operator=(const MemoryStore&) = delete;

    bool ReadDeviceData(const std::string& name, std::vector<uint8_t>& data) override
    {
        data = objects_[name];
        return true;
    }
    int WriteDeviceData(const std::string& name, const std::vector<uint8_t>& data) override
    {
        objects_[name] = data;
        return 1;
    }
    void DeleteEditCopy(const std::string&) override {}
    int GetNextStoreObject(int, std::string&, std::string&) override { return -1; }
    std::vector<std::string> CatalogueDeviceNames() override { return {}; }
    void PurgeOrphans() override {}
    std::string GetDeviceModel(const std::string& name) override { return models[name]; }

    std::map<std::string, std::string> models;

private:
    std::map<std::string, std::vector<uint8_t>> objects_;
    IEditorStore* previous_;
};

struct Installation
{
    Installation() { bench_model::BuildMaximalModel(model); }
    CJR4Editor model;
};

Installation& TheInstallation()
{
    static Installation installation;
    return installation;
}

// A scratch file of its own, so that runs side by side never share one.
std::string Scratch(const char* name)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
        std::abort();
    close(descriptor);
    return pattern;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::string Source(int key)
{
    return TheInstallation().model.Sources().GetName8ByKey(key);
}

std::string Destination(int key)
{
    return TheInstallation().model.Destinations().GetName8ByKey(key);
}

template <class Editor>
void Open(Editor& editor, MemoryStore& store, const char* name, const char* model)
{
    store.models[name] = model;
    editor.OpenDeviceWithModel(name, CVarcEditor::kReadStoredEntry, false, &TheInstallation().model);
}

// The write and parse of the reference panel, a KOR-32 with a source on
// every key, timed beside each panel so that the ratio comes from one run.
class Kor32Reference
{
public:
    explicit Kor32Reference(MemoryStore& store);
    ~Kor32Reference() { std::filesystem::remove(path_); }
    Kor32Reference(const Kor32Reference&) = delete;
    Kor32Reference& operator=(const Kor32Reference&) = delete;
    double Milliseconds();

private:
    CKor32Editor editor_;
    std::string path_;
};

double ThreadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The processor time of this thread for one write and parse.
template <class Editor>
double WriteAndParseMilliseconds(Editor& editor, const std::string& path)
{
    const double start = ThreadCpuMilliseconds();
    editor.WriteConfigFile(path, editor.EditedDeviceName());
    benchmark::DoNotOptimize(editor.ParseConfigFile(path));
    return ThreadCpuMilliseconds() - start;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Times write + parse of the editor's text beside the KOR-32 reference. The
// parsed panel must write the same text again: anything else ends the
// program with an error.
template <class Editor>
void WriteAndParse(benchmark::State& state, MemoryStore& store, Editor& editor, const char* file)
{
    Kor32Reference reference(store);
    const std::string path = Scratch(file);
    editor.WriteConfigFile(path, editor.EditedDeviceName());
    const std::string written = ReadFile(path);
    std::vector<double> panel;
    std::vector<double> kor32;
    for (auto _ : state)
    {
        panel.push_back(WriteAndParseMilliseconds(editor, path));
        kor32.push_back(reference.Milliseconds());
        state.SetIterationTime(panel.back() / 1000.0);
    }
    editor.WriteConfigFile(path, editor.EditedDeviceName());
    const bool same = ReadFile(path) == written;
    std::filesystem::remove(path);
    if (!same)
    {
        std::fprintf(stderr, "%s: the parsed panel writes another text\n", file);
        std::exit(1);
    }
    state.counters["ms"] = Median(panel);
    state.counters["kor32_ms"] = Median(kor32);
    state.counters["ratio_to_kor32"] = Median(panel) / Median(kor32);
    state.counters["bytes"] = static_cast<double>(written.size());
}

void FillKor32(CKor32Editor& editor)
{
    for (int key = 0; key < editor.keyList.GetButtonCount(); ++key)
        editor.keyList.SetExtraText(key, 1, Source(key * 90));
    editor.SetDefaultDestination(Destination(5));
}

Kor32Reference::Kor32Reference(MemoryStore& store) : path_(Scratch("kor32-reference"))
{
    Open(editor_, store, "K32REF", "KOR-32");
    FillKor32(editor_);
}

double Kor32Reference::Milliseconds()
{
    return WriteAndParseMilliseconds(editor_, path_);
}

void Kor32Text(benchmark::State& state)
{
    MemoryStore store;
    CKor32Editor editor;
    Open(editor, store, "K32", "KOR-32");
    FillKor32(editor);
    WriteAndParse(state, store, editor, "kor32-bench");
}

void Kor64Text(benchmark::State& state)
{
    MemoryStore store;
    CKor64Editor editor;
    Open(editor, store, "K64", "KOR-64/8");
    for (int key = 0; key < editor.keyList.GetButtonCount(); ++key)
    {
        editor.keyList.SetAssignment1(key, key * 70);
        editor.keyList.SetAssignment2(key, key * 70 + 1);
    }
    WriteAndParse(state, store, editor, "kor64-bench");
}

template <class Editor>
void KeypadText(benchmark::State& state, const char* model, const char* file)
{
    MemoryStore store;
    Editor editor;
    Open(editor, store, "KP", model);
    for (int key = 0; key < editor.keyList.GetButtonCount(); ++key)
        if (editor.keyList.GetButtonText(key, 3) == " ")
        {
            editor.keyList.SetButtonText(key, 2, bench_model::GroupName8(key));
            editor.keyList.SetButtonText(key, 3, bench_model::GroupName8(key + 20));
        }
    WriteAndParse(state, store, editor, file);
}

void KorMxText(benchmark::State& state)
{
    KeypadText<CKorMXEditor>(state, "KOR-MX/16", "kormx-bench");
}

void KorSxText(benchmark::State& state)
{
    KeypadText<CKorSXEditor>(state, "KOR-SX/16", "korsx-bench");
}

void KorSd16Text(benchmark::State& state)
{
    KeypadText<CKorSD16>(state, "KOR-SD16", "korsd16-bench");
}

void KorXyText(benchmark::State& state)
{
    KeypadText<CKorXYEditor>(state, "KOR-XY/16", "korxy-bench");
}

void Kor2Text(benchmark::State& state)
{
    MemoryStore store;
    CKor2Editor editor;
    Open(editor, store, "K2", "KOR-2");
    for (int key = 0; key < editor.keyList.GetButtonCount(); ++key)
        if (editor.keyList.GetButtonText(key, 3) == " " && key != 1)
        {
            editor.keyList.SetButtonText(key, 2, bench_model::GroupName8(key));
            editor.keyList.SetButtonText(key, 3, bench_model::GroupName8(key + 20));
        }
    for (int key = 18; key <= 21; ++key)
        editor.keyList.SetExtraText(key, 1, Source(key * 100));
    editor.keyList.SetExtraText(1, 1, Destination(7));
    editor.keyList.SetExtraText(1, 2, Destination(8));
    WriteAndParse(state, store, editor, "kor2-bench");
}

void Dym320Text(benchmark::State& state)
{
    MemoryStore store;
    CDymEditor editor;
    Open(editor, store, "DYM", "DYM-16160");
    for (int row = 1; row <= 320; ++row)
    {
        editor.List(CDymEditor::kSources).SetRow(row, Source(row * 9), "");
        editor.List(CDymEditor::kDestinations).SetRow(row, Destination(row * 9), "");
    }
    for (int row = 1; row <= 16; ++row)
    {
        editor.List(CDymEditor::kSourceGroups).SetRow(row, bench_model::GroupName8(row), "");
        editor.List(CDymEditor::kDestGroups).SetRow(row, bench_model::GroupName8(row + 16), "");
    }
    WriteAndParse(state, store, editor, "dym-bench");
}

class SilentBoxes : public IMessageBoxResponder
{
public:
    int Answer(const MessageBoxCall& call) override { return FirstButtonOf(call.type); }
};

} // namespace

BENCHMARK(Kor32Text)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Kor64Text)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(KorMxText)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(KorSxText)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(KorSd16Text)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(KorXyText)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Kor2Text)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Dym320Text)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    SilentBoxes boxes;
    SetMessageBoxResponder(&boxes);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
