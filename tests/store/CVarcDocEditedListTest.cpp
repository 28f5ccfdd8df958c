/*
 * Tests the edited source/destination list, a comma-separated file that is exported, changed by
 * hand and imported again. The import works in steps that share the document's entry lists: the
 * lines are parsed into importEntriesA, the checks put refused ones into importEntriesB and an
 * error file, and the rest are applied to the table set on the document. A fake table records what
 * was added, rewritten or deleted. The last tests cover rows that a page refused, which are kept
 * in a file of the same form and named to the user at the next start.
 */
#include "ExportModelFixture.h"
#include "FakeSrcDestTable.h"
#include "PickedFiles.h"

#include "CGlobalSrcDstEdit.h"
#include "CVarcDoc.h"
#include "PathMapping.h"
#include "ProgramFolder.h"

namespace
{

class CVarcDocEditedListTest : public ExportModelFixture
{
protected:
    // Parses a single line and returns its entry. The reference points into importEntriesA, which
    // the next call clears, so a test has to finish with one entry before it parses another.
    const devImpEntry& Parse(const std::string& line)
    {
        document->importEntriesA.clear();
        document->ParseEditedLine(line);
        return document->importEntriesA.back();
    }

    // Reads the lines as an edited file beside the export folder and runs
    // the checks and the application against the table.
    std::string Import(FakeSrcDestTable& table, const std::string& lines)
    {
        const std::string path = ExportFolder() + "list.csv";
        WriteWholeFile(path, lines);
        // The table has to be set before the checks and the application run, as both work on the
        // table the document knows. The error file takes its name from the list: list.csv gives
        // list_ERROR.txt.
        document->SetSrcDestTable(&table);
        EXPECT_EQ(document->ImportEditedSrcDestList(path), 1);
        document->ValidateEditedList(table.TableKind(), path);
        document->ApplyEditedList();
        return ExportFolder() + "list_ERROR.txt";
    }
};

// A pick that is no edited list is refused, with what it is, and reads no
// entry.
TEST_F(CVarcDocEditedListTest, AFileThatIsNoTextReadsNothing)
{
    const PickedFiles picked(ExportFolder(), "csv");
    for (const auto& [path, said] : picked.WithRefusals("an edited source/destination list"))
    {
        // Puts in a leftover entry, so that the empty list afterwards shows that a refused file
        // clears what an earlier import had read.
        document->importEntriesA.push_back({});

        EXPECT_EQ(document->ImportEditedSrcDestList(path), 0);

        EXPECT_EQ(messages.Texts().back(), said);
        EXPECT_TRUE(document->importEntriesA.empty()) << path;
    }
}

TEST_F(CVarcDocEditedListTest, LinesParseByColumnPosition)
{
    // The columns are the index, group and extension of the long name, the same pair for the short
    // name, the description and then the levels. The parts are padded to full width, so CAM and 1
    // become an eight-character name with four blanks between them. Level columns that the line
    // lacks read as -1.
    const devImpEntry& camera = Parse("0012,CAM,1,CM,1,Camera one, 5, -1");
    EXPECT_EQ(camera.index, 12);
    EXPECT_EQ(camera.group8, "CAM");
    EXPECT_EQ(camera.ext8, "1");
    EXPECT_EQ(camera.name8, "CAM    1");
    EXPECT_EQ(camera.name4, "CM 1");
    EXPECT_EQ(camera.description, "Camera one");
    EXPECT_EQ(camera.levels[0], 5);
    EXPECT_EQ(camera.levels[1], -1);
    EXPECT_EQ(camera.levels[2], -1);
    // This call ends the life of the camera reference above. An empty index reads as 0, while text
    // that is no number, such as 12a below, reads as -1.
    EXPECT_EQ(Parse(",CAM,1,CM,1").index, 0);
    const devImpEntry& typed = Parse(" 12a ,cam,2,cm,2,Desk,,x");
    EXPECT_EQ(typed.index, -1);
    // The text is kept without its outer blanks beside the failed number, so that the error file
    // can show what was typed.
    EXPECT_EQ(typed.indexText, "12a");
    // Name parts are turned to upper case, but the description keeps its own.
    EXPECT_EQ(typed.group8, "CAM");
    EXPECT_EQ(typed.description, "Desk");
    // An empty level column reads as 0 and x as -1, the same rule as for the index.
    EXPECT_EQ(typed.levels[0], 0);
    EXPECT_EQ(typed.levels[1], -1);
}

TEST_F(CVarcDocEditedListTest, LevelColumnsPastTheSixteenthAreIgnored)
{
    std::string line = "0001,A,1,A,1,d";
    // Eighteen columns are two more than the sixteen that are kept. Index 10 is checked too, since
    // it holds the eleventh level, well short of the limit.
    for (int level = 1; level <= 18; ++level)
        line += "," + std::to_string(level);
    const devImpEntry& entry = Parse(line);
    EXPECT_EQ(entry.levels[10], 11);
    EXPECT_EQ(entry.levels[15], 16);
}

TEST_F(CVarcDocEditedListTest, NamePartsJoinToTheirWidth)
{
    // The blanks fill what the two parts leave free: 8 - 3 - 1 = 4 for CAM and 1, and 4 - 2 - 1 =
    // 1 for the short name CM and 1.
    EXPECT_EQ(CVarcDoc::JoinNameParts("CAM", "1", false), "CAM    1");
    EXPECT_EQ(CVarcDoc::JoinNameParts("CM", "1", true), "CM 1");
    EXPECT_EQ(CVarcDoc::JoinNameParts("CAMERA", "12", false), "CAMERA12");
    // Nine characters are more than the width, and the join neither pads nor cuts them, so the
    // length has to be checked elsewhere.
    EXPECT_EQ(CVarcDoc::JoinNameParts("CAMERA", "123", false), "CAMERA123");
}

TEST_F(CVarcDocEditedListTest, CommentsAndBlankLinesAreSkippedAndLongLinesStayBounded)
{
    const std::string path = ExportFolder() + "long.csv";
    WriteWholeFile(path, "   # comment\r\n\r\n0003,LONG,1,LN,1," + std::string(150, 'd') + "\r\n" +
                             "0004,WIDE,1,WD,1," + std::string(300, 'w') + "\r\n");
    ASSERT_EQ(document->ImportEditedSrcDestList(path), 1);
    // Two device lines give three entries: the second has 17 + 300 = 317 characters, is cut after
    // 249, and the 68 left over are read as a line of their own.
    ASSERT_EQ(document->importEntriesA.size(), 3u);
    EXPECT_EQ(document->importEntriesA[0].description, std::string(150, 'd'));
    // The 17 characters are the columns before the description, 0004,WIDE,1,WD,1, with its last
    // comma, which leaves 232 for the text.
    EXPECT_EQ(document->importEntriesA[1].description.size(), 249u - 17u);
    EXPECT_EQ(document->ImportEditedSrcDestList(ExportFolder() + "missing.csv"), 0);
}

TEST_F(CVarcDocEditedListTest, ImportKeepsUnchangedDevicesRenamesDeletesAndAddsWhatTheFileSays)
{
    StoreController();
    FakeSrcDestTable table(CVarcDoc::kSourceTable);
    table.rows = {Device(12, "CAM   12", "CM12", -1, -1, {5}), Device(13, "CAM   13", "CM13", -1, -1, {6}),
                  Device(14, "VTR    1", "VT 1", -1, -1, {})};
    // Devices are matched by index: 12 is the same, 13 has a new group name, 21 is new, and 14 has
    // no line, which is what deletes it.
    Import(table, "0012,CAM,12,CM,12,,5\n0013,CAMX,13,CM,13,,6\n0021,NEW,1,NW,1,Fresh,3\n");
    EXPECT_EQ(table.rewritten, std::vector<int>{13});
    EXPECT_EQ(table.Find(13)->longName, "CAMX  13");
    EXPECT_EQ(table.deleted, std::vector<std::string>{"VTR    1"});
    EXPECT_EQ(table.added, std::vector<int>{21});
    EXPECT_EQ(table.Find(21)->description, "Fresh");
    EXPECT_EQ(table.marker, 2);
    // Of the three changes only the rename is recorded in this list of edits. The count is
    // asserted first, as the next call reads entry 0.
    ASSERT_EQ(document->dataStore.GetEditCount(1), 1);
    edit_message rename;
    document->dataStore.GetEdit(1, 0, rename);
    EXPECT_EQ(rename.kind, 2);
    EXPECT_EQ(rename.oldName, "CAM   13");
    EXPECT_EQ(rename.newName, "CAMX  13");
}

TEST_F(CVarcDocEditedListTest, TwelveLevelsComeBackUnchanged)
{
    StoreController();
    FakeSrcDestTable table(CVarcDoc::kSourceTable);
    table.rows = {Device(5, "CAM    5", "CM 5", -1, -1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})};
    // The levels are padded with blanks, which must not make them differ from the stored numbers,
    // or the device would be rewritten for nothing.
    Import(table, "0005,CAM,5,CM,5,,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 12\n");
    EXPECT_TRUE(table.rewritten.empty());
    EXPECT_TRUE(table.deleted.empty());
    EXPECT_EQ(table.rows[0].levels[11], 12);
}

TEST_F(CVarcDocEditedListTest, RefusedLinesGoToTheErrorFileAsTyped)
{
    StoreController();
    FakeSrcDestTable table(CVarcDoc::kSourceTable);
    table.rows = {Device(12, "CAM   12", "CM12", -1, -1, {5})};
    const std::string errors =
        Import(table, "0012,CAM,12,CM,12,,5\n0012,CAM,99,CM,99\n0020,NEW,1,,,x\n12a,CAM,5,CM,5\n");
    EXPECT_EQ(ReadWholeFile(errors), Fixture("list_ERROR.txt"));
    EXPECT_EQ(document->importEntriesB.size(), 3u);
}

// A name that begins with "#" or "[" would begin its lines of the panel
// texts and come back as a comment or a section header: its line goes to
// the error file with the character named, and the device of its index is
// kept as it was instead of being renamed or deleted.
TEST_F(CVarcDocEditedListTest, NamesThePanelTextsCouldNotReadBackGoToTheErrorFileAndKeepTheDevice)
{
    StoreController();
    FakeSrcDestTable table(CVarcDoc::kSourceTable);
    table.rows = {Device(12, "CAM   12", "CM12", -1, -1, {5}), Device(13, "CAM   13", "CM13", -1, -1, {6})};
    const std::string errors =
        Import(table, "0012,CAM,12,CM,12,,5\n0013,#CAM,13,CM,13,,6\n0021,[NEW,1,NW,1,,3\n0022,GOOD,1,GD,1,,4\n");
    EXPECT_TRUE(table.rewritten.empty());
    // Device 13 has no accepted line, yet it must not be deleted like a device that the file
    // leaves out.
    EXPECT_TRUE(table.deleted.empty());
    EXPECT_EQ(table.Find(13)->longName, "CAM   13");
    EXPECT_EQ(table.added, std::vector<int>{22});
    EXPECT_EQ(document->importEntriesB.size(), 2u);
    const std::string text = ReadWholeFile(errors);
    EXPECT_NE(text.find("0013,       #CAM,       13,   CM,   13,  , "), std::string::npos) << text;
    EXPECT_NE(text.find(" The 8 character device name cannot start with a number sign (#).\r\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("0021,       [NEW,        1,   NW,    1,  , "), std::string::npos) << text;
    EXPECT_NE(text.find(" The 8 character device name cannot start with an opening bracket ([).\r\n"),
              std::string::npos)
        << text;
}

TEST_F(CVarcDocEditedListTest, EditableExportWritesTheShownTable)
{
    StoreController();
    FakeSrcDestTable table(CVarcDoc::kSourceTable);
    // The export command takes no argument and works on the table set here.
    document->SetSrcDestTable(&table);
    document->OnExportEditableList();
    EXPECT_EQ(ReadWholeFile(ExportFolder() + "varcdatastore_SRC_VarcExportEditable.csv"),
              Fixture("varcdatastore_SRC_VarcExportEditable.csv"));
}

// The rows of a page its checks refused are kept in the edited-list form
// and come back through the import as the page showed them: a repeated
// name that left its group and a name of no group included. The next
// start names the file once.
TEST_F(CVarcDocEditedListTest, RefusedPageRowsComeBackThroughTheImportAsShown)
{
    StoreController();
    FakeSrcDestTable page(CVarcDoc::kSourceTable);
    AddLevels(page.model);
    AddGroupsAndDevices(page.model);
    // Key 12345 has more digits than the four to which the list pads an index, so the wide form
    // has to survive the round trip as well.
    for (int key : {7, 12, 12345})
        page.rows.push_back(*page.model.Sources().GetDeviceByKey(key));
    page.rows[1].longName = "CAM    1";
    page.rows[1].shortName = "CM 1";
    page.rows[2].longName = "BARS   2";
    document->KeepRefusedList(page);
    // Called here as the next start would call it. The path of the kept file is known only from
    // the message, so the lines below cut it out.
    CVarcDoc::TellKeptList();
    ASSERT_EQ(messages.Texts().size(), 1u);
    const std::string notice = messages.Texts()[0];
    const size_t end = notice.find("_VarcExportEditable.csv");
    ASSERT_NE(end, std::string::npos) << notice;
    const size_t start = notice.rfind(' ', end) + 1;
    // 23 is the length of the file name's ending that was searched for. The path is taken to start
    // after the last blank before it, so it must not contain one itself.
    const std::string kept = notice.substr(start, end + 23 - start);
    EXPECT_TRUE(kept.starts_with(SystemRoot() + "/")) << "a new installation keeps it under the user's root";
    EXPECT_FALSE(kept.starts_with(ProgramFolder::Path())) << "never beside the program, which others share";

    // The second table starts from the names in the model, not those changed on the page, so the
    // imported file alone can bring the shown names back.
    FakeSrcDestTable table(CVarcDoc::kSourceTable);
    AddLevels(table.model);
    AddGroupsAndDevices(table.model);
    for (int key : {7, 12, 12345})
        table.rows.push_back(*table.model.Sources().GetDeviceByKey(key));
    Import(table, ReadWholeFile(kept));

    EXPECT_TRUE(document->importEntriesB.empty());
    EXPECT_TRUE(table.deleted.empty());
    for (const CSrcDestDeviceDef& shown : page.rows)
    {
        const CSrcDestDeviceDef* back = table.Find(shown.key);
        ASSERT_NE(back, nullptr) << shown.key;
        EXPECT_EQ(back->longName, shown.longName);
        EXPECT_EQ(back->shortName, shown.shortName);
        EXPECT_EQ(back->levels, shown.levels);
    }
    // A second start must stay silent, so the message count does not grow.
    CVarcDoc::TellKeptList();
    EXPECT_EQ(messages.Texts().size(), 1u) << "told once";
}

// The file the rows of a never-saved installation's Sources page go to
// at a stop at that time.
std::string KeptSourcesPath(std::time_t at)
{
    std::tm local{};
    // The stamp is in local time, as in the file's name, so the expected path holds in whatever
    // time zone the test runs.
    localtime_r(&at, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &local);
    return SystemRoot() + "/c/qvl/SRC_NotSaved_" + stamp + "_VarcExportEditable.csv";
}

// Refused rows that cannot be kept, or whose note for the next start
// cannot be written, are said at once on the terminal, where someone may
// see them at the stop, and in a box at the next start.
TEST_F(CVarcDocEditedListTest, RowsThatCannotBeKeptAreToldOnTheTerminalAndAtTheNextStart)
{
    struct Case
    {
        const char* what;
        // A folder where the note goes, else a link into no folder where
        // the rows go.
        bool noteBlocked;
        const char* said;
    };
    const Case cases[] = {
        {"the note cannot be written", true, "have been kept in"},
        {"the rows cannot be written", false, "could not be kept in"},
    };
    StoreController();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        const std::filesystem::path note = SystemRoot() + "/c/qvl/varc_unsaved_list.txt";
        // The note's path may be a folder left by the case before, which a plain remove would
        // refuse if it held anything. Both cases also share one rows path, as it is built from the
        // same time.
        std::filesystem::remove_all(note);
        std::filesystem::remove(KeptSourcesPath(now));
        if (test.noteBlocked)
            std::filesystem::create_directories(note);
        else
            std::filesystem::create_symlink(dir.Path() / "missing" / "rows.csv", KeptSourcesPath(now));
        FakeSrcDestTable page(CVarcDoc::kSourceTable);
        AddLevels(page.model);
        AddGroupsAndDevices(page.model);
        page.rows.push_back(*page.model.Sources().GetDeviceByKey(7));
        const size_t before = messages.Texts().size();

        testing::internal::CaptureStderr();
        document->KeepRefusedList(page);
        const std::string terminal = testing::internal::GetCapturedStderr();

        EXPECT_NE(terminal.find(test.said), std::string::npos) << terminal;
        EXPECT_EQ(messages.Texts().size(), before) << "no box at the stop";
        // Both start-up notices run, as either might speak of kept data, and together they may
        // show just one box.
        CVarcDoc::TellKeptNewInstallation();
        CVarcDoc::TellKeptList();
        const std::vector<std::string> texts = messages.Texts();
        const std::vector<std::string> told(texts.begin() + static_cast<std::ptrdiff_t>(before), texts.end());
        ASSERT_EQ(told.size(), 1U) << testing::PrintToString(told);
        EXPECT_NE(told.front().find(test.said), std::string::npos) << told.front();
    }
}

} // namespace
