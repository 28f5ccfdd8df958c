/*
 * Tests the thread that reads import records from a local socket and starts a worker for each
 * accepted one. A worker waits for its import file to appear, calls the matching import service,
 * and posts progress rows: 50 when the import begins, then 100 or -1. Encoding imports run one at
 * a time and also wait while a controller import is pending; controller and hardware profile
 * imports start at once. The fixture writes the records and creates the files, while a recording
 * object logs events and rows and can hold an import midway, which makes the order of steps
 * observable.
 */
#include "CGetDeviceEncodeThread.h"
#include "CVarcAppData.h"
#include "RecordingMessageTarget.h"
#include "TestFiles.h"
#include "TransferFixture.h"

#include <condition_variable>

namespace
{

// Lies one level below the transfer folder c:\qvl\temp that the fixture sets; a record naming that
// folder itself is ignored.
constexpr const char* kFolder = "c:\\qvl\\temp\\vrc7";

struct Row
{
    std::string device;
    int percent;
    int transferId;
    int kind;
    bool operator==(const Row&) const = default;
};

// The document's import services and the status panel, recorded; an import
// of a device named in holdDevice waits until released.
class RecordingImports
{
public:
    // The callbacks capture this object, so it must outlive the reader and its workers. In the
    // fixture it is declared before the reader and therefore destroyed after it.
    ImportServices Services()
    {
        ImportServices services;
        services.applyEncoding = [this](const std::string& device, const std::string&, const std::string&)
        {
            return Import("encoding " + device);
        };
        services.importHwProfile = [this](const std::string& device, const std::string&, const std::string&)
        {
            return Import("profile " + device);
        };
        services.postProgress = [this](const std::string& device, int percent, int transferId, int kind)
        {
            std::lock_guard<std::mutex> guard(lock_);
            rows_.push_back({device, percent, transferId, kind});
        };
        return services;
    }

    std::vector<std::string> Events() const
    {
        std::lock_guard<std::mutex> guard(lock_);
        return events_;
    }
    std::vector<Row> Rows() const
    {
        std::lock_guard<std::mutex> guard(lock_);
        return rows_;
    }
    // The string must equal the logged event, such as "encoding A". Call it before the import
    // starts, since an import that is already past its wait is not stopped. One event can be held
    // at a time.
    void Hold(const std::string& event)
    {
        std::lock_guard<std::mutex> guard(lock_);
        held_ = event;
    }
    void Release()
    {
        std::lock_guard<std::mutex> guard(lock_);
        held_.clear();
        released_.notify_all();
    }
    // Set it before the reader starts: tests write it without the lock, while workers read it in
    // Import.
    bool result = true;

private:
    // Logs the start, blocks while this event is held, then logs the end. The wait gives up the
    // lock, so other imports, Events and Release can go on meanwhile; the log then shows which
    // imports overlap.
    bool Import(const std::string& event)
    {
        std::unique_lock<std::mutex> guard(lock_);
        events_.push_back(event);
        released_.wait(guard, [&] { return held_ != event; });
        events_.push_back("end " + event);
        return result;
    }

    mutable std::mutex lock_;
    std::condition_variable released_;
    std::string held_;
    std::vector<std::string> events_;
    std::vector<Row> rows_;
};

class CGetDeviceEncodeThreadTest : public testing::Test
{
protected:
    // SocketPath uses dir, which is declared before the reader and so already exists when the
    // reader is initialised.
    CGetDeviceEncodeThreadTest() : reader(SocketPath())
    {
        setenv("VARC_ROOT", dir.Path().c_str(), 1);
        TheAppData().controllerImportPending = 0;
        writer.Create(SocketPath());
        CGetDeviceEncodeThread::Timing timing;
        timing.worker.checkInterval = std::chrono::milliseconds(2);
        // 25 checks 2 ms apart let a worker give up on a missing file after roughly 50 ms, which
        // keeps the timeout tests short.
        timing.worker.checkLimit = 25;
        timing.readerPause = std::chrono::milliseconds(0);
        reader.SetTiming(timing);
        reader.SetImportServices(imports.Services());
        reader.SetTransferFolder([] { return std::string("c:\\qvl\\temp"); });
    }
    ~CGetDeviceEncodeThreadTest() override
    {
        // Release comes first: a test that fails early may leave an import held, and Shutdown
        // would then wait for a worker that cannot finish.
        imports.Release();
        reader.Shutdown();
        // The flag belongs to the whole process, so it is cleared here to keep it from blocking
        // the next test's encoding imports.
        TheAppData().controllerImportPending = 0;
    }

    void StartReader()
    {
        ASSERT_TRUE(reader.Start());
        // Waits for the reader to connect, so that the records which follow have someone to
        // receive them.
        ASSERT_TRUE(WaitUntil([&] { return writer.HasReader(); }));
    }

    std::string SocketPath() const { return (dir.Path() / "encode.sock").string(); }

    // The code selects the sort of import: 999 encoding, 900 controller, 555 hardware profile. The
    // kind is a separate number that comes back in the progress rows.
    void Send(int code, const std::string& device, int transferId, int kind = 9, const std::string& folder = kFolder)
    {
        ImportRecord record;
        record.code = code;
        record.deviceName = device;
        record.model = "ZEB-1";
        record.localFolder = folder;
        record.transferId = transferId;
        record.kind = kind;
        const auto bytes = record.ToBytes();
        ASSERT_EQ(writer.Write(bytes.data(), bytes.size()), 0);
    }

    // Creates the file a worker waits for. Calling it before the record is sent lets the import
    // run without delay; leaving it out leads to the timeout.
    void Arrive(const std::string& device)
    {
        std::filesystem::create_directories(MapPath(kFolder));
        WriteWholeFile(MapPath(CImportWorker::ImportFilePath(kFolder, device)), "imported");
    }

    bool WaitForEvents(size_t count)
    {
        return WaitUntil([&] { return imports.Events().size() >= count; });
    }

    TestTempDir dir;
    ScriptedMessageBoxResponder boxes;
    EncodePipeServer writer;
    RecordingImports imports;
    CGetDeviceEncodeThread reader;
};

} // namespace

TEST(CImportWorkerTest, ImportFileIsNamedAfterTheDeviceAsAnIdentifier)
{
    EXPECT_EQ(CImportWorker::ImportFilePath("c:\\qvl\\temp\\vrc1", "A-1/2"), "c:\\qvl\\temp\\vrc1\\A_1_2.conf");
}

TEST_F(CGetDeviceEncodeThreadTest, EncodingImportsRunOneAfterAnother)
{
    Arrive("A");
    Arrive("B");
    Arrive("C");
    // Holding A before the reader starts guarantees that it is still running when the records for
    // B and C arrive.
    imports.Hold("encoding A");
    StartReader();
    Send(999, "A", 1);
    ASSERT_TRUE(WaitForEvents(1));
    Send(999, "B", 2);
    // A controller import starts at once; by the time it is done, B's record
    // has long been read.
    Send(900, "C", 3, 8);
    ASSERT_TRUE(WaitForEvents(3));
    // B is missing from the log although it was sent before C: it waits for A, while C does not.
    EXPECT_EQ(imports.Events(), (std::vector<std::string>{"encoding A", "encoding C", "end encoding C"}));
    // C posts its last row after its import returns; A must not overtake it.
    ASSERT_TRUE(WaitUntil([&] { return imports.Rows().size() == 3; }));

    imports.Release();
    ASSERT_TRUE(WaitForEvents(6));
    // The log now reads A, C, end C, end A, B, end B, so index 4 is the start of B, after the end
    // of A.
    EXPECT_EQ(imports.Events()[4], "encoding B");
    ASSERT_TRUE(WaitUntil([&] { return imports.Rows().size() == 6; }));
    const auto rows = imports.Rows();
    EXPECT_EQ(rows[0], (Row{"A", 50, 1, 9}));
    EXPECT_EQ(rows[1], (Row{"C", 50, 3, 8}));
    EXPECT_EQ(rows[2], (Row{"C", 100, 3, 8}));
    EXPECT_EQ(rows[3], (Row{"A", 100, 1, 9}));
    EXPECT_EQ(rows[5], (Row{"B", 100, 2, 9}));
}

TEST_F(CGetDeviceEncodeThreadTest, EncodingImportWaitsForThePendingControllerImport)
{
    Arrive("Panel");
    Arrive("Controller");
    // The raised flag alone holds back Panel, whose record is sent first. The controller import
    // lowers it when done, and Panel then runs.
    TheAppData().controllerImportPending = 1;
    StartReader();
    Send(999, "Panel", 1);
    Send(900, "Controller", 2, 8);
    ASSERT_TRUE(WaitForEvents(4));
    EXPECT_EQ(imports.Events(), (std::vector<std::string>{"encoding Controller", "end encoding Controller",
                                                          "encoding Panel", "end encoding Panel"}));
    EXPECT_EQ(TheAppData().controllerImportPending, 0);
}

TEST_F(CGetDeviceEncodeThreadTest, HardwareProfileImportStartsAtOnceWithItsOwnRowKind)
{
    RecordingMessageTarget mainWindow;
    Arrive("Router");
    StartReader();
    Send(555, "Router", 4, 0);
    ASSERT_TRUE(WaitUntil([&] { return imports.Rows().size() == 2; }));
    EXPECT_EQ(imports.Events(), (std::vector<std::string>{"profile Router", "end profile Router"}));
    // The record was sent with kind 0, but the rows carry 555, its code.
    EXPECT_EQ(imports.Rows()[0], (Row{"Router", 50, 4, 555}));
    EXPECT_EQ(imports.Rows()[1], (Row{"Router", 100, 4, 555}));
    // A finished profile import sends the main window two messages, in this order. The comparison
    // covers the full list, so an extra message would fail as well.
    const std::vector<RecordedMessage> refreshTrees = {{WM_USER + 400, 4, 0, false}, {WM_USER + 400, 5, 0, false}};
    EXPECT_TRUE(WaitUntil([&] { return mainWindow.Messages() == refreshTrees; }));
}

TEST_F(CGetDeviceEncodeThreadTest, RecordsThatCannotBeTrustedAreIgnored)
{
    Arrive("Good");
    Arrive("Bad");
    StartReader();
    // Each of these differs from a valid record in one respect: an unknown code, a folder outside
    // the transfer folder, one that leaves it through "..", and the transfer folder itself.
    Send(998, "Bad", 1);
    Send(999, "Bad", 2, 9, "c:\\qvl\\elsewhere");
    Send(999, "Bad", 3, 9, "c:\\qvl\\temp\\..\\..\\etc");
    Send(999, "Bad", 4, 9, "c:\\qvl\\temp");
    std::vector<uint8_t> wrongLength(ImportRecord::kSize, 0);
    ImportRecord record;
    record.code = 999;
    record.deviceName = "Bad";
    record.localFolder = kFolder;
    const auto bytes = record.ToBytes();
    std::copy(bytes.begin(), bytes.end(), wrongLength.begin());
    // Spoils just the first byte of an otherwise complete record; the write after it sends no more
    // than the first 100 bytes of a correct one.
    wrongLength[0] = 9;
    ASSERT_EQ(writer.Write(wrongLength.data(), wrongLength.size()), 0);
    ASSERT_EQ(writer.Write(bytes.data(), 100), 0);
    // Sent last on purpose: encoding imports run in turn, so an accepted record for Bad in this
    // folder would have been logged before Good. It also shows that reading goes on after the
    // damaged records.
    Send(999, "Good", 5);
    ASSERT_TRUE(WaitForEvents(2));
    EXPECT_EQ(imports.Events(), (std::vector<std::string>{"encoding Good", "end encoding Good"}));
}

TEST_F(CGetDeviceEncodeThreadTest, TimedOutImportFailsAndLetsTheNextRun)
{
    Arrive("Second");
    StartReader();
    Send(999, "Missing", 1);
    Send(999, "Second", 2);
    ASSERT_TRUE(WaitForEvents(2));
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Thread timed out"}));
    // The failure is the first row, because 50 is not posted for a file that never appears.
    EXPECT_EQ(imports.Rows()[0], (Row{"Missing", -1, 1, 9}));
}

TEST_F(CGetDeviceEncodeThreadTest, TimedOutControllerImportClearsItsFlag)
{
    TheAppData().controllerImportPending = 1;
    StartReader();
    Send(900, "Missing", 1, 8);
    // If the flag stayed up after the timeout, encoding imports would go on waiting for a
    // controller import that has already ended.
    ASSERT_TRUE(WaitUntil([&] { return TheAppData().controllerImportPending == 0; }));
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Thread timed out"}));
    ASSERT_TRUE(WaitUntil([&] { return imports.Rows().size() == 1; }));
    EXPECT_EQ(imports.Rows()[0], (Row{"Missing", -1, 1, 8}));
}

TEST_F(CGetDeviceEncodeThreadTest, FailedImportPostsFailure)
{
    imports.result = false;
    Arrive("Panel");
    StartReader();
    Send(999, "Panel", 1);
    // Here the file exists, so the row with 50 comes first and the failed import adds -1 as the
    // second.
    ASSERT_TRUE(WaitUntil([&] { return imports.Rows().size() == 2; }));
    EXPECT_EQ(imports.Rows()[1], (Row{"Panel", -1, 1, 9}));
}

TEST_F(CGetDeviceEncodeThreadTest, ShutdownEndsWaitingWorkers)
{
    StartReader();
    // Queued is held back by the flag and Waiting has no file. Shutdown must end both without a
    // progress row or a timeout message.
    TheAppData().controllerImportPending = 1;
    Send(999, "Queued", 1);
    Send(555, "Waiting", 2);
    reader.Shutdown();
    EXPECT_TRUE(imports.Rows().empty());
    EXPECT_TRUE(boxes.Texts().empty());
}

// The exit waits for the imports within a limit: one that does not end when
// asked is named once the limit is over, and ends with the reader once it
// can.
TEST_F(CGetDeviceEncodeThreadTest, ImportsThatDoNotEndWithinTheLimitAreNamed)
{
    Arrive("Held");
    imports.Hold("profile Held");
    StartReader();
    Send(555, "Held", 1, 0);
    // The import has to be inside its wait before the end is requested; otherwise the worker could
    // stop early and there would be nothing to name.
    ASSERT_TRUE(WaitForEvents(1));
    reader.RequestEnd();
    // The reader thread ends although the worker is still held, so workers are waited for
    // separately.
    ASSERT_TRUE(WaitUntil([&] { return !reader.IsRunning(); }));

    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(reader.EndWorkersWithin(std::chrono::milliseconds(50)), std::vector<std::string>{"Held"});
    EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(50));
    imports.Release();
    // Once released, the import runs to its end instead of being cut off, and no names are left to
    // report.
    EXPECT_TRUE(reader.EndWorkersWithin(std::chrono::seconds(30)).empty());
    EXPECT_EQ(imports.Events(), (std::vector<std::string>{"profile Held", "end profile Held"}));
}

TEST(CGetDeviceEncodeThreadPipeTest, MissingSocketIsReported)
{
    ScriptedMessageBoxResponder boxes;
    TestTempDir dir;
    CGetDeviceEncodeThread reader((dir.Path() / "none.sock").string());
    // No server has created the socket, yet Start succeeds: the failure to connect shows up
    // afterwards, as a message box.
    ASSERT_TRUE(reader.Start());
    ASSERT_TRUE(WaitUntil([&] { return !boxes.Texts().empty(); }));
    EXPECT_EQ(boxes.Texts()[0], "Failed to create a ReadNamedPipe");
}
