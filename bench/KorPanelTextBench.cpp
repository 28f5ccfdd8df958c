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

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

// Writing and parsing each KOR panel text (the keypad panels with every
// keypad key carrying a group), and a full DYM-16160 text (320
// sources and destinations, every keypad row filled) over the largest
// installation: 3072 sources and destinations in 64 groups.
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

std::string Scratch(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).string();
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

template <class Editor>
void WriteAndParse(benchmark::State& state, Editor& editor, const char* file)
{
    const std::string path = Scratch(file);
    for (auto _ : state)
    {
        editor.WriteConfigFile(path, editor.EditedDeviceName());
        benchmark::DoNotOptimize(editor.ParseConfigFile(path));
    }
    std::filesystem::remove(path);
}

void Kor32Text(benchmark::State& state)
{
    MemoryStore store;
    CKor32Editor editor;
    Open(editor, store, "K32", "KOR-32");
    for (int key = 0; key < editor.keyList.GetButtonCount(); ++key)
        editor.keyList.SetExtraText(key, 1, Source(key * 90));
    editor.SetDefaultDestination(Destination(5));
    WriteAndParse(state, editor, "kor32-bench.txt");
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
    WriteAndParse(state, editor, "kor64-bench.txt");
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
    WriteAndParse(state, editor, file);
}

void KorMxText(benchmark::State& state)
{
    KeypadText<CKorMXEditor>(state, "KOR-MX/16", "kormx-bench.txt");
}

void KorSxText(benchmark::State& state)
{
    KeypadText<CKorSXEditor>(state, "KOR-SX/16", "korsx-bench.txt");
}

void KorSd16Text(benchmark::State& state)
{
    KeypadText<CKorSD16>(state, "KOR-SD16", "korsd16-bench.txt");
}

void KorXyText(benchmark::State& state)
{
    KeypadText<CKorXYEditor>(state, "KOR-XY/16", "korxy-bench.txt");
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
    WriteAndParse(state, editor, "kor2-bench.txt");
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
    WriteAndParse(state, editor, "dym-bench.txt");
}

class SilentBoxes : public IMessageBoxResponder
{
public:
    int Answer(const MessageBoxCall& call) override { return FirstButtonOf(call.type); }
};

} // namespace

BENCHMARK(Kor32Text)->Unit(benchmark::kMicrosecond);
BENCHMARK(Kor64Text)->Unit(benchmark::kMicrosecond);
BENCHMARK(KorMxText)->Unit(benchmark::kMicrosecond);
BENCHMARK(KorSxText)->Unit(benchmark::kMicrosecond);
BENCHMARK(KorSd16Text)->Unit(benchmark::kMicrosecond);
BENCHMARK(KorXyText)->Unit(benchmark::kMicrosecond);
BENCHMARK(Kor2Text)->Unit(benchmark::kMicrosecond);
BENCHMARK(Dym320Text)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    SilentBoxes boxes;
    SetMessageBoxResponder(&boxes);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
