/*
 * Sends one panel request through the device manager and waits until the file's content arrives at
 * the import callback. Manager and reader are given the same encode.sock path, and the recorder's
 * pipeWriter link turns the manager's progress message into the record the reader picks up.
 */
#include "CGetDeviceEncodeThread.h"
#include "CVarcAppData.h"
#include "TestFiles.h"
#include "TransferFixture.h"

namespace
{

struct Imported
{
    std::string device;
    std::string model;
    std::string folder;
    std::string content;
};

} // namespace

// A panel's configuration read back: the device manager asks the controller
// stand-in for the file, the stand-in writes it into the transfer folder,
// its completion becomes an import record, and the import worker hands the
// file to the document's import service.
class TransferEndToEndTest : public TransferFixture
{
protected:
    TransferEndToEndTest() : reader((dir_.Path() / "run/encode.sock").string())
    {
        // Without this link the recorder would only keep the messages, and no import record would
        // reach the reader.
        recorder.pipeWriter = &manager;
        CGetDeviceEncodeThread::Timing timing;
        timing.worker.checkInterval = std::chrono::milliseconds(2);
        timing.worker.checkLimit = 1000;
        timing.readerPause = std::chrono::milliseconds(0);
        reader.SetTiming(timing);
        reader.SetTransferFolder([] { return std::string("c:\\qvl\\temp"); });
        ImportServices services;
        // Runs on the importing side while the test polls Imports(), hence the lock. The file is
        // read during the call, so the test sees the content as the service was given it.
        services.applyEncoding = [this](const std::string& device, const std::string& model, const std::string& folder)
        {
            std::lock_guard<std::mutex> guard(lock_);
            imported_.push_back(
                {device, model, folder, ReadWholeFile(MapPath(CImportWorker::ImportFilePath(folder, device)))});
            return true;
        };
        reader.SetImportServices(services);
    }
    // The manager stops first, so that it sends no more records; the reader must then be shut down
    // before imported_ and lock_, which its callback uses, are destroyed.
    ~TransferEndToEndTest() override
    {
        manager.Stop(true);
        reader.Shutdown();
    }

    std::vector<Imported> Imports() const
    {
        std::lock_guard<std::mutex> guard(lock_);
        return imported_;
    }

    CGetDeviceEncodeThread reader;
    mutable std::mutex lock_;
    std::vector<Imported> imported_;
};

TEST_F(TransferEndToEndTest, PanelFileWrittenByTheControllerReachesTheImportService)
{
    standIn.SetGeneratedContent("[PANEL]\r\nNAME=A-1/2\r\n");
    ASSERT_TRUE(reader.Start());
    ASSERT_TRUE(manager.Start());
    auto request = MakeRequest(DevMgrMsgXferDevCfg::kPanelGenFile);
    // The panel name holds a slash, so the file goes by A_1_2.conf; the import must still report
    // A-1/2.
    request->AddFileFor("A-1/2", "A_1_2.conf", "ZEB-1", 3);
    manager.QueueMessage(std::move(request));

    ASSERT_TRUE(WaitUntil([&] { return !Imports().empty(); }));
    const Imported imported = Imports()[0];
    EXPECT_EQ(imported.device, "A-1/2");
    EXPECT_EQ(imported.model, "ZEB-1");
    EXPECT_EQ(imported.folder, kLocalFolder);
    EXPECT_EQ(imported.content, "[PANEL]\r\nNAME=A-1/2\r\n");
    EXPECT_EQ(standIn.CommandFiles()[0].content,
              "/bin/zebconfig genfile temp/vrc1/A_1_2.conf -id 0 -nodeid 3 -model ZEB-1\r\n");
    EXPECT_TRUE(boxes.Texts().empty());
}
