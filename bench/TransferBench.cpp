// Times the device manager's part of programming, from queueing a request
// to the controller stand-in's completion of every job, with the manager's
// own 500 ms passes: one controller request whose transfer file is the text
// of a maximal installation (written as the programming run writes it, and
// reported apart), and one request naming 200 panel files.
#include "CBufferMgr.h"
#include "CVarcDoc.h"
#include "CompletionCounter.h"
#include "DeviceManager.h"
#include "Format.h"
#include "MaximalControllerModel.h"
#include "PathMapping.h"
#include "TransferControllerStandIn.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace
{

using Clock = std::chrono::steady_clock;

constexpr const char* kLocalFolder = "c:\\qvl\\temp\\vrcbench";

// A system root of its own under the temporary folder, the stand-in and a
// running device manager.
class TransferRig
{
public:
    TransferRig() : root_(MakeRoot()), standIn_(root_), manager_(root_ + "/run/encode.sock")
    {
        std::filesystem::create_directories(MapPath(kLocalFolder));
        manager_.SetCallback(&CompletionCounter::Callback, &completions_);
        manager_.Start();
    }
    ~TransferRig()
    {
        manager_.Stop(true);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    std::unique_ptr<DevMgrMsgXferDevCfg> Request(int type) const
    {
        auto request = std::make_unique<DevMgrMsgXferDevCfg>();
        request->SetType(type);
        request->SetControllerAddress("127.0.0.1");
        request->SetControllerPort(standIn_.Port());
        request->SetMountPath("127.0.0.1:/c/qvl");
        request->SetRemoteFolder("temp/vrcbench");
        request->SetLocalFolder(kLocalFolder);
        return request;
    }

    // Seconds from queueing to the last completion.
    double Run(std::unique_ptr<DevMgrMsgXferDevCfg> request)
    {
        const int jobs = int(request->Files().size());
        const auto start = Clock::now();
        manager_.QueueMessage(std::move(request));
        completions_.WaitFor(jobs);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

private:
    static std::string MakeRoot()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "varc-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        setenv("VARC_ROOT", pattern.c_str(), 1);
        return pattern;
    }

    std::string root_;
    CompletionCounter completions_;
    TransferControllerStandIn standIn_;
    DeviceManager manager_;
};

std::string MaximalControllerText()
{
    CJR4Editor model;
    bench_model::BuildMaximalModel(model);
    CBufferMgr buffer;
    buffer.BeginTransfer(CBufferMgr::write);
    model.WriteConfig(buffer);
    buffer.EndTransfer(0);
    buffer.BeginTransfer(CBufferMgr::read);
    std::string text(buffer.GetContiguousCopy(), size_t(buffer.GetByteCount()));
    buffer.EndTransfer(0);
    return text;
}

void BM_MaximalControllerTextToCompletion(benchmark::State& state)
{
    TransferRig rig;
    const std::string text = MaximalControllerText();
    double writeSeconds = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        CVarcDoc::WriteBytesToFile(std::string(kLocalFolder) + "\\router.conf", text);
        writeSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        auto request = rig.Request(DevMgrMsgXferDevCfg::kProgramController);
        request->AddFile("Router", "router.conf");
        state.SetIterationTime(rig.Run(std::move(request)));
    }
    state.counters["text_bytes"] = double(text.size());
    state.counters["write_ms"] = writeSeconds * 1e3 / double(state.iterations());
}

void BM_TwoHundredPanelFilesToCompletion(benchmark::State& state)
{
    TransferRig rig;
    for (auto _ : state)
    {
        auto request = rig.Request(DevMgrMsgXferDevCfg::kProgramPanel);
        for (int panel = 0; panel < 200; ++panel)
            request->AddFile(Format("Panel %03d", panel).c_str(), Format("panel_%03d.conf", panel).c_str());
        state.SetIterationTime(rig.Run(std::move(request)));
    }
}

} // namespace

BENCHMARK(BM_MaximalControllerTextToCompletion)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoHundredPanelFilesToCompletion)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
