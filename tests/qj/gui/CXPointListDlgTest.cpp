/*
 * Exercises the crosspoint list dialog in its four modes: import, show, export and select. The
 * fixture keeps a store with three sources and one destination, a temporary folder for the CSV
 * files and a responder that records message boxes and answers them. A test builds the dialog on
 * the store, sets defaultFile before Create where a file is to be read, works the controls by id
 * and clicks OK. Results are then read from the store, the file on disk, the recorded messages or
 * chosenValues.
 */
#include "CQvlDataStore.h"
#include "CXPointListDlg.h"
#include "CXPointListEditor.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "PickedFiles.h"
#include "Screenshot.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <fstream>

namespace
{
// Joins each row's name and value with a bar, so one string list compares both columns and the row
// order.
QStringList Rows(CXPointListDlg& dialog)
{
    auto* list = DialogProbe(dialog).Find<QTableWidget>(CXPointListDlg::kList);
    QStringList rows;
    for (int row = 0; row < list->rowCount(); ++row)
        rows << list->item(row, 0)->text() + "|" + list->item(row, 1)->text();
    return rows;
}

class XPointListDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store.StoreList(CXPointList::kSources, {{"CAM1", 12}, {"MYCAM", 7}, {"VTR", 3}});
        store.StoreList(CXPointList::kDestinations, {{"MON", 1}});
    }

    TestTempDir folder;
    ScriptedMessageBoxResponder messages;
    CXPointListEditor store;
};
} // namespace

TEST_F(XPointListDlgTest, ImportKeepsTheFirstValueOfANameAndStoresTheRows)
{
    WriteWholeFile(folder.File("src.csv"), "CAM1,12\nCAM1,13\nCAM2\nNEW,5\n");
    CXPointListDlg dialog(store, CXPointListDlg::importList, CXPointList::kSources);
    // Create reads the file, so its name has to be set before that call.
    dialog.defaultFile = folder.File("src.csv");
    dialog.Create();
    DialogProbe probe(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Import Source Crosspoints list");
    // The dialog is never shown here; isVisibleTo tells whether the button would be visible if it
    // were.
    EXPECT_FALSE(probe.Find<QWidget>(CXPointListDlg::kClearList)->isVisibleTo(&dialog));
    EXPECT_EQ(Rows(dialog), (QStringList{"CAM1|12", "NEW|5"}));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Line 3 of " + folder.File("src.csv") +
                                                         " does not hold a name, a comma and a number."});
    probe.Click(IDOK);
    // OK replaces the whole source list: the three stored entries give way to the two imported
    // ones, while the destinations keep theirs.
    EXPECT_EQ(store.FindList(CXPointList::kSources)->EntryCount(), 2);
    EXPECT_EQ(store.FindList(CXPointList::kSources)->GetItem(1).value, 5);
    EXPECT_EQ(store.FindList(CXPointList::kDestinations)->EntryCount(), 1);
}

// A file that is not a crosspoint list is said to be one as it is read; a
// list with blank lines and blanks around its numbers reads in silence.
TEST_F(XPointListDlgTest, ImportTellsWhenTheFileIsNoCrosspointList)
{
    const std::string path = folder.File("list.csv");
    // The second file has commas but no numbers and is told by its first bad line. The third has
    // no comma anywhere, so the message is about the whole file. An empty text means that no
    // message is expected.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"CAM1, 12 \r\n\r\nVTR,3\r\n", ""},
        {"Name,Age\nBob,x\n", "Line 1 of " + path + " does not hold a name, a comma and a number."},
        {"just words\nno commas\n", path + " is not a crosspoint list: no line holds a name, a comma and a number."},
    };
    for (const auto& [text, said] : cases)
    {
        WriteWholeFile(path, text);
        // The responder keeps the messages of the earlier cases, so the count taken here tells
        // whether this case added one.
        const size_t before = messages.Texts().size();
        CXPointListDlg dialog(store, CXPointListDlg::importList, CXPointList::kSources);
        dialog.defaultFile = path;
        dialog.Create();
        const std::vector<std::string> texts = messages.Texts();
        EXPECT_EQ(texts.size() > before ? texts.back() : std::string(), said) << text;
    }
}

// A pick that is no crosspoint list is refused with what it is: the dialog
// keeps the file and the rows it showed, and OK stores those.
TEST_F(XPointListDlgTest, ImportRefusesAFileThatIsNoListKeepingWhatItShowed)
{
    const std::string good = folder.File("src.csv");
    WriteWholeFile(good, "CAM9,4\r\n");
    const PickedFiles picked(folder.Path(), "csv");
    const std::string words = folder.File("words.csv");
    WriteWholeFile(words, "just words\nno commas\n");
    const std::string binary = folder.File("binary.csv");
    // The length is given because the text holds a zero byte: seven characters, the zero and the
    // line end make 9. Without it the string would stop after CAM1,12 and be a good list.
    WriteWholeFile(binary, std::string("CAM1,12\0\n", 9));
    CXPointListDlg dialog(store, CXPointListDlg::importList, CXPointList::kSources);
    dialog.defaultFile = good;
    dialog.Create();
    DialogProbe probe(dialog);
    std::vector<std::pair<std::string, std::string>> cases = picked.WithRefusals("a crosspoint list");
    // gone.csv is never created, so its message ends with the system's reason for the failed open.
    cases.insert(cases.end(),
                 {{binary, binary + " is not a crosspoint list: it is no text."},
                  {words, words + " is not a crosspoint list: no line holds a name, a comma and a number."},
                  {folder.File("gone.csv"), folder.File("gone.csv") + " cannot be read: No such file or directory."}});
    for (const auto& [path, said] : cases)
    {
        dialog.LoadCsv(path);

        EXPECT_EQ(messages.Texts().back(), said);
        EXPECT_EQ(Rows(dialog), QStringList{"CAM9|4"}) << path;
        EXPECT_EQ(probe.Text(CXPointListDlg::kFile), good) << path;
    }
    probe.Click(IDOK);
    // Stops the test before GetItem(0) if the list is empty.
    ASSERT_EQ(store.FindList(CXPointList::kSources)->EntryCount(), 1);
    EXPECT_EQ(store.FindList(CXPointList::kSources)->GetItem(0).name, "CAM9");
}

// A plain filter ignores case and matches anywhere in the name, so "cam" finds both CAM1 and
// MYCAM. With Absolute the name has to begin with the text, which drops MYCAM; CAM1 stays, so the
// whole name need not match.
TEST_F(XPointListDlgTest, ShowFiltersByNameWithAndWithoutAbsolute)
{
    CXPointListDlg dialog(store, CXPointListDlg::showList, CXPointList::kSources);
    dialog.Create();
    DialogProbe probe(dialog);
    EXPECT_EQ(Rows(dialog), (QStringList{"CAM1|12", "MYCAM|7", "VTR|3"}));
    probe.Edit(CXPointListDlg::kFilter, "cam");
    probe.Click(CXPointListDlg::kFilterButton);
    EXPECT_EQ(Rows(dialog), (QStringList{"CAM1|12", "MYCAM|7"}));
    probe.Check(CXPointListDlg::kAbsolute);
    EXPECT_EQ(probe.Text(CXPointListDlg::kFilter), "") << "Absolute empties the filter text";
    // The text is typed again because checking Absolute has just emptied it.
    probe.Edit(CXPointListDlg::kFilter, "cam");
    probe.Click(CXPointListDlg::kFilterButton);
    EXPECT_EQ(Rows(dialog), (QStringList{"CAM1|12"}));
}

TEST_F(XPointListDlgTest, ExportAppendsToTheFile)
{
    const std::string path = folder.File("out.csv");
    for (int run = 0; run < 2; ++run)
    {
        CXPointListDlg dialog(store, CXPointListDlg::exportList, CXPointList::kDestinations);
        dialog.Create();
        DialogProbe probe(dialog);
        probe.Edit(CXPointListDlg::kFile, path);
        probe.Click(IDOK);
    }
    // Each line has a blank after the comma and ends in CR LF; the import test above shows that
    // such a line can be read back.
    EXPECT_EQ(ReadWholeFile(path), "MON, 1\r\nMON, 1\r\n");
    // The user is told where the lines went: into a new file, then after
    // what the file held.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Wrote 1 line to the new file " + path + ".",
                                                          "Appended 1 line to the end of " + path + "."}));

    // With no file name OK only brings up a message, the third after those of the two exports.
    CXPointListDlg blank(store, CXPointListDlg::exportList, CXPointList::kDestinations);
    blank.Create();
    DialogProbe(blank).Click(IDOK);
    ASSERT_EQ(messages.Calls().size(), 3u);
    EXPECT_EQ(messages.Calls()[2].text, "File name cant be blank, PLease Select a filename");
}

// A write that fails (a full disk) is told as such, never as lines
// appended, and the dialog stays open for another file.
TEST_F(XPointListDlgTest, AnExportThatCannotBeWrittenSaysSo)
{
    CXPointListDlg dialog(store, CXPointListDlg::exportList, CXPointList::kDestinations);
    dialog.Create();
    dialog.show();
    DialogProbe probe(dialog);
    // On Linux this device can be opened for writing, but every write fails as if the disk were
    // full. The failure therefore shows up only when the data is written, not when the file is
    // opened.
    probe.Edit(CXPointListDlg::kFile, "/dev/full");
    probe.Click(IDOK);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"The list could not be written to /dev/full."});
    // isVisible needs a dialog that was really shown, hence the show call above.
    EXPECT_TRUE(dialog.isVisible());
}

// The export appends to the file it is given: named as the open
// installation's document or lock it would leave the next start without
// them. Nothing is written, the user is told and the dialog stays open for
// another file.
TEST_F(XPointListDlgTest, ExportNeverWritesIntoAFileOfTheOpenInstallation)
{
    CQvlDataStore installation;
    // Opening the store makes the temporary folder the open installation, so the two names below
    // belong to it.
    ASSERT_GE(installation.OpenStore(folder.Path().string() + "/", "varcdatastore", 0), 0);
    for (const char* name : {"Sample.vrc", "varc.lock"})
    {
        const std::string path = folder.File(name);
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before the dialog runs.
        std::ofstream(path) << "kept";
        const size_t told = messages.Texts().size();
        CXPointListDlg dialog(store, CXPointListDlg::exportList, CXPointList::kDestinations);
        dialog.Create();
        dialog.show();
        DialogProbe probe(dialog);
        probe.Edit(CXPointListDlg::kFile, path);
        probe.Click(IDOK);
        EXPECT_EQ(ReadWholeFile(path), "kept") << name;
        EXPECT_TRUE(dialog.isVisible()) << name;
        const std::vector<std::string> texts = messages.Texts();
        // Compares only the messages added in this round, by skipping the first ones already
        // counted.
        EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(told), texts.end()),
                  std::vector<std::string>{"The list was not exported: " + path +
                                           " is a file of the open installation. Choose another file to export it to."})
            << name;
    }
}

TEST_F(XPointListDlgTest, SelectReturnsTheValuesOfTheSelectedRows)
{
    CXPointListDlg dialog(store, CXPointListDlg::selectValues, CXPointList::kSources);
    dialog.Create();
    DialogProbe probe(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Select Level value from Source Crosspoints list");
    // Nothing is selected yet, so OK only warns and leaves the dialog usable for the second try
    // below.
    probe.Click(IDOK);
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_EQ(messages.Calls()[0].text, "No Crosspoints values has been selected, Please select at least one");
    auto* list = probe.Find<QTableWidget>(CXPointListDlg::kList);
    // In this mode a second selectRow adds to the selection instead of replacing it.
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->selectRow(2);
    list->selectRow(0);
    probe.Click(IDOK);
    // The values follow the order of selection and not of the rows: row 2 (VTR, 3) was selected
    // before row 0 (CAM1, 12).
    EXPECT_EQ(dialog.chosenValues, (std::vector<int>{3, 12}));
}

TEST_F(XPointListDlgTest, ClearingTheShownListStoresItEmpty)
{
    // The answer is queued before the click, because the question that clearing asks is answered
    // as soon as it appears.
    messages.Push(IDYES);
    CXPointListDlg dialog(store, CXPointListDlg::showList, CXPointList::kDestinations);
    dialog.Create();
    DialogProbe probe(dialog);
    probe.Click(CXPointListDlg::kClearList);
    EXPECT_TRUE(dialog.IsChanged());
    probe.Click(IDOK);
    // The list is still found in the store; it just has no entries.
    EXPECT_EQ(store.FindList(CXPointList::kDestinations)->EntryCount(), 0);
}

TEST_F(XPointListDlgTest, Screenshot)
{
    CXPointListDlg dialog(store, CXPointListDlg::showList, CXPointList::kSources);
    dialog.Create();
    dialog.show();
    ASSERT_TRUE(PumpUntil([&] { return dialog.isVisible(); }));
    const QImage image = dialog.grab().toImage();
    EXPECT_FALSE(image.isNull());
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QString("%1/CXPointListDlg.png").arg(folder));
}

// The file row's label is shown whole beside its field.
TEST_F(XPointListDlgTest, TheImportDialogShowsItsFileLabelWhole)
{
    CXPointListDlg dialog(store, CXPointListDlg::importList, CXPointList::kSources);
    dialog.Create();
    const QImage image = Screenshot(dialog, "CXPointListDlgImport.png");
    EXPECT_FALSE(image.isNull());
    const DialogProbe probe(dialog);
    const auto* label = probe.Find<QLabel>(CXPointListDlg::kFileLabel);
    // The size hint is the width the text needs in the current font, so a narrower label would cut
    // it.
    EXPECT_GE(label->width(), label->sizeHint().width()) << "\"Crosspoint File:\" is not cut";
    EXPECT_LT(label->geometry().right(), probe.Find<QWidget>(CXPointListDlg::kFile)->geometry().left());
}
