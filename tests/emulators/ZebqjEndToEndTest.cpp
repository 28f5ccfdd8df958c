#include "BusPortLock.h"
#include "CImageBtn.h"
#include "CQJ16PanelEmulatorDlg.h"
#include "CQJ32PanelEmulatorDlg.h"
#include "CQJ80PanelEmulatorDlg.h"
#include "EmulatorProcess.h"
#include "EventPump.h"
#include "KeyTextTap.h"
#include "LoopbackSettingsFile.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"
#include "Win1252.h"
#include "ZebqjProcess.h"

#include <QFontInfo>

#include <QPushButton>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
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

// zebqj's standard caption font puts a key's three lines at these positions.
constexpr int kLinePositions[] = {0, 10, 19};

using KeyLines = std::array<QString, 3>;

// The lines each key of the dialog should draw: the texts the tap saw for
// its firmware key; nothing while the tap has not seen every line yet.
std::optional<std::vector<KeyLines>> TappedLines(const PanelVariant& variant, const KeyTextTap& tap)
{
    std::vector<KeyLines> expected(variant.keys.size());
    for (size_t number = 0; number < variant.incomingKeyIndex.size(); number++)
    {
        const int index = variant.incomingKeyIndex[number];
        for (size_t line = 0; index >= 0 && line < expected[0].size(); line++)
        {
            const std::string* text = tap.Text(int(number), kLinePositions[line]);
            if (text == nullptr)
                return std::nullopt;
            expected[size_t(index)][line] = FromWin1252(*text);
        }
    }
    return expected;
}

KeyLines DrawnLines(const CImageBtn& key)
{
    const auto drawn = key.DrawnCaption();
    return {drawn[0].text, drawn[1].text, drawn[2].text};
}

bool DrawsTheTappedLines(const CPanelEmulatorDlg& dialog, KeyTextTap& tap)
{
    tap.Drain();
    const auto expected = TappedLines(dialog.Variant(), tap);
    if (!expected)
        return false;
    for (size_t index = 0; index < dialog.KeyCount(); index++)
    {
        if (DrawnLines(*dialog.Key(index)) != (*expected)[index])
            return false;
    }
    return true;
}

void ExpectEveryKeyDrawsTheTappedLines(const CPanelEmulatorDlg& dialog, const KeyTextTap& tap)
{
    for (const auto& [keyAndPosition, text] : tap.Texts())
        EXPECT_NE(std::find(std::begin(kLinePositions), std::end(kLinePositions), keyAndPosition.second),
                  std::end(kLinePositions))
            << "key " << keyAndPosition.first << " line position " << keyAndPosition.second;
    const auto expected = TappedLines(dialog.Variant(), tap);
    ASSERT_TRUE(expected.has_value());
    for (size_t index = 0; index < dialog.KeyCount(); index++)
    {
        const KeyLines drawn = DrawnLines(*dialog.Key(index));
        for (size_t line = 0; line < drawn.size(); line++)
            EXPECT_EQ(drawn[line], (*expected)[index][line]) << "key " << index << " line " << line;
    }
}

// Lines are centred in the same area on every key of a panel: when the
// widest eight-character line fits, every such line does.
void ExpectTheWidestEightCharacterLineFits(const CPanelEmulatorDlg& dialog)
{
    const CImageBtn* widestKey = nullptr;
    DrawnCaptionLine widest;
    for (size_t index = 0; index < dialog.KeyCount(); index++)
    {
        for (const DrawnCaptionLine& line : dialog.Key(index)->DrawnCaption())
        {
            if (line.text.size() == 8 && line.width > widest.width)
            {
                widest = line;
                widestKey = dialog.Key(index);
            }
        }
    }
    ASSERT_NE(widestKey, nullptr);
    const QRect area = widestKey->CaptionArea();
    SCOPED_TRACE(QString("\"%1\" is %2 pixels wide in a caption area of %3")
                     .arg(widest.text)
                     .arg(widest.width)
                     .arg(area.width())
                     .toStdString());
    EXPECT_EQ(QFontInfo(widest.font).family(), CImageBtn::kCaptionFontFamily);
    EXPECT_GE(widest.x, area.left());
    EXPECT_LE(widest.x + widest.width, area.right() + 1);
}

// The pictures in docs/ are taken here, with the lower area open, when
// VARC_SCREENSHOT_DIR names a folder.
void SaveScreenshotWhenAsked(CPanelEmulatorDlg& dialog)
{
    const char* folder = std::getenv("VARC_SCREENSHOT_DIR");
    if (folder == nullptr)
        return;
    dialog.findChild<QPushButton*>(QString("id%1").arg(dialog.Variant().ids.toggle))->click();
    dialog.RefreshLogView();
    const QString file = QString("%1/%2.png").arg(folder, dialog.Variant().programName);
    EXPECT_TRUE(dialog.grab().save(file)) << file.toStdString();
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

// Each emulator with the panel type that zebqj runs for it.
std::vector<PanelCase> PanelCases()
{
    return {
        {"1", 38, Open<CQJ32PanelEmulatorDlg>, CQJ32PanelEmulatorDlg::Variant()},
        {"2", 80, Open<CQJ80PanelEmulatorDlg>, CQJ80PanelEmulatorDlg::Variant()},
        {"3", 38, Open<CQJ16PanelEmulatorDlg>, CQJ16PanelEmulatorDlg::Variant()},
    };
}

// zebqj on the fixed bus port, programmed with a configuration of every
// object type; the bus-port lock keeps other runs off the port.
class EmulatorWithZebqj : public ::testing::Test
{
protected:
    void Launch(ZebqjProcess& zebqj, const std::vector<std::string>& args = {},
                const std::string& configuration = std::string(varc_build::kFixturesDir) + "/configtool/alltypes.conf")
    {
        ASSERT_TRUE(zebqj.ProgramForLoopback(configuration));
        ASSERT_TRUE(zebqj.StartServingBus(args)) << zebqj.Output();
    }

    static bool StillRuns(const ZebqjProcess& zebqj) { return waitpid(zebqj.Pid(), nullptr, WNOHANG) == 0; }

    BusPortLock portLock_;
};

} // namespace

TEST_F(EmulatorWithZebqj, EachVariantsKeysCarryTheTextsZebqjDrawsAfterTheReset)
{
    for (const PanelCase& c : PanelCases())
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

TEST_F(EmulatorWithZebqj, EachVariantDrawsTheSamplePanelsTextsWholeUpToTheirFirstZeroByte)
{
    const std::string samplePanel = std::string(varc_build::kSourceDir) + "/data/qj/sample-panel.conf";
    for (const PanelCase& c : PanelCases())
    {
        SCOPED_TRACE(c.variant.programName);
        TestTempDir dir;
        ZebqjProcess zebqj(dir.Path());
        ASSERT_NO_FATAL_FAILURE(Launch(zebqj, {"-paneltype", c.panelType}, samplePanel));
        KeyTextTap tap;
        ASSERT_TRUE(tap.Connect(kWaitMs));
        WriteLoopbackSettings(dir.File(c.variant.settingsFileName), kBusPort);

        auto dialog = c.open(QString::fromStdString(dir.Path().string()));
        EXPECT_TRUE(PumpUntil([&] { return DrawsTheTappedLines(*dialog, tap); }, kWaitMs)) << zebqj.Output();
        ExpectEveryKeyDrawsTheTappedLines(*dialog, tap);
        ExpectTheWidestEightCharacterLineFits(*dialog);
        SaveScreenshotWhenAsked(*dialog);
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
