// A ZEB-QJ32 panel with 3072 sources and 3072 destinations and all 50 menu
// slots used, every key of two partitions per menu assigned: the time to
// write its QJ configuration text (read-out included) and the time to store
// its record graph and read it back. The store lives in a fresh temporary
// folder; the plug-ins are found beside this program.
#include "CArchive.h"
#include "CCfgLayoutEditor.h"
#include "CJR4Editor.h"
#include "CQJConfigurator.h"
#include "CQvlDataStore.h"
#include "MessageBox.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
constexpr int kDevices = 3072;
constexpr int kMenus = 50;
constexpr int kKeysPerPartition = 256;

class QuietBoxes : public IMessageBoxResponder
{
public:
    int Answer(const MessageBoxCall& call) override { return FirstButtonOf(call.type); }
};

void AddDevices(CSrcDestDeviceList& list, const char* prefix)
{
    for (int key = 0; key < kDevices; ++key)
    {
        CSrcDestDeviceDef device;
        device.key = key;
        device.inUse = 1;
        device.longName = prefix + std::to_string(key);
        device.shortName = std::to_string(key % 1000);
        device.levels.fill(-1);
        device.levels[0] = key;
        device.levels[3] = key;
        list.AddDevice(device);
    }
}

void FillMenu(CCfgMenu& menu, int slot)
{
    const int id = 3000 + 10 * slot;
    menu.uniqueId = id;
    menu.entry0Menu = id + 1;
    menu.name = "MENU" + std::to_string(slot);
    menu.used = true;
    menu.layout = 2;
    for (int position = 0; position < 2; ++position)
    {
        CCfgPartition& partition = *menu.Partition(position);
        partition.uniqueId = id + 2 + position;
        partition.inUse = 1;
        for (int key = 0; key < kKeysPerPartition; ++key)
        {
            CCfgControls& control = *partition.Control(key);
            control.function = key % 2 == 0 ? 5 : 6;
            control.deviceKey = (slot * kKeysPerPartition + key) % kDevices;
            control.attributes.primaryText = "K" + std::to_string(key);
        }
    }
}

// The store, the installation and the stored panel, made once.
struct Installation
{
    Installation()
    {
        previousBoxes = SetMessageBoxResponder(&boxes);
        folder = std::filesystem::temp_directory_path() / ("varc-qj-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        setenv("VARC_ROOT", folder.c_str(), 1);
        store.OpenStore(folder.string() + "/", "varcdatastore", 0);
        catalogue.BuildCatalogue();
        AddDevices(installation.Sources(), "SRC");
        AddDevices(installation.Destinations(), "DST");
        CCfgQJ32Editor::SetInstallationProvider([this] { return &installation; });
        CCfgQJ32Editor::SetCatalogueProvider([this] { return &catalogue; });
        CCfgQJ32Editor model;
        model.SetStore(&store);
        model.SetName("QJBIG");
        model.AddPanel("QJBIG");
        for (int slot = 0; slot < kMenus; ++slot)
            FillMenu(*model.GetFirstPanel()->Menu(slot), slot);
        model.SaveNewPanel("QJBIG", "ZEB-QJ32");
    }
    ~Installation()
    {
        std::filesystem::remove_all(folder);
        SetMessageBoxResponder(previousBoxes);
    }

    QuietBoxes boxes;
    IMessageBoxResponder* previousBoxes = nullptr;
    std::filesystem::path folder;
    CQvlDataStore store;
    CCfgLayoutEditor catalogue;
    CJR4Editor installation;
};

Installation& Shared()
{
    static Installation installation;
    return installation;
}

void BM_WriteQJConfigText(benchmark::State& state)
{
    Shared();
    for (auto _ : state)
    {
        CQJConfigurator writer;
        const int result = writer.CreateConfigFile("QJBIG", "ZEB-QJ32", false);
        if (result != 1)
            state.SkipWithError("the text was not written");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_WriteQJConfigText)->Unit(benchmark::kMillisecond);

void BM_StoreAndReloadPanelArchive(benchmark::State& state)
{
    Installation& shared = Shared();
    CCfgQJ32Editor model;
    model.SetStore(&shared.store);
    model.LoadPanel("QJBIG", CCfgBaseEditor::kStoredOnly);
    for (auto _ : state)
    {
        model.SavePanel("QJBIG", "ZEB-QJ32");
        CCfgQJ32Editor reloaded;
        reloaded.SetStore(&shared.store);
        if (reloaded.LoadPanel("QJBIG", CCfgBaseEditor::kStoredOnly) != 1)
            state.SkipWithError("the panel did not load");
    }
}
BENCHMARK(BM_StoreAndReloadPanelArchive)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
