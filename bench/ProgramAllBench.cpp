// Times "Send Configurations to All Devices" over an installation of one
// controller (the largest controller text) and 500 KOR-32 panels, from the
// request flag to the controller stand-in's last 100 %: the programming
// worker's pass, the controller's refresh and transfer file, every panel's
// refresh through its own editor and file, the one request naming all
// panel files, and the device manager's transfers on loopback. The name
// service that tells which devices are on line is a stand-in on loopback
// too; discovery's lists are fixed.
#include "CKor32Editor.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CompletionCounter.h"
#include "FixedLiveDeviceLists.h"
#include "Format.h"
#include "KorEditorRegistry.h"
#include "MaximalControllerModel.h"
#include "MessageBox.h"
#include "NameServiceStandIn.h"
#include "ProgramFolder.h"
#include "TransferControllerStandIn.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace
{

using Clock = std::chrono::steady_clock;

constexpr int kPanels = 500;
constexpr int kControllerType = 1;
constexpr int kPanelType = 2;
constexpr int kFamily = 1;

class SilentBoxes : public IMessageBoxResponder
{
public:
    SilentBoxes() : previous_(SetMessageBoxResponder(this)) {}
    ~SilentBoxes() override { SetMessageBoxResponder(previous_); }
    SilentBoxes(const SilentBoxes&) = delete;
    SilentBoxes& operator=(const SilentBoxes&) = delete;
    // A box means the run did not go as timed: it is shown on stderr.
    int Answer(const MessageBoxCall& call) override
    {
        std::fprintf(stderr, "message: %s\n", call.text.c_str());
        return FirstButtonOf(call.type);
    }

private:
    IMessageBoxResponder* previous_;
};

std::string MakeRoot()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "varc-program-all-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        std::abort();
    setenv("VARC_ROOT", pattern.c_str(), 1);
    return pattern;
}

std::string PanelName(int panel)
{
    return Format("P%03d", panel);
}

// The name service lists every device of the installation as on line.
class NameService
{
public:
    explicit NameService(int configPort) : configPort_(configPort)
    {
        names.SetClock([] { return int64_t(1000); });
        names.Start();
        names.PostConnectRequest(peer.Port(), "127.0.0.1");
        while (peer.Received().size() < 8 || !names.IsConnected())
        {
            names.PostTick();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    void List(const std::vector<DiscoveryStandIn::Device>& devices)
    {
        for (size_t index = 0; index < devices.size(); ++index)
            peer.Send(NameServiceStandIn::Frame(
                2, NameServiceStandIn::Record(devices[index], 0, index + 1 == devices.size() ? 1 : 0)));
        peer.Send(NameServiceStandIn::Frame(4, NameServiceStandIn::Record(Device("PANEL", 2, "KOR-32", 4), 0, 1)));
        CActiveDeviceList list;
        while (list.Count() != static_cast<int>(devices.size()) + 1)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            names.CopyNameList(list);
        }
    }

    DiscoveryStandIn::Device Device(const std::string& name, int nodeId, const std::string& model, uint8_t type) const
    {
        DiscoveryStandIn::Device device = NameServiceStandIn::ListedDevice(name, nodeId, model, type);
        device.configPort = configPort_;
        return device;
    }

    NameServiceStandIn peer;
    MgrNms names;

private:
    int configPort_;
};

// An open installation with its devices stored and on line, the transfer
// controller's stand-in and the programming threads running.
class Installation
{
public:
    Installation() : root_(MakeRoot()), standIn_(root_), nameService_(standIn_.Port())
    {
        ProgramFolder::Override(VARC_BIN_DIR);
        RegisterKorEditors();
        document_.OnNewDocument();
        document_.addresses.mountPointAddress = "127.0.0.1";
        document_.mountPath = "127.0.0.1:/c/qvl";
        TheAppData().nfsServerReady = true;
        StoreDevices();
        app_.nmsThread = &nameService_.names;
        app_.transferReportSink = [this](std::unique_ptr<DevMgrCBMsg> message)
        {
            completions_.Report(*message);
        };
        app_.ConnectTransferThreads();
        app_.GetDeviceManager().Start();
        app_.programmingWorker.Start();
    }
    ~Installation()
    {
        app_.programmingWorker.Stop(true);
        app_.GetDeviceManager().Stop(true);
        app_.nmsThread = nullptr;
        document_.OnCloseDocument();
        ProgramFolder::Override("");
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    // Seconds from the request to the last completion: the controller's
    // transfer and one per panel file.
    double ProgramAll()
    {
        const auto start = Clock::now();
        app_.RequestProgramAll(0);
        completions_.WaitFor(kPanels + 1);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

private:
    void StoreDevices()
    {
        CJR4Editor controller;
        bench_model::BuildMaximalModel(controller);
        document_.dataStore.AddDeviceByFields("Router", kControllerType, kFamily, "JR4-REV-02");
        controller.SaveToStore("Router");
        std::vector<DiscoveryStandIn::Device> listed{nameService_.Device("Router", 1, "JR4-REV-02", kControllerType)};
        discovery_.discovered.push_back(Discovered(listed.back()));
        const std::string text = PanelText(controller);
        for (int panel = 0; panel < kPanels; ++panel)
        {
            document_.dataStore.AddDeviceByFields(PanelName(panel), kPanelType, kFamily, "KOR-32");
            document_.dataStore.WriteDeviceData(PanelName(panel), text);
            listed.push_back(nameService_.Device(PanelName(panel), panel + 2, "KOR-32", kPanelType));
            discovery_.discovered.push_back(Discovered(listed.back()));
        }
        nameService_.List(listed);
    }

    static CDeviceRecord Discovered(const DiscoveryStandIn::Device& device)
    {
        return FixedLiveDeviceLists::Entry(device.name, device.model, device.type, kFamily, device.ipAddress,
                                           device.configPort, device.nodeId);
    }

    // A KOR-32 text with a source on every key, as its editor writes it.
    std::string PanelText(CJR4Editor& controller)
    {
        document_.dataStore.AddDeviceByFields("Template", kPanelType, kFamily, "KOR-32");
        CKor32Editor editor;
        editor.OpenDeviceWithModel("Template", CVarcEditor::kReadStoredEntry, false, &controller);
        for (int key = 0; key < editor.keyList.GetButtonCount(); ++key)
            editor.keyList.SetExtraText(key, 1, controller.Sources().GetName8ByKey(key * 90));
        const std::string path = root_ + "/template.txt";
        editor.WriteConfigFile(path, "Template");
        document_.dataStore.RemoveFromList("Template");
        return ReadTextFile(path);
    }

    // Stored texts end their lines in LF alone.
    static std::string ReadTextFile(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::erase(text, '\r');
        return text;
    }

    std::string root_;
    SilentBoxes boxes_;
    TransferControllerStandIn standIn_;
    CVarcApp app_;
    CVarcDoc document_;
    NameService nameService_;
    FixedLiveDeviceLists discovery_;
    CompletionCounter completions_;
};

void BM_ProgramAllOneControllerFiveHundredPanels(benchmark::State& state)
{
    Installation installation;
    for (auto _ : state)
        state.SetIterationTime(installation.ProgramAll());
}

} // namespace

BENCHMARK(BM_ProgramAllOneControllerFiveHundredPanels)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
