#include "BusPortLock.h"
#include "CImageBtn.h"
#include "CQJ16PanelEmulatorDlg.h"
#include "CQJ32PanelEmulatorDlg.h"
#include "CQJ80PanelEmulatorDlg.h"
#include "EmulatorProcess.h"
#include "EventPump.h"
#include "LoopbackSettingsFile.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"
#include "ZebqjProcess.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr uint16_t kBusPort = 48963;
// zebqj and the emulators share the machine with other test runs: every
// wait is for a condition, with room for a loaded machine.
constexpr int kWaitMs = 60000;

// The three caption lines zebqj draws on a key it has just reset, tagged
// top, middle and bottom with the key's firmware number.
std::vector<QString> ResetTexts(int firmwareKey)
{
    std::vector<QString> lines;
    for (char tag : {'T', 'M', 'B'})
    {
        char text[16];
        std::snprintf(text, sizeof text, "MAIN %c%2d", tag, firmwareKey);
        lines.push_back(QString::fromLatin1(text));
    }
    return lines;
}

// What each key of the dialog should show once zebqj has drawn its keys
// 0 to keyCount-1: keys that no drawn number reaches keep empty captions.
std::vector<std::vector<QString>> ExpectedCaptions(const PanelVariant& variant, int zebqjKeyCount)
{
    std::vector<std::vector<QString>> expected(variant.keys.size(), std::vector<QString>(3));
    for (int number = 0; number < zebqjKeyCount && number < int(variant.incomingKeyIndex.size()); number++)
    {
        int index = variant.incomingKeyIndex[size_t(number)];
        if (index >= 0)
            expected[size_t(index)] = ResetTexts(number);
    }
    return expected;
}

std::vector<QString> Captions(const CImageBtn& key)
{
    return {key.Line(0).normalText, key.Line(1).normalText, key.Line(2).normalText};
}

// The panel engine marks a key of the active region with a middle line of
// dashes; every other line is the reset text.
bool ShowsResetText(const std::vector<QString>& actual, const std::vector<QString>& expected)
{
    const bool middleMatches = actual[1] == expected[1] || actual[1] == "--------";
    return actual[0] == expected[0] && middleMatches && actual[2] == expected[2];
}

// A key that zebqj drew shows its reset text or, where the panel's key
// functions draw their own status (select menus, for example), some text;
// a key that zebqj does not reach stays blank.
bool CaptionsMatch(const std::vector<QString>& actual, const std::vector<QString>& expected)
{
    if (expected[0].isEmpty())
        return actual == expected;
    const bool drawn = !actual[0].isEmpty() || !actual[1].isEmpty() || !actual[2].isEmpty();
    return ShowsResetText(actual, expected) || drawn;
}

bool ShowsCaptions(const CPanelEmulatorDlg& dialog, const std::vector<std::vector<QString>>& expected)
{
    bool anyResetText = false;
    for (size_t index = 0; index < dialog.KeyCount(); index++)
    {
        const auto actual = Captions(*dialog.Key(index));
        if (!CaptionsMatch(actual, expected[index]))
            return false;
        anyResetText = anyResetText || (!expected[index][0].isEmpty() && ShowsResetText(actual, expected[index]));
    }
    return anyResetText;
}

struct PanelCase
{
    const char* panelType; // zebqj's -paneltype
    int zebqjKeyCount;
    std::function<std::unique_ptr<CPanelEmulatorDlg>(const QString&)> open;
    const PanelVariant& variant;
};

template <class Dialog>
std::unique_ptr<CPanelEmulatorDlg> Open(const QString& folder)
{
    return std::make_unique<Dialog>(folder);
}

// zebqj on the fixed bus port, programmed with a configuration of every
// object type; the machine-wide lock keeps other runs off the port.
class EmulatorWithZebqj : public ::testing::Test
{
protected:
    void Launch(ZebqjProcess& zebqj, const std::vector<std::string>& args = {})
    {
        ASSERT_TRUE(zebqj.ProgramForLoopback(std::string(varc_build::kFixturesDir) + "/configtool/alltypes.conf"));
        ASSERT_TRUE(zebqj.StartServingBus(args)) << zebqj.Output();
    }

    static bool StillRuns(const ZebqjProcess& zebqj) { return waitpid(zebqj.Pid(), nullptr, WNOHANG) == 0; }

    BusPortLock portLock_;
};

} // namespace

TEST_F(EmulatorWithZebqj, EachVariantsKeysCarryTheTextsZebqjDrawsAfterTheReset)
{
    const PanelCase cases[] = {
        {"1", 38, Open<CQJ32PanelEmulatorDlg>, CQJ32PanelEmulatorDlg::Variant()},
        {"2", 80, Open<CQJ80PanelEmulatorDlg>, CQJ80PanelEmulatorDlg::Variant()},
        {"3", 38, Open<CQJ16PanelEmulatorDlg>, CQJ16PanelEmulatorDlg::Variant()},
    };
    for (const PanelCase& c : cases)
    {
        SCOPED_TRACE(c.variant.programName);
        TestTempDir dir;
        ZebqjProcess zebqj(dir.Path());
        ASSERT_NO_FATAL_FAILURE(Launch(zebqj, {"-paneltype", c.panelType}));
        WriteLoopbackSettings(dir.File(c.variant.settingsFileName), kBusPort);

        auto dialog = c.open(QString::fromStdString(dir.Path().string()));
        const auto expected = ExpectedCaptions(c.variant, c.zebqjKeyCount);
        EXPECT_TRUE(PumpUntil([&] { return ShowsCaptions(*dialog, expected); }, kWaitMs)) << zebqj.Output();
        EXPECT_TRUE(dialog->IsConnected());
        for (size_t index = 0; index < dialog->KeyCount(); index++)
            EXPECT_TRUE(CaptionsMatch(Captions(*dialog->Key(index)), expected[index])) << "key " << index;
        dialog.reset();
        EXPECT_TRUE(zebqj.WaitForOutput("CLient Socket for index 0 CLOSED", kWaitMs));
        EXPECT_TRUE(StillRuns(zebqj));
    }
}

TEST_F(EmulatorWithZebqj, SigtermClosesTheEmulatorCleanlyWhileZebqjRuns)
{
    TestTempDir dir;
    ZebqjProcess zebqj(dir.Path());
    ASSERT_NO_FATAL_FAILURE(Launch(zebqj));
    WriteLoopbackSettings(dir.File("QJ32.ini"), kBusPort);
    EmulatorProcess emulator(dir, "QJ32PanelEmulator");
    ASSERT_TRUE(emulator.Started());
    ASSERT_TRUE(zebqj.WaitForOutput("LCHMC() reset Message from", kWaitMs)) << zebqj.Output();

    emulator.Terminate();
    int status = emulator.WaitForExit(kWaitMs);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(zebqj.WaitForOutput("CLient Socket for index 0 CLOSED", kWaitMs)) << zebqj.Output();
    EXPECT_TRUE(StillRuns(zebqj));
    EXPECT_EQ(zebqj.Stop(SIGTERM, kWaitMs), 1);
}
