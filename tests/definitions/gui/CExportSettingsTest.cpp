#include "CExportSettings.h"
#include "DialogProbe.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "TestTempDir.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{

std::array<SettingsEvent, 2> DefaultEvents()
{
    // Exactly one event starts active, marked by the text "1".
    return {{{"Manual (On Select from Menu)", "1"}, {"Automatic (On Every change in the Src/Dest List)", "0"}}};
}

// The folder shows where it lies on this PC, while the settings keep the
// form they hold.
TEST(CExportSettings, ShowsTheFolderOnThisPCAndTheTwoEventsExcludeEachOther)
{
    TestTempDir dir;
    setenv("VARC_ROOT", dir.Path().c_str(), 1);
    CExportSettings dialog;
    dialog.events = DefaultEvents();
    dialog.folder = "c:\\exports";
    DialogProbe::WhenModalShown(
        [&dir](DialogProbe& modal)
        {
            EXPECT_EQ(modal.Text(CExportSettings::kFolder), (dir.Path() / "c/exports").string());
            auto* events = modal.Find<QListWidget>(CExportSettings::kEvents);
            // Each check must clear the other box, so both directions are tried. The last one
            // leaves the automatic event on, as the results after OK show.
            events->item(1)->setCheckState(Qt::Checked);
            EXPECT_EQ(events->item(0)->checkState(), Qt::Unchecked);
            events->item(0)->setCheckState(Qt::Checked);
            EXPECT_EQ(events->item(1)->checkState(), Qt::Unchecked);
            events->item(1)->setCheckState(Qt::Checked);
            modal.Click(IDOK);
        });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.events[0].active, "0");
    EXPECT_EQ(dialog.events[1].active, "1");
    EXPECT_EQ(dialog.folder, "c:\\exports");
}

TEST(CExportSettings, BrowsingFromAMissingFolderMakesItFirst)
{
    TestTempDir dir;
    setenv("VARC_ROOT", dir.Path().c_str(), 1);
    CExportSettings dialog;
    dialog.events = DefaultEvents();
    // Makes the parent folder alone, so that Export is still missing when Browse is clicked.
    std::filesystem::create_directories(MapPath("c:\\qvl"));
    dialog.folder = "c:\\qvl\\Export";
    std::string started = "unset";
    // Stands in for the real folder browser: it records the start folder it was given and returns
    // a fixed choice. "unset" would remain if it were never called.
    dialog.SetFolderBrowser(
        [&started](QWidget&, const std::string& start)
        {
            started = start;
            return std::string("c:\\chosen");
        });
    dialog.show();
    dialog.Create();
    DialogProbe(dialog).Click(CExportSettings::kBrowse);
    EXPECT_TRUE(std::filesystem::is_directory(MapPath("c:\\qvl\\Export")));
    EXPECT_EQ(started, "");
    // The choice is kept at once, without OK, in its stored form, while the field shows the mapped
    // path.
    EXPECT_EQ(dialog.folder, "c:\\chosen");
    EXPECT_EQ(DialogProbe(dialog).Text(CExportSettings::kFolder), (dir.Path() / "c/chosen").string());
}

} // namespace
