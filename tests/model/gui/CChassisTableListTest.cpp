/*
 * Tests the chassis table dialog from a stored hardware profile text to the edited model and back
 * to the store. Opening parses the profile into the model's table and fills the list; Ok moves
 * cell edits into the model, and Save also writes the profile. The helpers build profile text,
 * read rows and select them, and the fixture holds the store and model that the dialogs work on.
 * Faulty profiles make the dialog ask to be closed while it opens, and the last test reaches the
 * dialog through the typed call.
 */
#include "CBufferMgr.h"
#include "CCellEditDelegate.h"
#include "CChassisTableDialogCall.h"
#include "CChassisTableList.h"
#include "CJR4Editor.h"
#include "CQtDialogService.h"
#include "FakeEditorStore.h"
#include "MessageBox.h"
#include "DialogProbe.h"
#include "ModelDialogRunners.h"
#include "ScriptedMessageBoxResponder.h"
#include "WholeText.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QValidator>

#include <gtest/gtest.h>

namespace
{

const std::string kProfileHeader = "[ROUTER_CHASSIS_TABLE]\n";
const std::string kNoneMessage =
    "There was a detected 'NONE' chassis type in the Chassis Table List. Please configure the JR4 before continuing.";
const std::string kMxLevelMessage =
    "An MXLevel was out of range. Please clear and update the JR4 hardware profile before continuing.";

// Builds one profile line. Name and description are quoted, and the MX level is the last field; it
// is taken as text so that a case can also pass something that is not a number, such as "x".
std::string ChassisLine(int index, const std::string& name, const std::string& type, const std::string& mxLevel)
{
    return "  " + std::to_string(index) + ", \"" + name + "\", Configured, " + type + ", 1, 0, 0, \"About " + name +
           "\", 0xF, 0, 0, 0, " + mxLevel + "\n";
}

// Wraps the lines in the section header and end mark; the same text is later compared whole with
// what the store holds.
std::string Profile(const std::vector<std::string>& lines)
{
    std::string text = kProfileHeader;
    for (const std::string& line : lines)
        text += line;
    return text + "[JR4_END]\n\n";
}

// The levels 1 and 16 are the two ends of the accepted range, so a limit that is off by one would
// already fail on this profile.
const std::string kThreeChassis = Profile(
    {ChassisLine(1, "One", "GEN", "1"), ChassisLine(2, "Two", "MX", "2"), ChassisLine(3, "Three", "GEN", "16")});

QTableWidget* List(QWidget& dialog)
{
    return DialogProbe(dialog).Find<QTableWidget>(CChassisTableList::kList);
}

QStringList Row(QTableWidget& list, int row)
{
    QStringList texts;
    for (int column = 0; column < list.columnCount(); ++column)
        texts << (list.item(row, column) == nullptr ? QString("<none>") : list.item(row, column)->text());
    return texts;
}

// Joins the two columns a user can edit, so one comparison covers both.
std::vector<std::string> Names(const CChassisTableDef& table)
{
    std::vector<std::string> names;
    for (int i = 0; i < table.GetCount(); ++i)
        names.push_back(table.GetEntry(i)->name + "/" + table.GetEntry(i)->description);
    return names;
}

// The table of the stored profile, as a fresh model reads it.
std::vector<std::string> StoredNames(FakeEditorStore& store)
{
    // A new editor is used so that nothing left in the test's own model can hide a wrong store.
    // The stored text goes through a buffer because the parser reads from one; the transfer must
    // be ended before parsing starts.
    CJR4Editor reader;
    CBufferMgr buffer;
    buffer.BeginTransfer(CBufferMgr::write);
    buffer.WriteString(store.Text("JR4HWProfile"));
    buffer.EndTransfer(0);
    reader.ParseChassisTableOnly(buffer);
    return Names(reader.ChassisTable());
}

void SelectRows(QTableWidget& list, std::initializer_list<int> rows)
{
    // Each select call below adds a row to the selection, so the old selection has to be cleared
    // first.
    list.clearSelection();
    for (int row : rows)
        list.selectionModel()->select(list.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// A stored profile and a model for the dialog to work on.
class ChassisDialog : public ::testing::Test
{
protected:
    // Stores the profile and opens the dialog without a modal loop, so a test can work on its
    // widgets directly. The profile must be stored before Create, which loads it. Each call stores
    // the profile again, undoing what an earlier dialog saved, while the model carries over.
    std::unique_ptr<CChassisTableList> Open(int viewOnly, const std::string& profile = kThreeChassis)
    {
        store.Put("JR4HWProfile", profile, "jr4");
        auto dialog = std::make_unique<CChassisTableList>(nullptr, viewOnly, model, model.ChassisTable());
        dialog->Create();
        return dialog;
    }

    // The dialogs and editors are not handed this store, yet they read and write it, so it has to
    // exist before they load anything.
    FakeEditorStore store;
    CJR4Editor model;
};

} // namespace

// The columns keep the widths given, except where a header text would be
// cut in the font the list is drawn in.
TEST_F(ChassisDialog, EveryColumnShowsItsWholeHeaderText)
{
    auto opened = Open(0);
    // The dialog is shown and its events are processed first, so that the widths are measured on a
    // list that has been laid out.
    opened->show();
    QApplication::processEvents();
    for (const char* title : {"Index", "Chassis Name", "Configured", "Description", "MXLevel"})
        EXPECT_EQ(WholeText::OfHeader(*List(*opened), title), "") << title;
    EXPECT_EQ(List(*opened)->columnWidth(3), 300) << "a column wide enough keeps its width";
}

TEST_F(ChassisDialog, OpeningLoadsTheStoredProfileIntoItsColumns)
{
    auto opened = Open(0);
    CChassisTableList& dialog = *opened;
    EXPECT_EQ(dialog.windowTitle(), "Chassis Table Info");
    QTableWidget* list = List(dialog);
    ASSERT_NE(list, nullptr);
    const QStringList titles{"Index", "Chassis Name", "Configured", "Description", "MXLevel"};
    const int widths[] = {40, 80, 80, 300, 68};
    ASSERT_EQ(list->columnCount(), 5);
    for (int column = 0; column < 5; ++column)
    {
        EXPECT_EQ(list->horizontalHeaderItem(column)->text(), titles[column]);
        // Only a lower bound is checked, because the header text may need more room depending on
        // the font.
        EXPECT_GE(list->columnWidth(column), widths[column]) << "wider only where the header needs it";
    }
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(Row(*list, 1), (QStringList{"2", "Two", "Configured", "About Two", "2"}));
    EXPECT_EQ(model.ChassisTable().GetCount(), 3);
    EXPECT_FALSE(dialog.CloseRequested());
    EXPECT_TRUE(DialogProbe(dialog).IsEnabled(CChassisTableList::kDelete));
    EXPECT_TRUE(DialogProbe(dialog).IsEnabled(CChassisTableList::kSave));
    // Only the name and the description can be edited.
    const int editable[] = {0, 1, 0, 1, 0};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ((list->item(0, column)->flags() & Qt::ItemIsEditable) != 0, editable[column] != 0) << column;
}

TEST_F(ChassisDialog, ViewOnlyEditsNothing)
{
    auto opened = Open(1);
    CChassisTableList& dialog = *opened;
    QTableWidget* list = List(dialog);
    ASSERT_EQ(list->rowCount(), 3);
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(list->item(0, column)->flags() & Qt::ItemIsEditable, 0) << column;
    EXPECT_FALSE(DialogProbe(dialog).IsEnabled(CChassisTableList::kDelete));
    EXPECT_FALSE(DialogProbe(dialog).IsEnabled(CChassisTableList::kSave));
    // Item flags stop a user's typing but not a call from code, so this changes the cell anyway.
    // The model must still hold "One" after Ok, which shows that view only also skips taking over
    // the cells.
    list->item(0, 1)->setText("Renamed");
    DialogProbe::ClickWhenShown(CChassisTableList::kOk);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(model.ChassisTable().GetEntry(0)->name, "One");
}

TEST_F(ChassisDialog, CellEditorsTakeOnlyTheAllowedCharacters)
{
    auto opened = Open(0);
    CChassisTableList& dialog = *opened;
    QTableWidget* list = List(dialog);
    // Column and longest text: 9 characters for the name, 100 for the description.
    const std::pair<int, int> limits[] = {{1, 9}, {3, 100}};
    for (const auto& [column, length] : limits)
    {
        auto* delegate = dynamic_cast<CCellEditDelegate*>(list->itemDelegateForColumn(column));
        ASSERT_NE(delegate, nullptr) << column;
        QWidget parent;
        // The editor is declared after its parent and so destroyed first; Qt then removes it from
        // the parent, and it is not deleted twice.
        std::unique_ptr<QWidget> editor(delegate->createEditor(&parent, {}, list->model()->index(0, column)));
        auto* edit = qobject_cast<QLineEdit*>(editor.get());
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->maxLength(), length);
        int position = 0;
        // At 18 characters this is longer than a name may be, yet the validator accepts it: length
        // is limited by maxLength alone, the validator looks only at characters. Comma and quote
        // are refused because they delimit the fields of a profile line.
        QString good = "Ab 9!@#$%&*():;.<>";
        QString comma = "A,b";
        QString quote = "A\"b";
        EXPECT_EQ(edit->validator()->validate(good, position), QValidator::Acceptable);
        EXPECT_EQ(edit->validator()->validate(comma, position), QValidator::Invalid);
        EXPECT_EQ(edit->validator()->validate(quote, position), QValidator::Invalid);
    }
    EXPECT_EQ(list->itemDelegateForColumn(0), nullptr);
}

TEST(CChassisTableList, TablesItCannotShowCloseTheDialogOnOpening)
{
    struct Case
    {
        std::string profile;
        std::vector<std::string> messages;
        int rows;
        int tableCount;
    };
    // Levels 0 and 17 lie just outside 1 to 16, and one such chassis empties the whole table, even
    // when the other is fine. A NONE type is treated differently: it gives one message per chassis
    // and is left out of the list, but all three entries stay in the model.
    const Case cases[] = {
        {Profile({ChassisLine(1, "One", "GEN", "1"), ChassisLine(2, "Two", "GEN", "0")}), {kMxLevelMessage}, 0, 0},
        {Profile({ChassisLine(1, "One", "GEN", "17"), ChassisLine(2, "Two", "GEN", "3")}), {kMxLevelMessage}, 0, 0},
        {Profile({ChassisLine(1, "One", "NONE", "1"), ChassisLine(2, "Two", "GEN", "2"),
                  ChassisLine(3, "Three", "NONE", "x")}),
         {kNoneMessage, kNoneMessage},
         1,
         3},
    };
    for (const Case& c : cases)
    {
        FakeEditorStore store;
        store.Put("JR4HWProfile", c.profile, "jr4");
        ScriptedMessageBoxResponder boxes;
        CJR4Editor model;
        CChassisTableList dialog(nullptr, 0, model, model.ChassisTable());
        // No click is scripted: the close request made while opening ends the call with IDCANCEL.
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << c.profile;
        EXPECT_TRUE(dialog.CloseRequested());
        EXPECT_EQ(boxes.Texts(), c.messages) << c.profile;
        EXPECT_EQ(List(dialog)->rowCount(), c.rows) << c.profile;
        EXPECT_EQ(model.ChassisTable().GetCount(), c.tableCount) << c.profile;
    }
}

TEST_F(ChassisDialog, DeleteAsksAndRemovesTheSelectedChassis)
{
    // The answers go to the three boxes in order: OK to the request for a selection, No for two
    // chassis and Yes for one.
    ScriptedMessageBoxResponder boxes({IDOK, IDNO, IDYES});
    auto opened = Open(0);
    CChassisTableList& dialog = *opened;
    QTableWidget* list = List(dialog);
    DialogProbe(dialog).Click(CChassisTableList::kDelete);
    SelectRows(*list, {0, 2});
    DialogProbe(dialog).Click(CChassisTableList::kDelete);
    EXPECT_EQ(list->rowCount(), 3);
    SelectRows(*list, {1});
    DialogProbe(dialog).Click(CChassisTableList::kDelete);
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"Please select a Chassis", "Do you want to delete these Chassis?",
                                        "Do you want to delete this Chassis?"}));
    EXPECT_EQ(boxes.Calls()[1].type, MB_YESNO);
    ASSERT_EQ(list->rowCount(), 2);
    // Chassis 3 moves up a row but keeps its index; deleting does not renumber.
    EXPECT_EQ(Row(*list, 1), (QStringList{"3", "Three", "Configured", "About Three", "16"}));

    DialogProbe(dialog).Click(CChassisTableList::kSave);
    EXPECT_EQ(StoredNames(store), (std::vector<std::string>{"One/About One", "Three/About Three"}));
    CJR4Editor stored;
    // The full profile is loaded here to see that fields without a column, such as the board mask,
    // survive the save.
    stored.LoadHardwareProfile(CVarcEditor::kReadStoredEntry, "JR4HWProfile");
    EXPECT_EQ(stored.ChassisTable().GetEntry(1)->index, 3);
    EXPECT_EQ(stored.ChassisTable().GetEntry(1)->boardMask1, "0xF");
    EXPECT_EQ(stored.ChassisTable().GetEntry(1)->mxLevel, "16");
}

TEST_F(ChassisDialog, OkTakesTheEditsAndSaveStoresThem)
{
    auto saved = Open(0);
    List(*saved)->item(0, 1)->setText("First");
    List(*saved)->item(2, 3)->setText("Top rack");
    DialogProbe(*saved).Click(CChassisTableList::kSave);
    EXPECT_EQ(store.writes, 1);
    EXPECT_EQ(StoredNames(store), (std::vector<std::string>{"First/About One", "Two/About Two", "Three/Top rack"}));

    // Opening puts the original profile back and loads it again, so the names saved above are gone
    // and "Two" is the name to expect after Cancel.
    auto cancelled = Open(0);
    List(*cancelled)->item(1, 1)->setText("Ignored");
    DialogProbe::ClickWhenShown(CChassisTableList::kCancel);
    EXPECT_EQ(cancelled->DoModal(), IDCANCEL);
    EXPECT_EQ(Names(model.ChassisTable())[1], "Two/About Two");

    auto accepted = Open(0);
    List(*accepted)->item(1, 1)->setText("Second");
    DialogProbe::ClickWhenShown(CChassisTableList::kOk);
    EXPECT_EQ(accepted->DoModal(), IDOK);
    EXPECT_EQ(Names(model.ChassisTable())[1], "Second/About Two");
    // Ok changed the model only, so the store still holds the text that the last opening put
    // there.
    EXPECT_EQ(store.Text("JR4HWProfile"), kThreeChassis);
}

TEST_F(ChassisDialog, SaveWithANoneChassisStoresNothing)
{
    ScriptedMessageBoxResponder boxes;
    auto dialog = Open(0, Profile({ChassisLine(1, "One", "GEN", "1"), ChassisLine(2, "Two", "NONE", "2")}));
    List(*dialog)->item(0, 1)->setText("Edited");
    DialogProbe(*dialog).Click(CChassisTableList::kSave);
    EXPECT_EQ(store.writes, 0);
    // The message comes once on opening and again on Save, which then writes nothing.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{kNoneMessage, kNoneMessage}));
    // The edit has reached the model even though the save was refused.
    EXPECT_EQ(model.ChassisTable().GetEntry(0)->name, "Edited");
}

TEST(CChassisTableList, ReachedThroughATypedDialogCall)
{
    FakeEditorStore store;
    store.Put("JR4HWProfile", kThreeChassis, "jr4");
    CJR4Editor model;
    // Until a runner is installed the call returns IDCANCEL and loads nothing, so the table stays
    // empty.
    EXPECT_EQ(CChassisTableDialogCall::Run(model, 1), IDCANCEL);
    EXPECT_EQ(model.ChassisTable().GetCount(), 0);

    CQtDialogService service;
    InstallModelDialogRunners(service);
    // Noted inside the callback, because the dialog can no longer be asked once the call has
    // returned.
    bool viewOnly = false;
    DialogProbe::WhenModalShown(
        [&viewOnly](DialogProbe& modal)
        {
            viewOnly = !modal.IsEnabled(CChassisTableList::kSave);
            modal.Click(CChassisTableList::kOk);
        });
    EXPECT_EQ(CChassisTableDialogCall::Run(model, 1), IDOK);
    EXPECT_TRUE(viewOnly);
    // Ok in view only mode drops cell edits, but the table loaded on opening stays in the model.
    EXPECT_EQ(Names(model.ChassisTable()),
              (std::vector<std::string>{"One/About One", "Two/About Two", "Three/About Three"}));

    // Without a stored profile the dialog shows the caller's own table.
    store.objects.clear();
    // Changed in the model alone, so seeing "Mine" afterwards proves that the table came from the
    // caller.
    model.ChassisTable().GetEntry(0)->name = "Mine";
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            List(modal.Dialog())->item(0, 3)->setText("Described");
            modal.Click(CChassisTableList::kOk);
        });
    EXPECT_EQ(CChassisTableDialogCall::Run(model, 0), IDOK);
    EXPECT_EQ(Names(model.ChassisTable()),
              (std::vector<std::string>{"Mine/Described", "Two/About Two", "Three/About Three"}));
    EXPECT_EQ(model.ChassisTable().GetEntry(2)->mxLevel, "16");
}
