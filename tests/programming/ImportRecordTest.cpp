/*
 * Checks the byte layout of import records and which finished transfers make DeviceManager write
 * one to its pipe. The plain tests turn an ImportRecord into bytes and back. The pipe tests open a
 * reader on the manager's socket, hand WritePipeRecord a made-up progress message and compare the
 * bytes read with a record built by hand. Two global pending flags steer what is written, so the
 * fixture clears them before and after each test.
 */
#include "CVarcAppData.h"
#include "DevMgrCBMsgDownloadUpdate.h"
#include "DeviceManager.h"
#include "EncodePipeClient.h"
#include "ImportRecord.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// Copies the integer as it lies in memory, so the expected bytes follow the host's byte order.
std::string HostInt(int32_t value)
{
    std::string bytes(4, '\0');
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

// Pads with NULs to the fixed field width; the length of the text stands separately at the front
// of the record.
std::string Field(const std::string& text)
{
    std::string field = text;
    field.resize(ImportRecord::kTextField, '\0');
    return field;
}

// Built field by field as the record is laid out.
std::string ExpectedRecord(int code, int transferId, int kind)
{
    // The first three integers are the text lengths: 6 for Studio, 6 for ZEB-MX and 16 for the
    // folder, whose doubled backslashes count once. A text changed in Progress needs its length
    // changed here too.
    return HostInt(6) + HostInt(6) + HostInt(16) + HostInt(code) + HostInt(transferId) + HostInt(kind) +
           Field("Studio") + Field("ZEB-MX") + Field("c:\\qvl\\temp\\vrc1") + std::string(3, '\0');
}

std::unique_ptr<DevMgrCBMsgDownloadUpdate> Progress(int operation, int percent, int transferId = 7)
{
    auto message = std::make_unique<DevMgrCBMsgDownloadUpdate>();
    // The two names differ in case, so a record that took this one would not match ExpectedRecord.
    message->SetFirstText("studio");
    message->SetText("Studio");
    message->SetModel("ZEB-MX");
    message->SetLocalFolder("c:\\qvl\\temp\\vrc1");
    ControllerStatus status;
    status.transferId = transferId;
    status.operation = operation;
    status.percent = percent;
    message->SetStatus(status);
    return message;
}

class ImportRecordPipeTest : public testing::Test
{
protected:
    ImportRecordPipeTest() : manager(SocketPath())
    {
        TheAppData().controllerImportPending = 0;
        TheAppData().hwProfileImportPending = 0;
    }
    ~ImportRecordPipeTest() override
    {
        TheAppData().controllerImportPending = 0;
        TheAppData().hwProfileImportPending = 0;
    }

    std::string SocketPath() const { return (dir.Path() / "run" / "encode.sock").string(); }

    // The next record; a sentinel written after the calls under test shows
    // that they wrote nothing.
    std::string NextRecord()
    {
        std::vector<uint8_t> record;
        EXPECT_TRUE(reader.Read(record));
        return std::string(record.begin(), record.end());
    }
    void WriteSentinel() { manager.WritePipeRecord(Progress(4, 100, 99).get()); }

    // Declared before manager, whose construction already calls SocketPath and so needs the
    // directory.
    TestTempDir dir;
    ScriptedMessageBoxResponder boxes;
    DeviceManager manager;
    EncodePipeClient reader;
};

} // namespace

TEST(ImportRecordTest, RoundTripsAndRefusesRecordsThatDisagreeWithThemselves)
{
    ImportRecord record;
    record.deviceName = "Studio";
    record.model = "ZEB-MX";
    record.localFolder = "c:\\qvl\\temp\\vrc1";
    record.code = 900;
    record.transferId = 12;
    record.kind = 8;
    auto bytes = record.ToBytes();
    const auto back = ImportRecord::FromBytes(bytes.data());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->deviceName, "Studio");
    EXPECT_EQ(back->localFolder, record.localFolder);
    EXPECT_EQ(back->transferId, 12);

    auto wrongLength = bytes;
    // On a little-endian host this turns the name length from 6 into 5 while the field still holds
    // six letters.
    wrongLength[0] = 5;
    EXPECT_FALSE(ImportRecord::FromBytes(wrongLength.data()));
    // The lengths agree this time; 998 is refused as a code, where 900 was accepted above.
    record.code = 998;
    EXPECT_FALSE(ImportRecord::FromBytes(record.ToBytes().data()));
}

TEST(ImportRecordTest, LongTextsAreCutTo254Bytes)
{
    ImportRecord record;
    record.deviceName = std::string(300, 'd');
    record.code = 999;
    const auto back = ImportRecord::FromBytes(record.ToBytes().data());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->deviceName, std::string(254, 'd'));
}

TEST_F(ImportRecordPipeTest, CompletedTransfersWriteTheRecordTheirFlagsAskFor)
{
    ASSERT_TRUE(reader.Open(SocketPath()));

    manager.WritePipeRecord(Progress(4, 100).get());
    EXPECT_EQ(NextRecord(), ExpectedRecord(999, 7, 9));

    TheAppData().controllerImportPending = 1;
    manager.WritePipeRecord(Progress(1, 100).get());
    EXPECT_EQ(NextRecord(), ExpectedRecord(900, 7, 8));
    manager.WritePipeRecord(Progress(4, 100).get());
    EXPECT_EQ(NextRecord(), ExpectedRecord(999, 7, 9));
    TheAppData().controllerImportPending = 0;

    TheAppData().hwProfileImportPending = 1;
    manager.WritePipeRecord(Progress(5, 100).get());
    EXPECT_EQ(NextRecord(), ExpectedRecord(555, 7, 555));
    EXPECT_EQ(TheAppData().hwProfileImportPending, 0);
    // The profile record has used up its flag and the controller flag is 0, so this transfer
    // writes nothing and the sentinel is read next.
    manager.WritePipeRecord(Progress(1, 100).get());
    WriteSentinel();
    EXPECT_EQ(NextRecord(), ExpectedRecord(999, 99, 9));
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(ImportRecordPipeTest, OnlyExactlyHundredPercentOfFileOperationsWrites)
{
    ASSERT_TRUE(reader.Open(SocketPath()));
    // With the flag set, operation 1 would write at 100, so 99 and 101 are refused for their
    // percentage alone. One sentinel serves the seven calls, as a record written by one of them
    // would be read before it.
    TheAppData().controllerImportPending = 1;
    for (auto [operation, percent] : {std::pair{1, 99}, {1, 101}, {4, 99}, {4, 101}, {0, 100}, {3, 100}, {9, 100}})
        manager.WritePipeRecord(Progress(operation, percent).get());
    TheAppData().controllerImportPending = 0;
    WriteSentinel();
    EXPECT_EQ(NextRecord(), ExpectedRecord(999, 99, 9));
}

TEST_F(ImportRecordPipeTest, WriteWithoutReaderFails)
{
    // No reader has opened the socket, so the write fails and the manager reports it in one
    // message box.
    manager.WritePipeRecord(Progress(4, 100).get());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Could not write to file (error 107)");
}
