// Times "Send Configurations to All Devices" over an installation of one
// controller (the largest controller text) and 500 KOR-32 panels or 50
// KOR-SD16 panels, from the user's request (the worker wakes for it) to the
// controller stand-in's last 100 %:
// the controller's transfer file, every panel's refresh through its own
// editor and its file, the one request naming all panel files, and the
// device manager's transfers on loopback. The name service that tells
// which devices are on line is a stand-in on loopback too; discovery's
// lists are fixed.
//
// The reference, timed in the same run, writes the same files and queues
// the same two requests with no editor work, and waits for the same
// completions. Each run checks that every transfer file holds the bytes
// the store held before the first run (a run refreshes the stored texts,
// so the store after it proves nothing); a wrong result ends the program
// with an error.
#include "CKor32Editor.h"
#include "CKorSD16.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CompletionCounter.h"
#include "DevMgrMsgXferDevCfg.h"
#include "FixedLiveDeviceLists.h"
#include "Format.h"
#include "Kor32Layout.h"
#include "KorEditorRegistry.h"
#include "MaximalControllerModel.h"
#include "MessageBox.h"
#include "NameServiceStandIn.h"
#include "PathMapping.h"
#include "ProgramFolder.h"
#include "TransferControllerStandIn.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

namespace
{

using Clock = std::chrono::steady_clock;

constexpr int kControllerType = 1;
constexpr int kPanelType = 2;
constexpr int kFamily = 1;
constexpr const char* kController = "Router";

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "ProgramAllBench: %s\n", what.c_str());
    std::exit(1);
}

class SilentBoxes : public IMessageBoxResponder
{
public:
    SilentBoxes() : previous_(SetMessageBoxResponder(this)) {}
    ~SilentBoxes() override { SetMessageBoxResponder(previous_); }
    SilentBoxes(const SilentBoxes&) = delete;
    SilentBoxes& operator=(const SilentBoxes&) = delete;
    // A box during the runs means they did not go as timed; while the
    // installation is made it is only shown.
    int Answer(const MessageBoxCall& call) override
    {
        if (strict)
            Fail("message box: " + call.text);
        std::fprintf(stderr, "message: %s\n", call.text.c_str());
        return FirstButtonOf(call.type);
    }

    std::atomic<bool> strict{false};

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

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// What the transfer file of a stored text holds: its line ends as CR LF.
std::string TransferBytes(const std::string& stored)
{
    std::string bytes;
    for (char c : stored)
    {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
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

struct Panels
{
    const char* model;
    int count;
};

// An open installation with its devices stored and on line, the transfer
// controller's stand-in and the programming threads running.
class Installation
{
public:
    explicit Installation(const std::vector<Panels>& panels)
        : root_(MakeRoot()), standIn_(root_), nameService_(standIn_.Port())
    {
        ProgramFolder::Override(VARC_BIN_DIR);
        RegisterKorEditors();
        document_.OnNewDocument();
        document_.addresses.mountPointAddress = "127.0.0.1";
        document_.mountPath = "127.0.0.1:/c/qvl";
        TheAppData().nfsServerReady = true;
        StoreDevices(panels);
        app_.nmsThread = &nameService_.names;
        app_.transferReportSink = [this](std::unique_ptr<DevMgrCBMsg> message)
        {
            completions_.Report(*message);
        };
        app_.ConnectTransferThreads();
        app_.programmingWorker.SetProgramAllRoutine([this](int panelsOnly)
                                                    { document_.ProgramAllDevices(panelsOnly); });
        app_.GetDeviceManager().Start();
        app_.programmingWorker.Start();
        boxes_.strict = true;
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

    // Seconds from the request to the last completion.
    double ProgramAll()
    {
        ClearTransferFolder();
        const auto requested = Clock::now();
        app_.RequestProgramAll(0);
        completions_.WaitFor(Devices());
        const double seconds = std::chrono::duration<double>(Clock::now() - requested).count();
        CheckTransfers();
        return seconds;
    }

    // Seconds to write the same files and queue the same requests without
    // any editor work, to the last completion.
    double Reference()
    {
        ClearTransferFolder();
        const auto start = Clock::now();
        QueueReferenceRequest(DevMgrMsgXferDevCfg::kProgramController, {kController});
        QueueReferenceRequest(DevMgrMsgXferDevCfg::kProgramPanel, panelNames_);
        completions_.WaitFor(Devices());
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        CheckTransfers();
        return seconds;
    }

private:
    int Devices() const { return static_cast<int>(panelNames_.size()) + 1; }

    void StoreDevices(const std::vector<Panels>& panels)
    {
        CJR4Editor controller;
        bench_model::BuildMaximalModel(controller);
        document_.dataStore.AddDeviceByFields(kController, kControllerType, kFamily, "JR4-REV-02");
        controller.SaveToStore(kController);
        std::vector<DiscoveryStandIn::Device> listed{
            nameService_.Device(kController, 1, "JR4-REV-02", kControllerType)};
        discovery_.discovered.push_back(Discovered(listed.back()));
        for (const Panels& kind : panels)
        {
            const std::string text = PanelText(controller, kind.model);
            for (int panel = 0; panel < kind.count; ++panel)
            {
                const std::string name = Format("P%03d", static_cast<int>(panelNames_.size()));
                document_.dataStore.AddDeviceByFields(name, kPanelType, kFamily, kind.model);
                document_.dataStore.WriteDeviceData(name, text);
                listed.push_back(
                    nameService_.Device(name, static_cast<int>(listed.size()) + 1, kind.model, kPanelType));
                discovery_.discovered.push_back(Discovered(listed.back()));
                panelNames_.push_back(name);
            }
        }
        nameService_.List(listed);
        for (const std::string& name : DeviceNames())
            document_.dataStore.ReadDeviceData(name, storedBefore_[name]);
    }

    std::vector<std::string> DeviceNames() const
    {
        std::vector<std::string> names = panelNames_;
        names.emplace_back(kController);
        return names;
    }

    static CDeviceRecord Discovered(const DiscoveryStandIn::Device& device)
    {
        return FixedLiveDeviceLists::Entry(device.name, device.model, device.type, kFamily, device.ipAddress,
                                           device.configPort, device.nodeId);
    }

    // A panel text as its editor stores it (its own line ends, which the
    // editor reads back): a KOR-32 with a source on every source key, a
    // KOR-SD16 with a group on every keypad key. A refresh before sending
    // reads it back unchanged.
    std::string PanelText(CJR4Editor& controller, const std::string& model)
    {
        document_.dataStore.AddDeviceByFields("Template", kPanelType, kFamily, model);
        const std::string path = root_ + "/template.txt";
        if (model == "KOR-SD16")
        {
            CKorSD16 editor;
            editor.OpenDeviceWithModel("Template", CVarcEditor::kReadStoredEntry, false, &controller);
            for (int key = 0; key < editor.keyList.GetButtonCount(); ++key)
                if (editor.keyList.GetButtonText(key, 3) == " ")
                {
                    editor.keyList.SetButtonText(key, 2, bench_model::GroupName8(key));
                    editor.keyList.SetButtonText(key, 3, bench_model::GroupName8(key + 20));
                }
            editor.WriteConfigFile(path, "Template");
        }
        else
        {
            CKor32Editor editor;
            editor.OpenDeviceWithModel("Template", CVarcEditor::kReadStoredEntry, false, &controller);
            for (int key = 0; key < editor.keyList.GetButtonCount(); ++key)
                if (Kor32Layout::IsSourceKey(key))
                    editor.keyList.SetExtraText(key, 1, controller.Sources().GetName8ByKey(key * 90));
            editor.WriteConfigFile(path, "Template");
        }
        document_.dataStore.RemoveFromList("Template");
        return ReadFile(path);
    }

    void QueueReferenceRequest(int type, const std::vector<std::string>& names)
    {
        auto request = std::make_unique<DevMgrMsgXferDevCfg>();
        const std::string local = Format("vrcref_%d", ++referenceSerial_);
        CVarcDoc::FillTransferRequest(request.get(), names.front(), "127.0.0.1", standIn_.Port(), document_.mountPath,
                                      "temp/" + local, document_.mountDirectory, document_.dataSubdirectory, local);
        request->SetType(type);
        for (const std::string& name : names)
        {
            std::string path;
            CVarcDoc::MakeFilePath(path, request->GetLocalFolder(), "", "", CVarcDoc::ConfFileName(name), "");
            CVarcDoc::WriteBytesToFile(path, storedBefore_[name]);
            request->AddFile(name.c_str(), CVarcDoc::ConfFileName(name).c_str());
        }
        app_.GetDeviceManager().QueueMessage(std::move(request));
    }

    // The transfer folders of the runs ("vrc..."), beside the store's own
    // temporary folder.
    static std::vector<std::filesystem::path> TransferFolders()
    {
        std::vector<std::filesystem::path> folders;
        for (const auto& entry : std::filesystem::directory_iterator(MapPath("c:\\qvl\\temp")))
            if (entry.is_directory() && entry.path().filename().string().starts_with("vrc"))
                folders.push_back(entry.path());
        return folders;
    }

    void ClearTransferFolder()
    {
        for (const std::filesystem::path& folder : TransferFolders())
            std::filesystem::remove_all(folder);
        commandFilesBefore_ = standIn_.CommandFiles().size();
    }

    // Every device's transfer file is there, with the stored bytes, and the
    // controller read one command file for each.
    void CheckTransfers()
    {
        std::map<std::string, std::string> files;
        for (const std::filesystem::path& folder : TransferFolders())
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (entry.path().extension() == ".conf")
                    files[entry.path().filename().string()] = ReadFile(entry.path());
        const std::vector<std::string> names = DeviceNames();
        for (const std::string& name : names)
        {
            const auto file = files.find(CVarcDoc::ConfFileName(name));
            if (file == files.end() || file->second != TransferBytes(storedBefore_[name]))
                Fail("wrong or missing transfer file for " + name);
        }
        if (standIn_.CommandFiles().size() - commandFilesBefore_ != names.size())
            Fail("the controller did not read one command file per device");
    }

    std::string root_;
    SilentBoxes boxes_;
    TransferControllerStandIn standIn_;
    CVarcApp app_;
    CVarcDoc document_;
    NameService nameService_;
    FixedLiveDeviceLists discovery_;
    CompletionCounter completions_;
    std::vector<std::string> panelNames_;
    std::map<std::string, std::string> storedBefore_;
    int referenceSerial_ = 0;
    size_t commandFilesBefore_ = 0;
};

void ProgramAllAgainstReference(benchmark::State& state, const std::vector<Panels>& panels)
{
    Installation installation(panels);
    double run = 0;
    double reference = 0;
    for (auto _ : state)
    {
        reference += installation.Reference();
        const double seconds = installation.ProgramAll();
        run += seconds;
        state.SetIterationTime(seconds);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["run_ms"] = run * 1000 / iterations;
    state.counters["reference_ms"] = reference * 1000 / iterations;
    state.counters["ratio"] = run / reference;
}

void BM_ProgramAllFiveHundredKor32(benchmark::State& state)
{
    ProgramAllAgainstReference(state, {{"KOR-32", 500}});
}

void BM_ProgramAllFiftyKorSd16(benchmark::State& state)
{
    ProgramAllAgainstReference(state, {{"KOR-SD16", 50}});
}

} // namespace

BENCHMARK(BM_ProgramAllFiveHundredKor32)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramAllFiftyKorSd16)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
