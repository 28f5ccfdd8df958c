// Times the Save of the Sources page on the largest installation (the
// largest controller text and 500 KOR-32 panels, each holding the same
// sources on its keys) in a main window shown offscreen, as a user has it:
// - a source that every panel holds is deleted, the page saved, up to the
//   message that names the panels that lost it;
// - a source that every panel holds is renamed in its cell, the page saved,
//   to the end of the Save (a rename has no message).
// The Save brings the edit into every stored panel. Each row reports the
// writes of the description list "devDescList.txt" per Save as
// description_list_writes. A Save that does not reach the panels ends the
// program with an error.
#include "CMainFrame.h"
#include "CNetworkPanelLocator.h"
#include "CSrcDestEditor.h"
#include "CVarcApp.h"
#include "CWorkingViewTable.h"
#include "DSMgr.h"
#include "FileReplacementCounter.h"
#include "IPanelLocator.h"
#include "KorEditorRegistry.h"
#include "LargestInstallation.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "ProgramFolder.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace
{

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kNameColumn = 2;
constexpr const char* kRemovalMessage = "The keys and lists that held a deleted source or destination";

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "SrcDestSaveBench: %s\n", what.c_str());
    std::exit(1);
}

// Answers every question with its first button and notes when the message
// about the removed keys came.
class Messages : public IMessageBoxResponder
{
public:
    Messages() : previous_(SetMessageBoxResponder(this)) {}
    ~Messages() override { SetMessageBoxResponder(previous_); }
    Messages(const Messages&) = delete;
    Messages& operator=(const Messages&) = delete;

    int Answer(const MessageBoxCall& call) override
    {
        if (call.text.starts_with(kRemovalMessage))
            removalsTold = Clock::now();
        return FirstButtonOf(call.type);
    }

    std::optional<Clock::time_point> removalsTold;

private:
    IMessageBoxResponder* previous_;
};

std::string MakeRoot()
{
    std::string pattern = (fs::temp_directory_path() / "varc-srcdest-save-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        Fail("no temporary folder");
    setenv("VARC_ROOT", pattern.c_str(), 1);
    return pattern;
}

// The open installation in its main window, wired as the program wires
// the panel editors, the panel locator and the store's description notices.
class Installation
{
public:
    Installation() : root_(MakeRoot()), locator_(CNetworkPanelLocator::ForApplication(app_))
    {
        ProgramFolder::Override(VARC_BIN_DIR);
        RegisterKorEditors();
        SetPanelLocator(locator_.get());
        DSMgr::SetDescriptionUpdate([this](const std::string& name, int flag, int reason)
                                    { app_.UpdateDeviceDescription(name, flag, reason); });
        if (!document_.OnNewDocument() || !bench_model::StoreLargestInstallation(document_))
            Fail("cannot store the largest installation");
        document_.LoadDeviceDescriptions();
        document_.SaveDeviceDescriptions();
        frame_ = std::make_unique<CMainFrame>(&document_, CWorkingViewTable());
        frame_->show();
        QApplication::processEvents();
        descriptionWrites_.emplace(ResolvePath(document_.DeviceDescriptionsPath()));
    }
    ~Installation()
    {
        frame_.reset();
        document_.OnCloseDocument();
        DSMgr::SetDescriptionUpdate(nullptr);
        SetPanelLocator(nullptr);
        ProgramFolder::Override("");
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    // Seconds from the Save to the message naming the panels.
    double DeleteAndSave(const std::string& source)
    {
        CSrcDestEditor page;
        page.OpenDevice(CSrcDestEditor::kSources);
        page.List().SelectOnly({RowOf(page, source)});
        page.DeleteDevice(CSrcDestEditor::kSources, "");
        messages_.removalsTold.reset();
        const auto start = Clock::now();
        Save(page);
        if (!messages_.removalsTold)
            Fail("no message names the panels that held " + source);
        return std::chrono::duration<double>(*messages_.removalsTold - start).count();
    }

    // Seconds of the Save.
    double RenameAndSave(const std::string& source, const std::string& newName)
    {
        CSrcDestEditor page;
        page.OpenDevice(CSrcDestEditor::kSources);
        CDeviceListModel& list = page.List();
        const int row = RowOf(page, source);
        list.SetRowText(row, kNameColumn, newName);
        list.OnCellEdited(row, kNameColumn, source);
        const auto start = Clock::now();
        Save(page);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!LastPanelHolds(newName))
            Fail("the last panel does not hold " + newName);
        return seconds;
    }

    FileReplacementCounter& DescriptionWrites() { return *descriptionWrites_; }

private:
    static int RowOf(CSrcDestEditor& page, const std::string& name)
    {
        for (int row = 0; row < page.List().RowCount(); ++row)
            if (page.List().RowText(row, kNameColumn) == name)
                return row;
        Fail("no source " + name);
    }

    void Save(CSrcDestEditor& page)
    {
        if (page.SaveListAndUpdateEditors() != 1)
            Fail("the page did not save");
        document_.dataStore.ClearEdits(1);
    }

    bool LastPanelHolds(const std::string& name)
    {
        std::string text;
        document_.dataStore.ReadDeviceData(bench_model::PanelName(bench_model::kPanels - 1), text);
        return text.find(name) != std::string::npos;
    }

    std::string root_;
    Messages messages_;
    CVarcApp app_;
    std::unique_ptr<CNetworkPanelLocator> locator_;
    CVarcDoc document_;
    std::unique_ptr<CMainFrame> frame_;
    std::optional<FileReplacementCounter> descriptionWrites_;
};

// Made by the first benchmark that runs; it holds the main window, so main
// ends it while the application is still there.
std::unique_ptr<Installation> installation;

Installation& TheInstallation()
{
    if (installation == nullptr)
        installation = std::make_unique<Installation>();
    return *installation;
}

void Report(benchmark::State& state, double seconds, int writes)
{
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["seconds"] = seconds / iterations;
    state.counters["description_list_writes"] = writes / iterations;
}

// Each Save deletes the source of the next source key.
void BM_SaveAfterDeletingASourceOnEveryPanel(benchmark::State& state)
{
    Installation& installation = TheInstallation();
    installation.DescriptionWrites().Reset();
    double total = 0;
    int sourceKey = 0;
    for (auto _ : state)
    {
        const double seconds = installation.DeleteAndSave(bench_model::HeldSource(sourceKey++));
        total += seconds;
        state.SetIterationTime(seconds);
    }
    Report(state, total, installation.DescriptionWrites().Count());
}

// The Saves rename a source back and forth, its new name in its own group.
void BM_SaveAfterRenamingASourceOnEveryPanel(benchmark::State& state)
{
    Installation& installation = TheInstallation();
    const std::string names[] = {bench_model::HeldSource(20), "G08 9999"};
    installation.DescriptionWrites().Reset();
    double total = 0;
    int renames = 0;
    for (auto _ : state)
    {
        const std::string& from = names[renames % 2];
        const std::string& to = names[(renames + 1) % 2];
        ++renames;
        const double seconds = installation.RenameAndSave(from, to);
        total += seconds;
        state.SetIterationTime(seconds);
    }
    Report(state, total, installation.DescriptionWrites().Count());
}

} // namespace

BENCHMARK(BM_SaveAfterDeletingASourceOnEveryPanel)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAfterRenamingASourceOnEveryPanel)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    installation.reset();
    benchmark::Shutdown();
    return 0;
}
