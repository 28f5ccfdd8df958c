/*
 * Covers the way back from the devices to the document's store: the user confirms, the controller
 * is asked to generate files, and a reader thread stores what arrives. The fixture starts that
 * thread with short waits and collects its progress rows. An import test sets the generated
 * content and pushes the answer before it calls the import, and then polls the store, the rows or
 * the pending count. Refusals are checked without waiting, and the functions that apply an arrived
 * file are also called directly.
 */
#include "ControllerStatus.h"
#include "DevMgrCBMsgDownloadUpdate.h"
#include "ProgrammingFixture.h"

#include <algorithm>

namespace
{

// The programming installation with the encoding-import reader running
// fast: files that the controller stand-in generates come back into the
// document's store.
class CVarcDocReadBackTest : public ProgrammingFixture
{
protected:
    struct Row
    {
        std::string device;
        int percent;
    };

    void SetUp() override
    {
        ProgrammingFixture::SetUp();
        CGetDeviceEncodeThread::Timing timing;
        timing.worker.checkInterval = std::chrono::milliseconds(2);
        timing.worker.checkLimit = 2000;
        timing.readerPause = std::chrono::milliseconds(0);
        // Timing and sink are in place before Start, so the thread runs with them from its first
        // file.
        app.encodingImportThread.SetTiming(timing);
        app.importProgressSink = [this](const std::string& device, int percent, int, int)
        {
            // Rows can be added while the test is reading them, hence the lock here and in
            // PercentsOf.
            std::lock_guard<std::mutex> guard(rowLock_);
            rows_.push_back({device, percent});
        };
        ASSERT_TRUE(app.encodingImportThread.Start());
    }

    void TearDown() override
    {
        // The thread has to stop before the flags are reset, or a late import could change them
        // again. They live in the application data and would otherwise carry over to the next
        // test.
        app.encodingImportThread.Shutdown();
        TheAppData().controllerImportPending = 0;
        TheAppData().controllerImported = false;
        ProgrammingFixture::TearDown();
    }

    // Keeps the order in which the percents came, so a comparison with {50, 100} also shows a
    // missing, repeated or swapped step.
    std::vector<int> PercentsOf(const std::string& device)
    {
        std::lock_guard<std::mutex> guard(rowLock_);
        std::vector<int> percents;
        for (const Row& row : rows_)
            if (row.device == device)
                percents.push_back(row.percent);
        return percents;
    }

    // The controller "Router" is asked for its text, which is the model's.
    void ImportController(CJR4Editor& model)
    {
        // Saving and reading back turns the model into stored text, which the controller then
        // returns as its own. The answer must be pushed before the import asks for it. A failed
        // ASSERT leaves only this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(model.SaveToStore("Router"), 1);
        std::string text;
        ASSERT_EQ(document->dataStore.ReadDeviceData("Router", text), 1);
        controller.SetGeneratedContent(text);
        messages.Push(IDYES);
        document->ImportPanelEncoding("Router");
    }

    bool WaitForData(const std::string& name, const std::string& expected)
    {
        return WaitForCondition([&] { return Data(name) == expected; });
    }

private:
    std::mutex rowLock_;
    std::vector<Row> rows_;
};

} // namespace

TEST_F(CVarcDocReadBackTest, PanelFileComesBackAsText)
{
    controller.SetGeneratedContent("[PANEL]\r\nfrom the panel\r\n");
    messages.Push(IDYES);
    EXPECT_EQ(document->ImportPanelEncoding("Studio"), 0);
    // The CR LF line ends that the device sends are stored as plain LF.
    ASSERT_TRUE(WaitForData("Studio", "[PANEL]\nfrom the panel\n"));
    ASSERT_TRUE(WaitForCondition([&] { return PercentsOf("Studio") == std::vector<int>{50, 100}; }));
    EXPECT_EQ(Commands(1), (std::vector<std::string>{"/bin/zebconfig genfile temp/vrc260312_143005_0/studio.conf"}));
    EXPECT_TRUE(refreshed.empty()) << "no import rewrites a ZEB-36-2";
    EXPECT_EQ(TheAppData().controllerImportPending, 0);
    EXPECT_EQ(messages.Texts().size(), 1u);
}

TEST_F(CVarcDocReadBackTest, ControllerImportSetsBothTableVersions)
{
    CJR4Editor stored;
    ASSERT_NO_FATAL_FAILURE(ImportController(stored));
    // The flag is up once the import has been asked for, and down again after the editor has
    // loaded the text, as checked below.
    EXPECT_TRUE(TheAppData().controllerImported);
    // The worker shows 100 % before it tells the thread it is done, which
    // is when the pending controller import is cleared.
    ASSERT_TRUE(WaitForCondition(
        [&] {
            return PercentsOf("Router") == std::vector<int>{50, 100} && TheAppData().controllerImportPending == 0;
        }));
    CJR4Editor imported;
    // Router's entry already exists from ImportController, so loading before the wait above has
    // ended could read the old text.
    ASSERT_NE(imported.LoadFromStore(CVarcEditor::kReadStoredEntry, "Router"), 0);
    EXPECT_EQ(imported.Sources().GetChangeCounter(), CJR4Editor::kImportedTablesVersion);
    EXPECT_EQ(imported.Destinations().GetChangeCounter(), CJR4Editor::kImportedTablesVersion);
    EXPECT_FALSE(TheAppData().controllerImported);
    EXPECT_EQ(controller.CommandFiles()[0].operation, ControllerStatus::kConfiguration);
}

// Two tie lines of the controller's text on one output of its level: the
// second is not taken into the installation, and the user is told.
TEST_F(CVarcDocReadBackTest, ControllerImportLeavesOutATieLineOnAnotherOnesOutput)
{
    CJR4Editor stored;
    stored.AddRouter({1, "MAIN", "HD Video", "Quorvale 400", 0, 0, 1, -1});
    stored.AddLevel({1, "VIDEO", "HD Video", 5, "1", "", -1});
    stored.SetMxMaxInputs(64);
    stored.SetMxMaxOutputs(64);
    auto& lines = stored.TieLines().lines;
    lines.resize(2);
    // Both lines take output 13 in slot 0, which the message below reports as level VIDEO. The
    // first in line order, TIE1, keeps it.
    for (int position = 0; position < 2; ++position)
    {
        tieline& line = lines[static_cast<size_t>(position)];
        line.index = position + 1;
        line.pool = 1;
        line.name = position == 0 ? "TIE1" : "TIE2";
        line.dstOutput[0] = 13;
    }
    ASSERT_NO_FATAL_FAILURE(ImportController(stored));
    const std::string told =
        "Tieline TIE2 was not imported: The physical output: 13 already exists in tielines in level: VIDEO.";
    // Calling back() needs at least one text; the question asked by the import has already
    // provided it.
    ASSERT_TRUE(WaitForCondition([&] { return messages.Texts().back() == told; })) << messages.Texts().back();
    ASSERT_TRUE(WaitForCondition([&] { return TheAppData().controllerImportPending == 0; }));
    CJR4Editor imported;
    ASSERT_NE(imported.LoadFromStore(CVarcEditor::kReadStoredEntry, "Router"), 0);
    std::vector<std::string> names;
    // Lines without a name are skipped. The entry held both tie lines before the import, so a lone
    // TIE1 also shows that it was written again.
    for (const tieline& line : imported.TieLines().lines)
        if (!line.name.empty())
            names.push_back(line.name);
    EXPECT_EQ(names, std::vector<std::string>{"TIE1"});
}

TEST_F(CVarcDocReadBackTest, DeviceTheNameServiceDoesNotListFailsAtOnce)
{
    std::vector<std::unique_ptr<DevMgrCBMsg>> reports;
    std::mutex reportLock;
    app.transferReportSink = [&](std::unique_ptr<DevMgrCBMsg> message)
    {
        std::lock_guard<std::mutex> guard(reportLock);
        reports.push_back(std::move(message));
    };
    AddPanel("Loose", kPanelModel, "[LOOSE]\n");
    lists.discovered.push_back(Live("Loose", kPanelModel, kPanelType));
    messages.Push(IDYES);
    document->ImportPanelEncoding("Loose");
    // Checked without a wait, since the refusal is given before ImportPanelEncoding returns.
    EXPECT_EQ(messages.Texts().back(),
              "The device Loose is not listed by the controller's name service. Import failed.");
    std::lock_guard<std::mutex> guard(reportLock);
    // The size is asserted first because the next line takes entry 0. A percent of -1 marks the
    // failure.
    ASSERT_EQ(reports.size(), 1u);
    const auto& status = static_cast<const DevMgrCBMsgDownloadUpdate&>(*reports[0]).GetStatus();
    EXPECT_EQ(status.percent, -1);
    EXPECT_EQ(status.operation, ControllerStatus::kImportEncoding);
    EXPECT_STREQ(reports[0]->GetText(), "Loose");
    EXPECT_TRUE(controller.CommandFiles().empty());
}

TEST_F(CVarcDocReadBackTest, NoToTheQuestionSendsNothing)
{
    messages.Push(IDNO);
    messages.Push(IDNO);
    const int serial = document->transferSerial;
    // ImportPanelEncoding returns 0 after a Yes as well, so the unchanged serial is what shows
    // that no transfer was begun. Each command uses up one of the two answers.
    EXPECT_EQ(document->ImportPanelEncoding("Studio"), 0);
    EXPECT_EQ(document->ImportAllEncodings(), 0);
    EXPECT_EQ(document->transferSerial, serial);
    EXPECT_EQ(messages.Texts().size(), 2u);
}

TEST_F(CVarcDocReadBackTest, ImportAllAsksTheControllerFirstThenEveryListedPanelInOneRequest)
{
    messages.Push(IDYES);
    EXPECT_EQ(document->ImportAllEncodings(), 1);
    std::vector<std::string> commands = Commands(5);
    std::sort(commands.begin(), commands.end());
    // Empty is asked as well, since an import needs no stored text, unlike programming. Desk, a QJ
    // panel, is not asked.
    EXPECT_EQ(commands, (std::vector<std::string>{
                            "/bin/jr4down\r\n/bin/jr4config genfile temp/vrc260312_143005_0/router.conf",
                            "/bin/zebconfig genfile temp/vrc260312_143005_1/booth.conf",
                            "/bin/zebconfig genfile temp/vrc260312_143005_1/empty.conf",
                            "/bin/zebconfig genfile temp/vrc260312_143005_1/meter.conf",
                            "/bin/zebconfig genfile temp/vrc260312_143005_1/studio.conf",
                        }));
    EXPECT_EQ(controller.Connections().size(), 2u);
}

// The controller is on line, but no name service lists it or a panel: no
// device can be asked, and the command says so.
TEST_F(CVarcDocReadBackTest, ImportAllThatCanAskNoDeviceSaysSo)
{
    app.nmsThread = nullptr;
    messages.Push(IDYES);
    // The result is 1 even though no device was asked. The two texts are the question and one
    // failure for the whole run, not one for each device.
    EXPECT_EQ(document->ImportAllEncodings(), 1);
    EXPECT_EQ(messages.Texts().back(),
              "No device on line could be asked for its configuration. Import Encoding failed.");
    EXPECT_EQ(messages.Texts().size(), 2u);
    EXPECT_TRUE(controller.CommandFiles().empty());
}

TEST_F(CVarcDocReadBackTest, ArrivedFilesAreStoredAsTheyRead)
{
    const std::string folder = "c:\\qvl\\temp\\arrived";
    document->WriteBytesToFile(folder + "\\jr4.conf", "[ROUTER_CHASSIS_TABLE]\n[JR4_END]\n");
    document->WriteBytesToFile(folder + "\\booth.conf", "[BOOTH]\nnew\n");
    std::string name = "JR4";
    // The name is passed by reference and comes back as the entry the text is stored under, while
    // the file is found under the lower-case form of the name passed in.
    EXPECT_EQ(document->ImportHardwareProfileFile(name, folder), 1);
    EXPECT_EQ(name, "JR4HWProfile");
    EXPECT_EQ(Data("JR4HWProfile"), "[ROUTER_CHASSIS_TABLE]\n[JR4_END]\n");
    std::string model;
    EXPECT_EQ(document->ApplyImportedEncoding("Booth", model, folder), 1);
    EXPECT_EQ(model, kPanelModel);
    EXPECT_EQ(Data("Booth"), "[BOOTH]\nnew\n");
    EXPECT_TRUE(refreshed.empty()) << "a panel of a model no import rewrites keeps its bytes";

    ASSERT_TRUE(
        CEditorFactory::Register("CZebXYEditor", [this] { return std::make_unique<RecordingEditor>(refreshed); }));
    AddPanel("Wall", "ZEB-XY", "[WALL]\n");
    document->WriteBytesToFile(folder + "\\wall.conf", "[WALL]\nnew\n");
    model.clear();
    EXPECT_EQ(document->ApplyImportedEncoding("Wall", model, folder), 1);
    // The creator refers to this test object, so the registration must be gone before the test
    // ends.
    CEditorFactory::Unregister("CZebXYEditor");
    EXPECT_EQ(refreshed, (std::vector<std::string>{"Wall"})) << "its editor writes a ZEB-XY text again";
    // The folder has no studio.conf, so the result is 0 and the stored text stays as it was.
    EXPECT_EQ(document->ApplyImportedEncoding("Studio", model, folder), 0);
    EXPECT_EQ(Data("Studio"), "[PANEL]\nkeys\n");
}
