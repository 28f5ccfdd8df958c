#include "CBackupSettingsDlg.h"
#include "CDialog.h"
#include "CExportSettings.h"
#include "CVarcSettings.h"
#include "DialogHands.h"
#include "EditorJourney.h"
#include "PathMapping.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <string>

// The backup and export settings show their folders where the files go on
// this PC, below the system root, never as a drive path of another system;
// the settings keep the form they hold.
TEST(SettingsFolderJourney, TheSettingsDialogsShowTheFoldersOfThisPC)
{
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    journey.ShowDialogs();
    const struct
    {
        int command;
        const char* caption;
        int field;
        std::string kept;
        const char* folder;
    } cases[] = {
        {32794, "Export Src/Dest List Settings", CExportSettings::kFolder, TheSettings().exportDirectory,
         "/c/qvl/temp/varcdatastore/Export"},
        {32790, "Backup Datastore Settings", CBackupSettingsDlg::kFolder, TheSettings().backupDirectory,
         "/c/qvl/temp/varcdatastore/Backup"},
    };
    for (const auto& c : cases)
    {
        std::string shown = "(no dialog)";
        DialogHands::WhenShown(c.caption,
                               [&](QWidget& dialog)
                               {
                                   shown = DialogHands::Text(dialog, c.field).toStdString();
                                   DialogHands::Click(dialog, IDCANCEL);
                               });
        ASSERT_TRUE(journey.Click(c.command)) << c.caption;
        journey.Settle();
        EXPECT_EQ(shown, SystemRoot() + c.folder) << c.caption;
        EXPECT_EQ(c.kept.substr(0, 3), "c:\\") << c.caption << ": the sample keeps the drive path";
    }
}
