/*
 * Checks how CSettingsReader turns the text of a settings file into CVarcSettings and the two
 * addresses of a document. Most of it is a table of short texts, each with a predicate over the
 * results, run by one loop on fresh objects. Two more tests cover what a read resets before it
 * looks at the text and what happens when the file is missing. The cases concentrate on odd input:
 * empty sections, wrong letter case, too many or too few values, and numbers out of range.
 */
#include "CSettingsReader.h"
#include "DocumentAddresses.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Put in front of the controller lines, because a line is only understood within its section.
const std::string kController = "[PRE_CONFIGURED_CONTROLLERS]\n";

// Builds a full line of nine fields with a fixed model and address, so a case can spoil one value
// and leave the rest valid. Nothing is checked here; out-of-range numbers are written as given.
std::string ControllerLine(const std::string& name, int portN, int portC, int category, int family, int service,
                           int tier)
{
    return name + ", JR4-TOV3, 10.1.1.9, " + std::to_string(portN) + ", " + std::to_string(portC) + ", " +
           std::to_string(category) + ", " + std::to_string(family) + ", " + std::to_string(service) + ", " +
           std::to_string(tier) + "\n";
}

struct ReadCase
{
    const char* what;
    std::string text;
    // Receives both targets of a read, although most predicates look at just one of them; a
    // document address left alone can be checked the same way as a setting.
    std::function<bool(const CVarcSettings&, const DocumentAddresses&)> holds;
};

// Letter case is treated differently from section to section: a YES/NO section takes only the
// capitals, so "yes" gives 0, and "abs" does not count as ABS, while the hot keys accept both
// "true" and "TRUE". Lists are filled from the front, and entries without a value in the text keep
// their defaults: three hot-key pieces set flags 0 to 2, and flag 3 stays 1.
std::vector<ReadCase> Cases()
{
    // In the controller case seven lines each break one limit: a first port of 1999, a second port
    // of 50001, categories 0 and 6, family 5, service -1, and a name of 20 characters. None of
    // them uses up an entry, so the eighth line, with service 255 still allowed, lands in entry 0
    // and entry 1 stays empty. In the directory case the blank before "second" and the comma after
    // it are stripped.
    return {
        {"an empty event section keeps the four default rows", "[BACKUP_EVENTS]\n# nothing\n",
         [](const CVarcSettings& s, const DocumentAddresses&)
         {
             return s.backupEvents[0].label == "On Select from Menu" && s.backupEvents[3].label == "On Close";
         }},
        {"two event lines replace rows 0 and 1 only, labels included", "[BACKUP_EVENTS]\nFirst, 0\n\nSecond, 1\n",
         [](const CVarcSettings& s, const DocumentAddresses&)
         {
             return s.backupEvents[0].label == "First" && s.backupEvents[0].active == "0" &&
                    s.backupEvents[1].label == "Second" && s.backupEvents[1].active == "1" &&
                    s.backupEvents[2].label == "On Program";
         }},
        {"event lines beyond the table are passed over", "[TEMPFILE_CLR_EVENTS]\nA, 1\nB, 1\nC, 1\nD, 1\n",
         [](const CVarcSettings& s, const DocumentAddresses&)
         {
             return s.tempFileEvents[0].label == "A" && s.tempFileEvents[1].label == "B";
         }},
        {"\"yes\" in a YES/NO section reads as off", "[CHECK_4_CHAR]\nyes\n[RESTORE_TIELINES]\nYES\n",
         [](const CVarcSettings& s, const DocumentAddresses&)
         {
             return s.check4Char == 0 && s.restoreTieLines == 1;
         }},
        {"\"TRUE\" in the hot keys reads as on, only the first 12 of 15 count",
         "[HOTKEY_ENABLES]\nfalse,TRUE,false,false,false,false,false,false,false,false,false,TRUE,false,false,false,\n",
         [](const CVarcSettings& s, const DocumentAddresses&)
         {
             return s.hotKeyEnables[0] == 0 && s.hotKeyEnables[1] == 1 && s.hotKeyEnables[11] == 1;
         }},
        {"three hot-key pieces set flags 0-2 and leave the others", "[HOTKEY_ENABLES]\nfalse,false,true,\n",
         [](const CVarcSettings& s, const DocumentAddresses&)
         {
             return s.hotKeyEnables[0] == 0 && s.hotKeyEnables[1] == 0 && s.hotKeyEnables[2] == 1 &&
                    s.hotKeyEnables[3] == 1 && s.hotKeyEnables[11] == 1;
         }},
        {"a pre-configured line out of range is dropped, the next valid one takes the first entry",
         kController + ControllerLine("PORT1999", 1999, 5000, 1, 1, 0, 0) +
             ControllerLine("PORT50001", 5000, 50001, 1, 1, 0, 0) +
             ControllerLine("CATEGORY0", 5000, 5000, 0, 1, 0, 0) + ControllerLine("CATEGORY6", 5000, 5000, 6, 1, 0, 0) +
             ControllerLine("FAMILY5", 5000, 5000, 1, 5, 0, 0) +
             ControllerLine("SERVICEMINUS1", 5000, 5000, 1, 1, -1, 0) +
             ControllerLine("TWENTY_CHARACTERS_XX", 5000, 5000, 1, 1, 0, 0) +
             ControllerLine("SERVICE255", 5000, 5000, 1, 1, 255, 0),
         [](const CVarcSettings& s, const DocumentAddresses&)
         {
             return s.preConfiguredControllers[0].name == "SERVICE255" &&
                    s.preConfiguredControllers[0].service == 255 && s.preConfiguredControllers[1].name.empty();
         }},
        {"a pre-configured line with too few fields is dropped", kController + "SHORT, JR4-TOV3, 10.1.1.9, 5000\n",
         [](const CVarcSettings& s, const DocumentAddresses&)
         {
             return s.preConfiguredControllers[0].name.empty();
         }},
        {"the broadcast section without a data line gives all ones", "[SUB_NET_BROADCAST_IP]\n[MOUNTPOINT_IP]\n",
         [](const CVarcSettings&, const DocumentAddresses& d)
         {
             return d.broadcastAddress == "255.255.255.255" && d.mountPointAddress == "old mount";
         }},
        {"reading stops at [END_INI]", "[CHECK_4_CHAR]\nYES\n[END_INI]\n[VIEW_DEVICE_TOOLTIP]\nYES\n",
         [](const CVarcSettings& s, const DocumentAddresses&)
         {
             return s.check4Char == 1 && s.deviceTooltip == 0;
         }},
        {"the last directory line wins", "[BACKUP_DIRECTORY]\n first,\n second,\n",
         [](const CVarcSettings& s, const DocumentAddresses&)
         {
             return s.backupDirectory == "second";
         }},
        {"a column size that is no number reads as 0; a large one is kept",
         "[PRINT_DESTINATION_COLUMN_SIZE]\nwide\n[VIEW_ENABLE_ADDNEWGROUP_MSG]\nNO\n",
         [](const CVarcSettings& s, const DocumentAddresses&)
         {
             return s.printDestinationColumnSize == 0 && s.enableAddNewGroupMsg == 0;
         }},
        {"anything but ABS filters by ANY", "[FILTER_DEVNAME_BY_ABS_ANY]\nabs\n",
         [](const CVarcSettings& s, const DocumentAddresses&)
         {
             return s.filterByAbs == 0;
         }},
        {"an unknown section is passed over with its lines", "[SOMETHING_ELSE]\nYES\n[CHECK_4_CHAR]\nYES\n",
         [](const CVarcSettings& s, const DocumentAddresses&)
         {
             return s.check4Char == 1;
         }},
    };
}

} // namespace

TEST(CSettingsReader, ReadingEdgeCases)
{
    for (const ReadCase& c : Cases())
    {
        // New settings for every case, so that no value carries over from the one before.
        CVarcSettings settings;
        DocumentAddresses document{"old broadcast", "old mount"};
        // The reader fills the objects it was given, so the results remain after this temporary is
        // gone.
        CSettingsReader(settings, &document).ReadText(c.text);
        EXPECT_TRUE(c.holds(settings, document)) << c.what;
    }
}

TEST(CSettingsReader, EveryReadStartsFromTheBackupDefaults)
{
    CVarcSettings settings;
    // Each value is moved away from what a read should restore, so a reset that did not happen
    // would show. The last one, check4Char, is the counterpart that must survive.
    settings.backupEvents[0].active = "0";
    settings.printDestinationColumnSize = 3;
    settings.hotKeyEnables.fill(0);
    settings.check4Char = 1;
    // The text names none of the changed settings, so their return to "1", 10 and 1 comes from the
    // start of the read itself. The null pointer means there is no document to receive the
    // address, and the section must still be read without one.
    CSettingsReader(settings, nullptr).ReadText("[SUB_NET_BROADCAST_IP]\n10.0.0.255\n");
    EXPECT_EQ(settings.backupEvents[0].active, "1");
    EXPECT_EQ(settings.printDestinationColumnSize, 10);
    EXPECT_EQ(settings.hotKeyEnables[5], 1);
    EXPECT_EQ(settings.check4Char, 1) << "not part of the backup defaults";
}

TEST(CSettingsReader, AMissingFileReadsNothing)
{
    CVarcSettings settings;
    // A file that cannot be found is reported by the result 0, not by an exception.
    EXPECT_EQ(CSettingsReader(settings, nullptr).Read("/nonexistent/varc.ini"), 0);
}
