#include "CEditorFactory.h"
#include "CQvlEditorStore.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "DevMgrCBMsg.h"
#include "DocumentFixture.h"
#include "FixedLiveDeviceLists.h"
#include "NameServiceList.h"
#include "RecordingEditor.h"
#include "TransferControllerStandIn.h"

#include <algorithm>

namespace
{

constexpr const char* kPanelModel = "ZEB-36-2";
constexpr int kPanelType = 2;

// An installation with the controller "Router" and the panel "Studio" on
// line: the live lists and the name service list both, the controller's
// transfer service played by the stand-in on loopback.
class CVarcDocProgrammingTest : public DocumentFixture
{
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        editorStore = std::make_unique<CQvlEditorStore>(document->dataStore);
        previousStore = SetEditorStore(editorStore.get());
        TheAppData().nfsServerReady = true;
        document->addresses.mountPointAddress = "127.0.0.1";
        document->mountPath = "127.0.0.1:/c/qvl";
        ASSERT_TRUE(
            CEditorFactory::Register("CZeb36Editor", [this] { return std::make_unique<RecordingEditor>(refreshed); }));
        ASSERT_TRUE(app.GetDeviceManager().Start());
        app.transferReportSink = [this](std::unique_ptr<DevMgrCBMsg> message)
        {
            std::lock_guard<std::mutex> guard(statusLock_);
            statusLines_.push_back(message->GetText());
        };
        app.ConnectTransferThreads();
        ASSERT_EQ(document->dataStore.AddDeviceByFields("Router", 1, 1, "JR4-REV-02"), 1);
        ASSERT_EQ(document->dataStore.WriteDeviceData("Router", "[JR4]\nrouters\n"), 1);
        AddPanel("Studio", kPanelModel, "[PANEL]\nkeys\n");
        AddPanel("Booth", kPanelModel, "[BOOTH]\n");
        AddPanel("Empty", kPanelModel, "");
        AddPanel("Desk", "ZEB-QJ32", "");
        AddPanel("Meter", "DYM-30", "[DYM]\n");
        PutOnLine({Live("Router", "JR4-REV-02", 1), Live("Studio", kPanelModel, kPanelType),
                   Live("Booth", kPanelModel, kPanelType), Live("Empty", kPanelModel, kPanelType),
                   Live("Desk", "ZEB-QJ32", kPanelType), Live("Meter", "DYM-30", kPanelType)});
        app.nmsThread = &names.names;
    }

    void TearDown() override
    {
        app.nmsThread = nullptr;
        app.GetDeviceManager().Stop(true);
        CEditorFactory::Unregister("CZeb36Editor");
        TheAppData().nfsServerReady = false;
        SetEditorStore(previousStore);
        DocumentFixture::TearDown();
    }

    void AddPanel(const std::string& name, const std::string& model, const std::string& text)
    {
        ASSERT_EQ(document->dataStore.AddDeviceByFields(name, kPanelType, 1, model), 1);
        if (!text.empty())
        {
            ASSERT_EQ(document->dataStore.WriteDeviceData(name, text), 1);
        }
    }

    CDeviceRecord Live(const std::string& name, const std::string& model, int type)
    {
        return FixedLiveDeviceLists::Entry(name, model, type, 1, "127.0.0.1", controller.Port(), 7);
    }

    void PutOnLine(const std::vector<CDeviceRecord>& devices)
    {
        lists.discovered = devices;
        std::vector<DiscoveryStandIn::Device> listed;
        for (const CDeviceRecord& device : devices)
        {
            listed.push_back(NameServiceList::Device(device.name, device.nodeId, device.model, uint8_t(device.type)));
            listed.back().configPort = device.configPort;
        }
        names.Connect();
        names.Send(listed);
    }

    // The command lines the stand-in read, once it has read count of them,
    // without their job ids (counted across the process).
    std::vector<std::string> Commands(size_t count)
    {
        EXPECT_TRUE(controller.WaitFor([&] { return controller.CommandFiles().size() >= count; }));
        std::vector<std::string> commands;
        for (const auto& file : controller.CommandFiles())
            commands.push_back(file.content.substr(0, file.content.rfind(" -id")));
        return commands;
    }

    std::vector<std::string> StatusLines()
    {
        std::lock_guard<std::mutex> guard(statusLock_);
        return statusLines_;
    }

    std::string TransferFolder() const { return (dir.Path() / "root/c/qvl/temp/vrc260312_143005_0").string(); }

    CVarcApp app;
    std::unique_ptr<CQvlEditorStore> editorStore;
    IEditorStore* previousStore = nullptr;
    TransferControllerStandIn controller{(dir.Path() / "root").string()};
    FixedLiveDeviceLists lists;
    NameServiceList names;
    std::vector<std::string> refreshed;

private:
    std::mutex statusLock_;
    std::vector<std::string> statusLines_;
};

} // namespace

TEST_F(CVarcDocProgrammingTest, ProgrammedPanelGoesToTheControllerWithItsRefreshedText)
{
    EXPECT_EQ(document->ProgramDevice("Studio"), 1);
    EXPECT_EQ(Commands(1), (std::vector<std::string>{"/bin/zebconfig program temp/vrc260312_143005_0/studio.conf"}));
    EXPECT_EQ(refreshed, (std::vector<std::string>{"Studio"}));
    EXPECT_EQ(ReadWholeFile(TransferFolder() + "/studio.conf"), "[PANEL]\r\nkeys\r\n");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(CVarcDocProgrammingTest, SingleProgramRefusalsAndQJPanels)
{
    struct Case
    {
        const char* name;
        int result;
        const char* message;
    } cases[] = {
        {"Ghost", 1, "The device: Ghost is NOT ACTIVE or there is a DUPLICATE NAME. Program failed."},
        {"Empty", 1, "You can not Program a Device with no configuration. Program failed."},
        {"Desk", 0, nullptr},
    };
    for (const Case& test : cases)
    {
        const size_t before = messages.Texts().size();
        EXPECT_EQ(document->ProgramDevice(test.name), test.result) << test.name;
        const std::vector<std::string> texts = messages.Texts();
        const std::vector<std::string> expected =
            test.message ? std::vector<std::string>{test.message} : std::vector<std::string>{};
        EXPECT_EQ(std::vector<std::string>(texts.begin() + long(before), texts.end()), expected) << test.name;
    }
    EXPECT_EQ(app.qjManager.QueuedCount(), 1u);
    EXPECT_EQ(document->VerifyDevice("Meter"), 0);
    EXPECT_EQ(document->VerifyDevice("Router"), 0);
    EXPECT_EQ(document->VerifyDevice("Studio"), 1);
    EXPECT_EQ(Commands(1), (std::vector<std::string>{"/bin/zebconfig compare temp/vrc260312_143005_4/studio.conf"}));
}

TEST_F(CVarcDocProgrammingTest, RenameAndLocateNameFilesTheyDoNotWrite)
{
    document->RenameControllerOnDevice("Router", "MainRouter", "127.0.0.1", controller.Port());
    document->SendLocateCommand("Studio", 7, "127.0.0.1", controller.Port(), 1);
    document->RenamePanelOnDevice("Studio", "Studio", kPanelModel, "Studio2", 7);
    // Three requests, three connections, read in any order.
    std::vector<std::string> commands = Commands(3);
    std::sort(commands.begin(), commands.end());
    EXPECT_EQ(commands, (std::vector<std::string>{"/bin/jr4config name MainRouter", "/bin/zebconfig locate 7 ON",
                                                  "/bin/zebconfig name Studio2 7 Studio ZEB-36-2"}));
    EXPECT_FALSE(std::filesystem::exists(TransferFolder() + "/router.conf"));
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(CVarcDocProgrammingTest, ProgramAllSendsTheControllerFirstThenAllPanelsInOnePacket)
{
    EXPECT_EQ(document->ProgramAll(), 1);
    // The controller's request comes first, alone; then one request for
    // the panels with a stored text (Empty has none, Desk is a QJ panel).
    // The stand-in may read the two connections' command files in either
    // order.
    std::vector<std::string> commands = Commands(4);
    std::sort(commands.begin(), commands.end());
    EXPECT_EQ(commands,
              (std::vector<std::string>{"/bin/jr4down\r\n/bin/jr4config program temp/vrc260312_143005_0/router.conf",
                                        "/bin/zebconfig program temp/vrc260312_143005_1/booth.conf",
                                        "/bin/zebconfig program temp/vrc260312_143005_1/meter.conf",
                                        "/bin/zebconfig program temp/vrc260312_143005_1/studio.conf"}));
    EXPECT_EQ(controller.Connections().size(), 2u);
    EXPECT_EQ(ReadWholeFile(TransferFolder() + "/router.conf"), "[JR4]\r\nrouters\r\n");
    EXPECT_EQ(app.qjManager.QueuedCount(), 1u);
    EXPECT_TRUE(messages.Texts().empty());
    // The transfers' own status lines may come in between.
    std::vector<std::string> submitted;
    ASSERT_TRUE(WaitForCondition(
        [&]
        {
            submitted.clear();
            for (const std::string& line : StatusLines())
                if (line.rfind("Submitting", 0) == 0)
                    submitted.push_back(line);
            return submitted.size() >= 4;
        }));
    EXPECT_EQ(submitted, (std::vector<std::string>{
                             "Submitting device for programming: Studio", "Submitting device for programming: Booth",
                             "Submitting device for programming: Meter", "Submitting device for programming: Desk"}));
}

TEST_F(CVarcDocProgrammingTest, OffLineControllerStopsTheRunWithNothingQueued)
{
    lists.discovered.erase(lists.discovered.begin());
    EXPECT_EQ(document->ProgramAllDevices(0), 1);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Program requires a Controller on line and a unique name."}));
    EXPECT_EQ(app.qjManager.QueuedCount(), 0u);
    EXPECT_TRUE(document->qjRequests.empty());
}

TEST_F(CVarcDocProgrammingTest, VerifyAllComparesThePanelsButNotTheControllerOrMeters)
{
    EXPECT_EQ(document->VerifyAllPanels(), 1);
    EXPECT_EQ(Commands(2), (std::vector<std::string>{"/bin/zebconfig compare temp/vrc260312_143005_1/booth.conf",
                                                     "/bin/zebconfig compare temp/vrc260312_143005_1/studio.conf"}));
    EXPECT_EQ(controller.Connections().size(), 1u);
    EXPECT_TRUE(messages.Texts().empty());
}
