#include "BusPortLock.h"
#include "PushedFiles.h"
#include "ControllerStandIn.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "ZebqjProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

namespace
{

using Bytes = std::string;
using C = ControllerStandIn;
namespace fs = std::filesystem;
using namespace pushed_files;

constexpr int kDirect = 131;

// The real zebqj, its top settings pointing at the stand-in controller,
// with zebqjConfig beside it for reprogramming.
class ZebqjControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::copy_file(ZebqjProcess::BinPath("zebqjConfig"), dir_.Path() / "zebqjConfig");
        ASSERT_EQ(zebqj_.Configure({"ipsc", "127.0.0.1"}), 0);
        ASSERT_EQ(zebqj_.Configure({"commtype", "tov3"}), 0);
        ASSERT_EQ(zebqj_.Configure({"program", ConfigFixture("alltypes.conf")}), 0);
        ASSERT_TRUE(zebqj_.SetControllerPort(controller_.Port()));
        // Taken after the programming and before the start, as the state a failed push must leave
        // untouched.
        oldBase_ = ReadWholeFile(dir_.File("flashFileEncodeBase.dat"));
        zebqj_.Start();
        ASSERT_TRUE(controller_.WaitFor(3, 16, 1, 20000)) << zebqj_.Output();
    }

    // The status of the reprogram response to a sub-command, or -1 when
    // none came.
    int ResponseStatus(uint32_t responseCommand, int timeoutMs)
    {
        const auto deadline = C::Clock::now() + std::chrono::milliseconds(timeoutMs);
        do
        {
            // The whole history is searched on each round, so a response that came before the call
            // is found too.
            for (const C::Message& message : controller_.MessagesOf(kDirect, 100))
            {
                const Bytes data = message.Data();
                // A response is a 32-byte header, with its command at byte 8, and then the
                // two-byte status.
                if (data.size() == 34 && C::GetBE32(data, 8) == responseCommand)
                    return C::GetBE16(data, 32);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (C::Clock::now() < deadline);
        return -1;
    }

    Bytes ReferenceBase(const std::string& conf) const { return ProgrammedBase(reference_.Path(), conf); }

    BusPortLock portLock_;
    TestTempDir dir_;
    TestTempDir reference_;
    ControllerStandIn controller_;
    ZebqjProcess zebqj_{dir_.Path()};
    Bytes oldBase_;
};

TEST_F(ZebqjControllerTest, RegistersWithItsOwnIdentity)
{
    const auto messages = controller_.Messages();
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0].bytes, Bytes({4, 0, 2, 0, 0, 2, 0, 2}));
    const Bytes data = messages[1].Data();
    // A frame built anew from the received data has the right checksum and length, so this
    // comparison checks both.
    ASSERT_EQ(messages[1].bytes.substr(0, 6), C::Frame(3, 16, data).substr(0, 6));
    ASSERT_EQ(data.size(), 148u);
    EXPECT_EQ(data.substr(0, 4), Bytes({0, 2, 0, 3}));
    EXPECT_EQ(data.substr(4, 32), "ZEBQJ_SIMULATOR" + Bytes(17, '\0'));
    EXPECT_EQ(data.substr(36, 32), "ZEB-QJ32" + Bytes(24, '\0'));
    EXPECT_EQ(data.substr(68, 32), "220" + Bytes(29, '\0'));
    EXPECT_EQ(data.substr(100, 16), "1.07.01W" + Bytes(8, '\0'));
    EXPECT_EQ(C::GetBE32(data, 116), 1u);
    EXPECT_EQ(data.substr(120, 24), "LINUX_QJ32" + Bytes(14, '\0'));
    EXPECT_EQ(C::GetBE32(data, 144), uint32_t(zebqj_.Pid()));
    EXPECT_TRUE(zebqj_.WaitForOutput("Router is UP\n", 5000));
}

TEST_F(ZebqjControllerTest, PushedConfigurationIsProgrammedAndThePanelRestarts)
{
    const Bytes text = ReadWholeFile(ConfigFixture("minimal.conf"));
    const Bytes file = Gzip(text);
    // The checksum covers the compressed bytes as they are sent, not the text inside.
    controller_.PushFile(file, 1, 1, Crc(file), 50);
    EXPECT_EQ(ResponseStatus(54, 5000), 0);
    EXPECT_EQ(ResponseStatus(58, 20000), 0) << zebqj_.Output();
    ASSERT_TRUE(zebqj_.WaitForOutput("### Doing Panel Restart", 10000));
    EXPECT_EQ(controller_.MessagesOf(kDirect, 100).size(), 2u); // data packets get no answer
    EXPECT_EQ(ReadWholeFile(dir_.File("panel.conf")), text);
    EXPECT_EQ(ReadWholeFile(dir_.File("flashFileEncodeBase.dat")), ReferenceBase(ConfigFixture("minimal.conf")));
    // The restart closes the link and registers again, and the menus are
    // built anew: the new configuration has no devices, so the defaults.
    EXPECT_TRUE(controller_.WaitFor(3, 16, 2, 10000));
    const std::string console = zebqj_.Output();
    // Output is told apart by position: the last search starts at the restart, so a like line from
    // the first start cannot satisfy it.
    const size_t restart = console.find("### Doing Panel Restart");
    EXPECT_NE(console.find("VerifyConfigData() No Errors Found"), std::string::npos);
    EXPECT_LT(console.find("VerifyConfigData() No Errors Found"), restart);
    EXPECT_NE(console.find("VerifyConfigData() errbits are", restart), std::string::npos);
}

TEST_F(ZebqjControllerTest, WrongChecksumIsReportedAndTheFlashFilesStay)
{
    const Bytes text = ReadWholeFile(ConfigFixture("minimal.conf"));
    controller_.PushFile(text, 1, 0, Crc(text) + 1, 200);
    // The wrong checksum does not show in response 54; it turns up as status 1 in response 58.
    EXPECT_EQ(ResponseStatus(54, 5000), 0);
    EXPECT_EQ(ResponseStatus(58, 30000), 1) << zebqj_.Output();
    EXPECT_NE(zebqj_.Output().find("FATAL PROGRAMMING ERROR \n"), std::string::npos);
    EXPECT_EQ(zebqj_.Output().find("### Doing Panel Restart"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(dir_.File("flashFileEncodeBase.dat")), oldBase_);
    EXPECT_FALSE(fs::exists(dir_.Path() / "panel.conf"));
}

} // namespace
