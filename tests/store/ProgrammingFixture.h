#pragma once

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

#include <mutex>
#include <string>
#include <vector>

inline constexpr const char* kPanelModel = "ZEB-36-2";
inline constexpr int kPanelType = 2;

// An installation with the controller "Router" and the panel "Studio" on
// line: the live lists and the name service list both, the controller's
// transfer service played by the stand-in on loopback.
class ProgrammingFixture : public DocumentFixture
{
protected:
    void SetUp() override
    {
        // The base goes first because the steps below use the document it provides.
        DocumentFixture::SetUp();
        editorStore = std::make_unique<CQvlEditorStore>(document->dataStore);
        // The store set before is kept so that TearDown can put it back; the setting is shared by
        // the whole process.
        previousStore = SetEditorStore(editorStore.get());
        TheAppData().nfsServerReady = true;
        document->addresses.mountPointAddress = "127.0.0.1";
        document->mountPath = "127.0.0.1:/c/qvl";
        // Editors made by this factory write to the one list "refreshed". The lambda holds this
        // fixture's address, so TearDown must unregister it.
        ASSERT_TRUE(
            CEditorFactory::Register("CZeb36Editor", [this] { return std::make_unique<RecordingEditor>(refreshed); }));
        ASSERT_TRUE(app.GetDeviceManager().Start());
        // The sink takes ownership of the message and keeps just its text. It is set before the
        // transfer threads are connected, so no report finds it unset.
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
        // The controller must stay the first entry: a test takes it off line by erasing the first
        // element of the discovered list.
        PutOnLine({Live("Router", "JR4-REV-02", 1), Live("Studio", kPanelModel, kPanelType),
                   Live("Booth", kPanelModel, kPanelType), Live("Empty", kPanelModel, kPanelType),
                   Live("Desk", "ZEB-QJ32", kPanelType), Live("Meter", "DYM-30", kPanelType)});
        app.nmsThread = &names.names;
    }

    void TearDown() override
    {
        // The name service list is declared after the application and so destroyed before it; the
        // pointer must not outlive it.
        app.nmsThread = nullptr;
        app.GetDeviceManager().Stop(true);
        CEditorFactory::Unregister("CZeb36Editor");
        TheAppData().nfsServerReady = false;
        SetEditorStore(previousStore);
        DocumentFixture::TearDown();
    }

    // Empty text leaves the panel stored without device data, as for "Empty" and "Desk". A failed
    // assertion leaves this helper alone, not the caller, and the assertions need a void return
    // type.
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
        // Replaces the whole live list, then announces the same devices through the name service,
        // so that both sources agree.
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
        // A timeout marks the test as failed but does not end it; the commands read so far are
        // still returned.
        EXPECT_TRUE(controller.WaitFor([&] { return controller.CommandFiles().size() >= count; }));
        std::vector<std::string> commands;
        // Cuts at the last " -id": "sendfile a.gz -id 12" becomes "sendfile a.gz". A line without
        // that mark is kept whole, since rfind then gives npos.
        for (const auto& file : controller.CommandFiles())
            commands.push_back(file.content.substr(0, file.content.rfind(" -id")));
        return commands;
    }

    std::vector<std::string> StatusLines()
    {
        // The sink may add a line while a test reads, so a copy is made under the lock.
        std::lock_guard<std::mutex> guard(statusLock_);
        return statusLines_;
    }

    std::string TransferFolder() const { return (dir.Path() / "root/c/qvl/temp/vrc260312_143005_0").string(); }

    // The application's encode socket lies under the system root in force
    // when it is made: the test's own, set before it.
    bool systemRootSet = setenv("VARC_ROOT", (dir.Path() / "root").c_str(), 1) == 0;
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
