#include "CJR4Editor.h"
#include "CQvlDataStore.h"
#include "CSrcDestEditor.h"
#include "IEditorStore.h"
#include "MessageBox.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
constexpr int kDevices = 3072;
constexpr int kLevels = 16;
constexpr int kRenames = 100;

// The controller's stored text, in memory.
class MemoryStore : public IEditorStore
{
public:
    MemoryStore() : previous_(SetEditorStore(this)) {}
    ~MemoryStore() override { SetEditorStore(previous_); }
    MemoryStore(const MemoryStore&) = delete;
    MemoryStore& operator=(const MemoryStore&) = delete;

    bool ReadDeviceData(const std::string&, std::vector<uint8_t>& data) override
    {
        data = text_;
        return !text_.empty();
    }
    int WriteDeviceData(const std::string&, const std::vector<uint8_t>& data) override
    {
        text_ = data;
        return 1;
    }
    void DeleteEditCopy(const std::string&) override {}
    int GetNextStoreObject(int position, std::string& name, std::string& type) override
    {
        if (position >= 0)
            return -1;
        name = "JR4";
        type = "jr4";
        return 0;
    }
    std::vector<std::string> CatalogueDeviceNames() override { return {"JR4"}; }
    void PurgeOrphans() override {}

private:
    std::vector<uint8_t> text_;
    IEditorStore* previous_;
};

class SilentBoxes : public IMessageBoxResponder
{
public:
    int Answer(const MessageBoxCall& call) override { return FirstButtonOf(call.type); }
};

void StoreInstallation(MemoryStore& store)
{
    CJR4Editor model;
    for (int level = 1; level <= kLevels; ++level)
        model.AddLevel({level, "LVL" + std::to_string(level), "AES Audio", 1, std::to_string(level % 4), "", -1});
    GroupName group{0, "SRC", 4};
    model.AddGroup(group);
    GroupName group4{0, "S", 3};
    model.AddGroup4(group4);
    for (int index = 0; index < kDevices; ++index)
    {
        CSrcDestDeviceDef device;
        device.inUse = 1;
        device.key = index;
        device.longName = "SRC " + std::to_string(1000 + index);
        device.shortName = "S" + std::to_string(index % 1000);
        device.group = 0;
        device.shortGroup = 0;
        for (int level = 0; level < kLevels; ++level)
            device.levels[static_cast<size_t>(level)] = index * kLevels + level;
        model.Sources().AddDevice(device);
    }
    store.WriteDeviceData("JR4", {});
    model.SaveToStore("JR4");
}

void LoadRenameSaveVerify(benchmark::State& state)
{
    MemoryStore store;
    SilentBoxes boxes;
    IMessageBoxResponder* previous = SetMessageBoxResponder(&boxes);
    CQvlDataStore journal;
    StoreInstallation(store);
    for (auto _ : state)
    {
        CSrcDestEditor editor;
        editor.OpenDevice(CSrcDestEditor::kSources);
        CDeviceListModel& list = editor.List();
        for (int rename = 0; rename < kRenames; ++rename)
        {
            const int row = rename * 30;
            const std::string old = list.RowText(row, 2);
            list.SetRowText(row, 2, "SRC " + std::to_string(5000 + rename));
            list.OnCellEdited(row, 2, old);
        }
        editor.SaveList();
        editor.Verify(CSrcDestEditor::kSources, "");
        benchmark::DoNotOptimize(list.RowCount());
    }
    SetMessageBoxResponder(previous);
}
} // namespace

BENCHMARK(LoadRenameSaveVerify)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
