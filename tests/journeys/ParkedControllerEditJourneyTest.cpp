/*
 * Drives the editor as a user would, to check that a controller edit left open in its tab and a
 * save of the same controller record from elsewhere do not overwrite one another.
 * ParkedJourneySteps owns the running editor and the shared mouse and key steps; free functions
 * build the saves on top of them, and kWriters pairs each save with a check of the stored record.
 * The parameterised test crosses that table with a typed or an untouched edit. The order matters:
 * the installation is open first, then the controller's tab, then the other save, and last the
 * tab's OK.
 */
#include "CAddJR4Port.h"
#include "CBinEditor.h"
#include "CBinNameEditor.h"
#include "CBinPropertyPageSrc.h"
#include "CCatPropPageSrc.h"
#include "CCategoryEditor.h"
#include "CCategoryNameDlg.h"
#include "CDeviceListCtrl.h"
#include "CGridWidget.h"
#include "CJR4EditDlg.h"
#include "CJR4Editor.h"
#include "CMainFrame.h"
#include "CMainWinTab.h"
#include "CMembershipPage.h"
#include "CMembershipView.h"
#include "CSampleInstallation.h"
#include "CSingleDocTemplate.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "DialogProbe.h"
#include "EditorJourney.h"
#include "ExpansionDevicesArgs.h"
#include "FileOpenArgs.h"
#include "IEditorStore.h"
#include "MessageBox.h"
#include "TestFiles.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// The function pointer in ControllerWriter takes the fixture by reference, which needs the name
// declared but not the full class.
class ParkedJourneySteps;

// A writer of the controller record other than the controller's own tab:
// what the user does to save through it, and whether the stored
// controller text holds what was saved.
struct ControllerWriter
{
    // Becomes part of the generated test name, so it has to be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Reports trouble through fatal assertions, which leave only the function they stand in; the
    // caller has to check for them to stop the test.
    void (*save)(ParkedJourneySteps& test);
    // Gets the record both as loaded by the editor class and as raw text, and an entry uses
    // whichever shows its change. It runs twice: right after the save, and after the installation
    // is opened again.
    bool (*kept)(const CJR4Editor& stored, const std::string& text);
};

// The controller's tab with its edit parked, with or without an
// unconfirmed change of its routers' maximum inputs.
struct ParkedCase
{
    ControllerWriter writer;
    // True types 96 into "Max Inputs" before the other save, and 96 is then expected at the end;
    // false leaves the field alone and expects 128.
    bool unconfirmedChange;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParkedCase. A failing case then reads "Bins with a change" instead of a dump of bytes.
void PrintTo(const ParkedCase& parked, std::ostream* out)
{
    *out << parked.writer.name << (parked.unconfirmedChange ? " with a change" : "");
}

// The members are public because the free save functions below reach them through a reference,
// from outside the class.
class ParkedJourneySteps : public ::testing::Test
{
public:
    EditorJourney journey;

    // Reads from the store and not from the open tab, so a typed but unconfirmed value does not
    // count as stored. Without a store the text is empty, and a search for a saved name then
    // fails.
    std::string StoredControllerText()
    {
        std::vector<uint8_t> data;
        if (IEditorStore* store = TheEditorStore())
            store->ReadDeviceData(CSampleInstallation::kController, data);
        return std::string(data.begin(), data.end());
    }

    // The mode has to name a page whose window is a CMembershipView, as the cast result is used at
    // once.
    CMembershipPage& MembershipSourcePage(const char* mode)
    {
        return dynamic_cast<CMembershipView*>(journey.View().PageForMode(mode)->Window())->SourcePage();
    }

    // A new name from the view's name dialog marked on the second source
    // and saved with the page's Save.
    void SaveMembership(const char* caption, const char* mode, int namesButton, int nameField, int addButton,
                        int saveButton, const std::string& name)
    {
        // The answers to the name dialog are registered before the click that opens it. Only after
        // that dialog is done can the new name be marked in the grid.
        journey.ChooseTab(caption);
        DialogProbe::WhenModalShown(
            [&](DialogProbe& modal)
            {
                modal.Edit(nameField, name);
                modal.Click(addButton);
                modal.Click(IDOK);
            });
        DialogProbe(*journey.View().PageForMode(mode)->Window()).Click(namesButton);
        ClickCell(MembershipSourcePage(mode).GridWidget(), 2, 1);
        // Proves that the click on the cell registered, so that Save has a change to write.
        ASSERT_TRUE(MembershipSourcePage(mode).IsModified());
        DialogProbe(MembershipSourcePage(mode)).Click(saveButton);
    }

    // The first row's name typed over in the list of the tab, then Save.
    void SaveRenamedFirstRow(const char* caption, const QString& name)
    {
        journey.ChooseTab(caption);
        CDeviceListCtrl* list = nullptr;
        // The condition also fills the pointer: the wait ends as soon as a visible list is found,
        // and list is not null from here on.
        ASSERT_TRUE(journey.Settle([&] { return (list = ShownList()) != nullptr; }));
        const QPoint centre = list->visualRect(list->model()->index(0, 2)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        // The click is expected to open a field in the cell that takes the keyboard focus, so the
        // focus widget is the one to type into.
        QWidget* field = QApplication::focusWidget();
        ASSERT_NE(field, nullptr);
        // Selects the old name, so the typed one replaces it and is not added to it; Return then
        // ends the entry before Save is clicked.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
        journey.Settle();
        journey.ViewButton("Save")->click();
    }

    void ChooseFile(const std::string& path)
    {
        // Call this before the menu item that asks for a file. The path is captured by value
        // because the answer is used after this function has returned.
        journey.Dialogs().Answer<FileOpenArgs>(
            [path](FileOpenArgs& args)
            {
                args.path = path;
                return IDOK;
            });
    }

    // Gives the first visible list, or null when none shows. Callers use it both to wait for a
    // list to appear and to check that it has gone.
    CDeviceListCtrl* ShownList()
    {
        for (CDeviceListCtrl* shown : journey.View().findChildren<CDeviceListCtrl*>())
            if (shown->isVisible())
                return shown;
        return nullptr;
    }

    // Static and void: GoogleTest's fatal assertions need a function that returns nothing. A cell
    // without a rectangle fails here, before a click could land elsewhere.
    static void ClickCell(CGridWidget& widget, int row, int col)
    {
        QRect cell;
        ASSERT_TRUE(widget.Grid().GetCellRect(row, col, cell));
        QTest::mouseClick(widget.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
};

void SaveBins(ParkedJourneySteps& test)
{
    // "NEWS" has to match the text that the Bins entry in kWriters searches for.
    test.SaveMembership("Bins", "bineditor", CBinEditor::kSourceNames, CBinNameEditor::kName, CBinNameEditor::kAdd,
                        CBinPropertyPageSrc::kSave, "NEWS");
}

void SaveCategories(ParkedJourneySteps& test)
{
    test.SaveMembership("Categories", "categoryeditor", CCategoryEditor::kEditNames, CCategoryNameDlg::kName,
                        CCategoryNameDlg::kAdd, CCatPropPageSrc::kSave, "SPORT");
}

void SaveSources(ParkedJourneySteps& test)
{
    // Four spaces stand between "CAM" and "7"; the SourceList check looks for the name spelled the
    // same way.
    test.SaveRenamedFirstRow("Sources", "CAM    7");
}

void SaveDestinations(ParkedJourneySteps& test)
{
    test.SaveRenamedFirstRow("Destinations", "MIC    7");
}

void SaveAlternatePort(ParkedJourneySteps& test)
{
    test.journey.ChooseTab("System");
    // The Yes and the dialog's entries are both prepared before the menu click that sets off the
    // questions.
    test.journey.Messages().Push(IDYES);
    DialogProbe::WhenModalShown(
        [](DialogProbe& shown)
        {
            shown.Edit(CAddJR4Port::kName, "ALT");
            shown.Edit(CAddJR4Port::kAddress, "127.0.0.2");
            shown.Edit(CAddJR4Port::kPort, "6002");
            shown.Click(IDOK);
        });
    ASSERT_TRUE(test.journey.Click(32892)) << "Setup Additonal JR4 Port";
}

// The expansion set-up from the menu, with one expander entered.
void SetUpExpander(EditorJourney& journey)
{
    journey.Dialogs().Answer<ExpansionDevicesArgs>(
        [](ExpansionDevicesArgs& args)
        {
            // Fills only the first entry and leaves the others as they were handed in.
            args.entries[0] = {6003, "127.0.0.3", "EXPANDER"};
            return IDOK;
        });
    ASSERT_TRUE(journey.Click(32890)) << "expansion set-up";
}

void SaveExpansion(ParkedJourneySteps& test)
{
    // Leaving for the System tab is what parks the controller's edit. SetUpExpander does not
    // change tabs itself, so another test can run it while the controller's tab shows.
    test.journey.ChooseTab("System");
    SetUpExpander(test.journey);
}

void ImportPdkList(ParkedJourneySteps& test)
{
    test.journey.ChooseTab("System");
    const std::string path = test.journey.Folder().File("list.qsm");
    // The file has one space in "CAM 9", while the ControllerFileImport check asks for "CAM    9"
    // with four.
    WriteWholeFile(path, "CAM 9, 1, 2\r\n");
    test.ChooseFile(path);
    ASSERT_TRUE(test.journey.Click(32780)) << "Load PDK Device List";
}

void ImportDatatek(ParkedJourneySteps& test)
{
    test.journey.ChooseTab("System");
    const std::string path = test.journey.Folder().File("router.cfg");
    // The destinations come first, as the heading line says, and the line with SOURCES starts the
    // part holding "GONZ", the only name checked afterwards.
    WriteWholeFile(path, "CONFIGURATION FILE    DESTINATIONS FIRST\r\n"
                         "12,0012/0003,5;D41\r\n"
                         "=====  SOURCES\r\n"
                         "GONZ,1\r\n");
    test.ChooseFile(path);
    ASSERT_TRUE(test.journey.Click(32800)) << "Import Datatek";
}

bool HasSource(const CJR4Editor& stored, const char* name)
{
    // Keys start at zero, so a result of 0 is a hit and only a negative one means not found. The
    // trimmed lookup is tried when the exact name has no match.
    return stored.Sources().FindKeyByName(name) >= 0 || stored.Sources().FindKeyByTrimmedName(name) >= 0;
}

const ControllerWriter kWriters[] = {
    {"Bins", SaveBins,
     [](const CJR4Editor&, const std::string& text)
     {
         return text.find("NEWS") != text.npos;
     }},
    {"Categories", SaveCategories,
     [](const CJR4Editor&, const std::string& text)
     {
         return text.find("SPORT") != text.npos;
     }},
    {"SourceList", SaveSources,
     [](const CJR4Editor& stored, const std::string&)
     {
         return HasSource(stored, "CAM    7");
     }},
    {"DestinationList", SaveDestinations,
     [](const CJR4Editor& stored, const std::string&)
     {
         return stored.Destinations().FindKeyByName("MIC    7") >= 0;
     }},
    {"AlternatePort", SaveAlternatePort,
     [](const CJR4Editor& stored, const std::string&)
     {
         // Exactly one port is required, so a port stored twice fails as well as a missing one.
         return stored.AlternatePorts().size() == 1 && stored.AlternatePorts()[0].name == "ALT";
     }},
    {"Expansion", SaveExpansion,
     [](const CJR4Editor&, const std::string& text)
     {
         return text.find("EXPANDER") != text.npos;
     }},
    {"ControllerFileImport", ImportPdkList,
     [](const CJR4Editor& stored, const std::string&)
     {
         return HasSource(stored, "CAM    9");
     }},
    {"OtherVendorImport", ImportDatatek,
     [](const CJR4Editor& stored, const std::string&)
     {
         return HasSource(stored, "GONZ");
     }},
};

// The base is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ParkedControllerJourney : public ParkedJourneySteps, public ::testing::WithParamInterface<ParkedCase>
{
};

std::vector<ParkedCase> AllParkedCases()
{
    std::vector<ParkedCase> cases;
    // Eight writers with two states each give sixteen cases.
    for (const ControllerWriter& writer : kWriters)
        for (const bool change : {false, true})
            cases.push_back({writer, change});
    return cases;
}

// The controller's tab is left with its edit parked (unchanged, or with
// "Max Inputs" typed and not confirmed); another writer of the controller
// saves; the controller's tab is chosen again and confirmed with OK: what
// the writer saved stays, the typed change is stored too, and both are
// there after the installation is saved and opened again.
TEST_P(ParkedControllerJourney, WhatAnotherWriterSavedSurvivesTheControllersOk)
{
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    ASSERT_TRUE(journey.DoubleClickDevice(CSampleInstallation::kController));
    ASSERT_NE(journey.ShownController(), nullptr);
    if (GetParam().unconfirmedChange)
        DialogProbe(*journey.ShownController()).Edit(CJR4EditDlg::kMaxInputs, "96");

    // Without this wrapper a fatal failure inside the writer would end only the writer, and the
    // test would go on.
    ASSERT_NO_FATAL_FAILURE(GetParam().writer.save(*this));
    {
        // Checks the save before the OK is clicked, so a writer that stored nothing is told apart
        // from an OK that overwrote what it stored. The block ends this editor's life; the final
        // check loads a new one.
        CJR4Editor stored;
        ASSERT_EQ(stored.LoadByName(CSampleInstallation::kController), 1);
        ASSERT_TRUE(GetParam().writer.kept(stored, StoredControllerText())) << "the writer saved";
    }

    journey.ChooseTab(CSampleInstallation::kController);
    ASSERT_NE(journey.ShownController(), nullptr) << "the controller's tab is still open";
    journey.ViewButton("OK")->click();
    journey.ChooseTab("System");
    journey.Press(QKeySequence("Ctrl+S"));
    ASSERT_FALSE(journey.Document().IsModified()) << journey.MessageTexts();
    // A new document replaces the open installation first, so the values checked below come from
    // opening the saved one again and not from what was still in memory.
    ASSERT_TRUE(journey.Click(CSingleDocTemplate::kFileNew));
    journey.Open(journey.StartedOn());
    ASSERT_EQ(journey.Document().GetPathName(), journey.StartedOn());

    CJR4Editor stored;
    ASSERT_EQ(stored.LoadByName(CSampleInstallation::kController), 1);
    EXPECT_TRUE(GetParam().writer.kept(stored, StoredControllerText())) << journey.MessageTexts();
    EXPECT_EQ(stored.GetMxMaxInputs(), GetParam().unconfirmedChange ? 96 : 128) << journey.MessageTexts();
}

INSTANTIATE_TEST_SUITE_P(Writers, ParkedControllerJourney, testing::ValuesIn(AllParkedCases()),
                         [](const testing::TestParamInfo<ParkedCase>& info)
                         {
                             // Gives names such as "BinsUnchanged" and
                             // "BinsWithUnconfirmedChange". The text from PrintTo would not do, as
                             // GoogleTest allows no spaces here.
                             return std::string(info.param.writer.name) +
                                    (info.param.unconfirmedChange ? "WithUnconfirmedChange" : "Unchanged");
                         });

} // namespace

namespace
{

// Adds nothing to its base; TEST_F takes the suite name from the fixture class, so the class gives
// the test its own suite.
class ListSaveJourney : public ParkedJourneySteps
{
};

} // namespace

// With the controller's tab open, the Sources tab's Save goes back to the
// overview: the strip selects "System", the working view draws the
// overview and nothing of the list, a double click opens the device under
// it, and the controller's tab is still there with its unconfirmed edit.
TEST_F(ListSaveJourney, AfterTheListSaveTheViewShowsTheOverviewTheStripSelects)
{
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    ASSERT_TRUE(journey.DoubleClickDevice(CSampleInstallation::kController));
    DialogProbe(*journey.ShownController()).Edit(CJR4EditDlg::kMaxInputs, "96");
    journey.ChooseTab("Sources");
    ASSERT_TRUE(journey.Settle([&] { return ShownList() != nullptr; }));
    journey.ViewButton("Save")->click();
    journey.Settle();

    QTabBar& strip = journey.Frame().TabStrip().TabBar();
    EXPECT_EQ(strip.tabText(strip.currentIndex()).toStdString(), "System");
    EXPECT_EQ(ShownList(), nullptr) << "the source list is hidden";
    EXPECT_EQ(journey.ViewButton("Save"), nullptr) << "and its buttons";
    ASSERT_TRUE(journey.OpenPanel(CSampleInstallation::kKorPanel)) << "a double click opens the panel under it";

    journey.ChooseTab(CSampleInstallation::kController);
    ASSERT_NE(journey.ShownController(), nullptr) << "the controller's tab stays";
    // The value was typed but never confirmed, so finding it shows that the tab kept its own state
    // through the list's save.
    EXPECT_EQ(DialogProbe(*journey.ShownController()).Text(CJR4EditDlg::kMaxInputs), "96") << "with its edit";
}

namespace
{

class ShowingControllerJourney : public ParkedJourneySteps
{
};

} // namespace

// The expansion set-up, chosen from the menu while the controller's tab
// shows with "Max Inputs" typed and not confirmed, saves the controller;
// the tab's OK afterwards keeps both the saved expansion and the typed
// change.
TEST_F(ShowingControllerJourney, WhatIsSavedWhileTheControllersTabShowsSurvivesItsOk)
{
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    ASSERT_TRUE(journey.DoubleClickDevice(CSampleInstallation::kController));
    ASSERT_NE(journey.ShownController(), nullptr);
    DialogProbe(*journey.ShownController()).Edit(CJR4EditDlg::kMaxInputs, "96");
    ASSERT_NO_FATAL_FAILURE(SetUpExpander(journey));
    // Checked before the OK, so a failure here points to the set-up and a failure of the later
    // search points to the OK.
    ASSERT_NE(StoredControllerText().find("EXPANDER"), std::string::npos) << "the set-up saved";
    ASSERT_NE(journey.ShownController(), nullptr) << "the tab still shows";
    journey.ViewButton("OK")->click();
    journey.Settle();
    CJR4Editor stored;
    ASSERT_EQ(stored.LoadByName(CSampleInstallation::kController), 1);
    // Reads the store again, because the text searched earlier dates from before the OK.
    EXPECT_NE(StoredControllerText().find("EXPANDER"), std::string::npos) << journey.MessageTexts();
    EXPECT_EQ(stored.GetMxMaxInputs(), 96);
}
