/*
 * Writes settings and document addresses to a file in a temporary folder, then checks the result
 * byte for byte against a stored fixture, or by reading it back into fresh objects. The small
 * icons flag belongs to neither object: it is static state of CConfNameFormatter, so a test sets
 * it before writing. The last test tries a path whose folder does not exist.
 */
#include "CConfNameFormatter.h"
#include "CSettingsReader.h"
#include "CSettingsWriter.h"
#include "DocumentAddresses.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

namespace
{

std::string Fixture(const std::string& name)
{
    return ReadWholeFile(std::string(varc_build::kFixturesDir) + "/store/" + name);
}

// The changed event rows are not the first of their tables, so a row written or read at the wrong
// position shows up in the comparison.
CVarcSettings ChangedSettings()
{
    CVarcSettings settings;
    settings.backupDirectory = "d:\\backups";
    settings.backupEvents[2] = {"On Program", "1"};
    settings.allowRenameBackup = 1;
    settings.exportDirectory = "d:\\exports";
    settings.exportEvents[1].active = "1";
    settings.tempFileEvents[1].active = "1";
    // Three hard cases for the line format: a comma inside a name, an empty replacement, and texts
    // that begin with a comment or section character.
    settings.excludeList = {{"CAM, 1", "CAM1"}, {"VTR", ""}, {"#CAM", "[VTR"}};
    settings.check4Char = 1;
    settings.deviceTooltip = 1;
    settings.printDestinationColumnSize = 250;
    settings.enableAddNewGroupMsg = 0;
    settings.preConfiguredControllers[0] = {3, 7, 2, 255, "JR4-TOV3", 5001, 5590, "10.1.1.9", "STUDIO A"};
    // The negative number must keep its sign, and 50000 is above 32767, so a port cut to a signed
    // 16-bit number would not survive.
    settings.preConfiguredControllers[1] = {1, 0, 1, -5, "JR4-REV-02", 2000, 50000, "10.1.1.10", "STUDIO B"};
    settings.deviceDescTooltip = 1;
    settings.restoreTieLines = 1;
    settings.hotKeyEnables = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
    settings.filterByAbs = 0;
    return settings;
}

} // namespace

TEST(CSettingsWriter, DefaultsGiveTheGoldenFile)
{
    TestTempDir dir;
    // The round trip below leaves this flag at 1, so the test sets it instead of relying on its
    // start value.
    CConfNameFormatter::SetSmallIcons(0);
    const DocumentAddresses document{"", "10.1.1.2"};
    ASSERT_TRUE(CSettingsWriter(CVarcSettings(), &document).Write(dir.File("varc.ini")));
    EXPECT_EQ(ReadWholeFile(dir.File("varc.ini")), Fixture("varc-defaults.ini"));
}

TEST(CSettingsWriter, EverySettingSurvivesAWriteAndARead)
{
    TestTempDir dir;
    CConfNameFormatter::SetSmallIcons(1);
    const CVarcSettings written = ChangedSettings();
    const DocumentAddresses document{"10.1.255.255", "10.1.1.2"};
    ASSERT_TRUE(CSettingsWriter(written, &document).Write(dir.File("varc.ini")));
    // Cleared between the write and the read, so that the 1 expected below can only come from the
    // file.
    CConfNameFormatter::SetSmallIcons(0);

    CVarcSettings read;
    DocumentAddresses readDocument;
    ASSERT_EQ(CSettingsReader(read, &readDocument).Read(dir.File("varc.ini")), 1);
    EXPECT_EQ(CConfNameFormatter::GetSmallIcons(), 1);
    EXPECT_EQ(read.backupDirectory, written.backupDirectory);
    // Goes over the whole table, so the rows that were not changed are compared too.
    for (int row = 0; row < CVarcSettings::kBackupEventCount; ++row)
        EXPECT_EQ(read.backupEvents[row].label + "|" + read.backupEvents[row].active,
                  written.backupEvents[row].label + "|" + written.backupEvents[row].active);
    EXPECT_EQ(read.allowRenameBackup, 1);
    EXPECT_EQ(read.exportDirectory, written.exportDirectory);
    EXPECT_EQ(read.exportEvents[1].active, "1");
    EXPECT_EQ(read.tempFileEvents[1].active, "1");
    // Ends the test on a wrong size, because the lines below index up to element 2.
    ASSERT_EQ(read.excludeList.size(), 3u);
    EXPECT_EQ(read.excludeList[0].name, "CAM, 1") << "a quoted name keeps its comma";
    EXPECT_EQ(read.excludeList[0].replacement, "CAM1");
    EXPECT_EQ(read.excludeList[1].replacement, "");
    // The line begins with a blank and a quote, so a name's "#" or "[" is
    // not the start of a comment or a section.
    EXPECT_EQ(read.excludeList[2].name, "#CAM");
    EXPECT_EQ(read.excludeList[2].replacement, "[VTR");
    EXPECT_EQ(read.check4Char, 1);
    EXPECT_EQ(read.deviceTooltip, 1);
    EXPECT_EQ(read.printDestinationColumnSize, 250);
    EXPECT_EQ(read.enableAddNewGroupMsg, 0);
    for (int i = 0; i < 2; ++i)
    {
        const PreConfiguredController& a = read.preConfiguredControllers[i];
        const PreConfiguredController& b = written.preConfiguredControllers[i];
        // std::tie builds tuples of references, so one comparison covers all nine listed fields.
        EXPECT_EQ(std::tie(a.category, a.tier, a.family, a.service, a.model, a.portC, a.portN, a.ip, a.name),
                  std::tie(b.category, b.tier, b.family, b.service, b.model, b.portC, b.portN, b.ip, b.name));
    }
    EXPECT_TRUE(read.preConfiguredControllers[2].name.empty());
    EXPECT_EQ(readDocument.broadcastAddress, "10.1.255.255");
    EXPECT_EQ(readDocument.mountPointAddress, "10.1.1.2");
    EXPECT_EQ(read.deviceDescTooltip, 1);
    EXPECT_EQ(read.restoreTieLines, 1);
    EXPECT_EQ(read.hotKeyEnables, written.hotKeyEnables);
    EXPECT_EQ(read.filterByAbs, 0);
}

TEST(CSettingsWriter, AFileThatCannotBeCreatedIsNotWritten)
{
    TestTempDir dir;
    // The temporary folder has no subfolder "missing"; Write must return false and not report a
    // file it could not make.
    EXPECT_FALSE(CSettingsWriter(CVarcSettings(), nullptr).Write(dir.File("missing/varc.ini")));
}
