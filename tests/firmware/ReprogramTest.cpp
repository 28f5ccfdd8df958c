/*
 * Pushes configuration files through the panel's reprogramming handlers by calling them directly:
 * a start command announces length, checksum and compression, data packets bring the bytes, and
 * the end command checks the file and has zebqjConfig program it. The result is judged by the
 * returned status, the files in the panel's folder and globalPanelReprogrammed. The transfer state
 * lives in the handlers between calls, so packets count only after an accepted start. Further
 * tests cover the command runner and the panel's 32-byte identity.
 */
#include "PushedFiles.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "ZebqjProcess.h"

#include "panelConfig.h"
#include "reprogram.h"
#include "zebqj.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using Bytes = std::string;
namespace fs = std::filesystem;
using namespace pushed_files;

// The panel's folder holds zebqjConfig and flash files programmed from a
// configuration with every object type; the reprogramming runs in the
// test's own process with that folder as its working folder.
class ReprogramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Remembered before the working folder changes. TearDown goes back to it before the
        // fixture's members are destroyed, so the process has left dir_ by then.
        previousFolder_ = fs::current_path();
        fs::copy_file(ZebqjProcess::BinPath("zebqjConfig"), dir_.Path() / "zebqjConfig");
        ASSERT_EQ(panel_.Configure({"program", ConfigFixture("alltypes.conf")}), 0);
        // Snapshots of the files made from alltypes.conf, against which a failed push is compared.
        oldBase_ = ReadWholeFile(dir_.File("flashFileEncodeBase.dat"));
        oldPool_ = ReadWholeFile(dir_.File("flashFileEncodePool.dat"));
        fs::current_path(dir_.Path());
        // The flag and the environment variable outlive a single test in this process, so both are
        // reset here. Without the unsetenv, the 100-byte limit of the oversize test could refuse a
        // later push.
        globalPanelReprogrammed = 0;
        unsetenv(REPROG_FILE_MAX_VARIABLE);
    }

    void TearDown() override { fs::current_path(previousFolder_); }

    // Returns 0 when the file is accepted and 1 when it is refused. The checksum and length
    // describe the bytes as sent, so for compression 1 they are those of the gzip data and not of
    // the text.
    static int Start(uint8_t type, uint8_t compression, uint32_t checksum, uint32_t length)
    {
        INTERNAL_REPROG_DATA request{};
        request.command = 53;
        request.ReprogramType = type;
        request.CompressionType = compression;
        request.FileChecksum = checksum;
        request.FileLength = length;
        return processStartFileCmd(&request);
    }

    static int Packet(uint32_t offset, const Bytes& piece)
    {
        INTERNAL_REPROG_DATA request{};
        request.command = 55;
        request.ByteOffset = offset;
        request.DataLength = uint32_t(piece.size());
        // The request only points at the bytes. A temporary piece, as SendBackwards passes, lives
        // until the call has returned.
        request.dataPtr = reinterpret_cast<const uint8_t*>(piece.data());
        return processFileDataPkt(&request);
    }

    // The file in packets of 100 bytes, last one first.
    static void SendBackwards(const Bytes& file)
    {
        // Putting each offset in front gives descending order: a 250-byte file goes out as 200,
        // 100, 0, and the short 50-byte piece comes first.
        std::vector<size_t> offsets;
        for (size_t offset = 0; offset < file.size(); offset += 100)
            offsets.insert(offsets.begin(), offset);
        for (size_t offset : offsets)
            ASSERT_EQ(Packet(uint32_t(offset), file.substr(offset, 100)), 0);
    }

    // Programs the same configuration in a second folder, so the expected file is made without
    // touching the panel's own flash files.
    Bytes ReferenceBase(const std::string& conf) const { return ProgrammedBase(reference_.Path(), conf); }

    void ExpectFlashUnchanged() const
    {
        EXPECT_EQ(ReadWholeFile(dir_.File("flashFileEncodeBase.dat")), oldBase_);
        EXPECT_EQ(ReadWholeFile(dir_.File("flashFileEncodePool.dat")), oldPool_);
        EXPECT_EQ(globalPanelReprogrammed, 0);
    }

    // Must stay declared before panel_, whose initialiser uses its path; members are initialised
    // in order of declaration.
    TestTempDir dir_;
    TestTempDir reference_;
    ZebqjProcess panel_{dir_.Path()};
    fs::path previousFolder_;
    Bytes oldBase_;
    Bytes oldPool_;
};

TEST_F(ReprogramTest, PacketsInAnyOrderAreWrittenAndProgrammed)
{
    const Bytes text = ReadWholeFile(ConfigFixture("minimal.conf"));
    ASSERT_EQ(Start(1, 0, Crc(text), uint32_t(text.size())), 0);
    SendBackwards(text);
    EXPECT_EQ(processEndFileCmd(), REPROG_DONE);
    EXPECT_EQ(ReadWholeFile(dir_.File("panel.conf")), text);
    EXPECT_EQ(globalPanelReprogrammed, 1);
    // Guards the next check: if both configurations gave the same base file, a push that
    // programmed nothing would pass it.
    EXPECT_NE(ReadWholeFile(dir_.File("flashFileEncodeBase.dat")), oldBase_);
    EXPECT_EQ(ReadWholeFile(dir_.File("flashFileEncodeBase.dat")), ReferenceBase(ConfigFixture("minimal.conf")));
}

TEST_F(ReprogramTest, CompressedFileIsDecompressedIntoPanelConf)
{
    const Bytes text = ReadWholeFile(ConfigFixture("minimal.conf"));
    const Bytes file = Gzip(text);
    ASSERT_EQ(Start(1, 1, Crc(file), uint32_t(file.size())), 0);
    SendBackwards(file);
    EXPECT_EQ(processEndFileCmd(), REPROG_DONE);
    EXPECT_EQ(ReadWholeFile(dir_.File("panel.conf")), text);
    // The compressed copy must not be left behind once panel.conf has been written.
    EXPECT_FALSE(fs::exists(dir_.Path() / "panel.conf.gz"));
    EXPECT_EQ(ReadWholeFile(dir_.File("flashFileEncodeBase.dat")), ReferenceBase(ConfigFixture("minimal.conf")));
}

struct FailedPush
{
    const char* name;
    Bytes file; // as pushed
    Bytes sent; // the bytes that arrive in packets
    // The value announced in the start command, which need not match the bytes.
    uint32_t checksum;
    uint8_t compression;
    bool withoutConfigTool;
    int status;
};

TEST_F(ReprogramTest, AFailedStepLeavesTheFlashFilesAndReportsIt)
{
    const Bytes text = ReadWholeFile(ConfigFixture("minimal.conf"));
    const Bytes gz = Gzip(text);
    // The checksum announced for this half is its own, so the check passes and the failure comes
    // from decompression. That is why its status is REPROG_PROGRAM_FAILED and not
    // REPROG_CHECK_FAILED.
    const Bytes cut = gz.substr(0, gz.size() / 2);
    const std::vector<FailedPush> cases = {
        {"wrong checksum", text, text, Crc(text) ^ 1u, 0, false, REPROG_CHECK_FAILED},
        {"packets missing", text, text.substr(0, 100), Crc(text), 0, false, REPROG_CHECK_FAILED},
        {"truncated gzip", cut, cut, Crc(cut), 1, false, REPROG_PROGRAM_FAILED},
        {"no zebqjConfig", text, text, Crc(text), 0, true, REPROG_PROGRAM_FAILED},
    };
    for (const FailedPush& push : cases)
    {
        // The tool is not put back, so this case has to stay last. The cases share one folder, and
        // each failed push must also leave the handlers ready to accept the next start.
        if (push.withoutConfigTool)
            fs::remove(dir_.Path() / "zebqjConfig");
        ASSERT_EQ(Start(1, push.compression, push.checksum, uint32_t(push.file.size())), 0) << push.name;
        SendBackwards(push.sent);
        EXPECT_EQ(processEndFileCmd(), push.status) << push.name;
        ExpectFlashUnchanged();
    }
}

TEST_F(ReprogramTest, OversizedFilesAndStrayPacketsAreRefused)
{
    // With a limit of 100 bytes, a file of 101 is refused and one of exactly 100 is accepted.
    setenv(REPROG_FILE_MAX_VARIABLE, "100", 1);
    EXPECT_EQ(Start(1, 0, 0, 101), 1);
    EXPECT_EQ(Packet(0, "a"), -1); // no file started
    ASSERT_EQ(Start(1, 0, 0, 100), 0);
    // Offset 99 plus two bytes ends at 101, one past the announced length; offset 98 below ends
    // exactly at 100 and fits.
    EXPECT_EQ(Packet(99, "ab"), -1);
    // In 32 bits this offset plus one wraps to 0, so a check of the sum alone would let the packet
    // through.
    EXPECT_EQ(Packet(0xFFFFFFFFu, "a"), -1);
    EXPECT_EQ(Packet(98, "ab"), 0);
    EXPECT_EQ(processEndFileCmd(), REPROG_CHECK_FAILED);
    ExpectFlashUnchanged();
}

TEST_F(ReprogramTest, CommandLinesRunWithoutAShellAndAtMostTwentyWords)
{
    const fs::path script = dir_.Path() / "words.sh";
    // The script records how many arguments it got and exits with 3, which shows that
    // executeCommand hands back the program's own exit status.
    WriteWholeFile(script.string(), "#!/bin/sh\necho \"$#\" > count.txt\nexit 3\n");
    fs::permissions(script, fs::perms::owner_all);
    Bytes line = "./words.sh";
    // Adds w1 to w24, which makes 25 words with the program name. Twenty are kept, so the script
    // counts 19 arguments.
    for (int word = 1; word < 25; word++)
        line += " w" + std::to_string(word);
    EXPECT_EQ(executeCommand(line.c_str()), 3);
    EXPECT_EQ(ReadWholeFile(dir_.File("count.txt")), "19\n");
    // Without a shell the semicolon is an ordinary character: the program name is
    // "./words.sh;touch", which does not exist, and no file x appears.
    EXPECT_EQ(executeCommand("./words.sh;touch x"), -1);
    EXPECT_FALSE(fs::exists(dir_.Path() / "x"));
    EXPECT_EQ(executeCommand("missing-program"), -1);
}

TEST_F(ReprogramTest, SetIdTakesAFullThirtyTwoByteIdentityAndGetIdAnswersIt)
{
    PanelConfig_ReadDataStructure();
    const Bytes identity = "PANEL_NUMBER_ONE_MODEL-X32ABCDEF"; // all 32 bytes, no terminator
    INTERNAL_REPROG_DATA request{};
    request.command = 6;
    memcpy(request.idData, identity.data(), identity.size());
    EXPECT_EQ(processIDPacket(&request), 0);
    EXPECT_EQ(Bytes(PanelConfig_GetPanelLomaID()), identity);
    // The name is bytes 0 to 14 of the identity and the model the 15 bytes from 15 to 29, so the
    // model begins with the E of ONE. The final EF shows up only in the full identity.
    EXPECT_STREQ(PanelConfig_GetPanelNameText(), "PANEL_NUMBER_ON");
    EXPECT_STREQ(PanelConfig_GetPanelModelText(), "E_MODEL-X32ABCD");
    const Bytes top = ReadWholeFile(dir_.File("flashFilePanelTop.dat"));
    EXPECT_NE(top.find("E_MODEL-X32ABCD"), Bytes::npos);

    INTERNAL_REPROG_DATA answer{};
    answer.command = 8;
    // The identity set above must still be answered after this initialisation.
    GlobalDataInitialize();
    EXPECT_EQ(processIDPacket(&answer), 0);
    // The length is given because 32 characters fill the identity and leave no terminator to stop
    // at.
    EXPECT_EQ(Bytes(answer.idData, 32), identity);
    EXPECT_EQ(answer.nodeID, 220u);
    EXPECT_EQ(answer.inv[1], 1);
    EXPECT_STREQ(answer.swVersion, "1.07.01W");
}

} // namespace
