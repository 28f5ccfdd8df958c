/*
 * Drives the editors for source bin, destination bin and category names, which work on a list of
 * rows and pass it to the model when OK closes them. Modal tests register a callback before
 * DoModal, because that call returns only once the callback has closed the dialog; the others call
 * Create and invoke the handlers directly. The tests follow a name from the edit field through Add
 * to a row, and from there to a model record with its ids, and check that refused or cancelled
 * edits do not get that far.
 */
#include "CBinDestNameEditor.h"
#include "CBinSrcNameEditor.h"
#include "CCategoryNameDlg.h"
#include "CJR4Editor.h"
#include "DialogProbe.h"
#include "ScriptedMessageBoxResponder.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// The reference points at the dialog's own table, so it holds only while the dialog lives, and the
// id has to name a QTableWidget.
QTableWidget& List(CDialog& dialog, int id)
{
    return *DialogProbe(dialog).Find<QTableWidget>(id);
}

// Each call replaces the field's text, so a name left there by a refused Add does not run into the
// next one.
void Add(DialogProbe& modal, int editId, int addId, const std::string& name)
{
    modal.Edit(editId, name);
    modal.Click(addId);
}

} // namespace

TEST(BinNameEditors, FirstBinsTakeTheFirstIdOfTheirRange)
{
    CJR4Editor model;
    CBinSrcNameEditor sources(model);
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            Add(modal, CBinSrcNameEditor::kName, CBinSrcNameEditor::kAdd, "NEWS");
            modal.Click(IDOK);
        });
    ASSERT_EQ(sources.DoModal(), IDOK);
    EXPECT_TRUE(sources.Changed());
    // Both editors share one model, yet the destination bin gets 501 and not 302: the two id
    // ranges are counted apart.
    CBinDestNameEditor destinations(model);
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            Add(modal, CBinDestNameEditor::kName, CBinDestNameEditor::kAdd, "WALL  ");
            modal.Click(IDOK);
        });
    ASSERT_EQ(destinations.DoModal(), IDOK);
    ASSERT_EQ(model.SourceBins().Count(), 1);
    EXPECT_EQ(model.SourceBins().Records()[0].binId, 301);
    EXPECT_EQ(model.SourceBins().Records()[0].number, 0);
    ASSERT_EQ(model.DestBins().Count(), 1);
    EXPECT_EQ(model.DestBins().Records()[0].binId, 501);
    EXPECT_EQ(model.DestBins().Records()[0].name, "WALL") << "stored without trailing blanks";
}

TEST(BinNameEditors, ADeletedIdIsNotGivenOutAgainAndOkDropsItsMembers)
{
    ScriptedMessageBoxResponder boxes{IDYES};
    CJR4Editor model;
    BinSrcName news{-1, "NEWS", 301};
    model.AddSourceBin(news);
    model.SourceBinMembers().AppendRecord(301, {4, 5});
    CBinSrcNameEditor editor(model);
    DialogProbe::WhenModalShown(
        [&editor](DialogProbe& modal)
        {
            // Delete acts on the selected row, so one is picked first; with none selected the
            // editor only shows a message, as the next test checks.
            List(editor, CBinSrcNameEditor::kList).selectRow(0);
            modal.Click(CBinSrcNameEditor::kDelete);
            Add(modal, CBinSrcNameEditor::kName, CBinSrcNameEditor::kAdd, "SPORT");
            modal.Click(IDOK);
        });
    ASSERT_EQ(editor.DoModal(), IDOK);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Do you want to delete this Bin name: NEWS?"});
    ASSERT_EQ(model.SourceBins().Count(), 1);
    // SPORT gets 302 although 301 was freed in the same session. Member records are found by id,
    // so a reused 301 could tie SPORT to the members 4 and 5 stored for NEWS.
    EXPECT_EQ(model.SourceBins().Records()[0].binId, 302);
    EXPECT_TRUE(model.SourceBinMembers().Records().empty());
}

TEST(BinNameEditors, RefusalsAndCancel)
{
    // No answers are scripted here; the responder still records the message texts in order.
    ScriptedMessageBoxResponder boxes;
    CJR4Editor model;
    BinSrcName news{-1, "NEWS", 301};
    model.AddSourceBin(news);
    model.SourceBinMembers().AppendRecord(301, {4});
    CBinSrcNameEditor editor(model);
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            // Two blanks count as a blank name, and NEWS clashes with the row loaded from the
            // model.
            Add(modal, CBinSrcNameEditor::kName, CBinSrcNameEditor::kAdd, "  ");
            Add(modal, CBinSrcNameEditor::kName, CBinSrcNameEditor::kAdd, "NEWS");
            modal.Click(CBinSrcNameEditor::kDelete);
            // MORE passes the checks that stopped the names before it, but Cancel throws it away:
            // the model still counts one bin.
            Add(modal, CBinSrcNameEditor::kName, CBinSrcNameEditor::kAdd, "MORE");
            modal.Click(IDCANCEL);
        });
    EXPECT_EQ(editor.DoModal(), IDCANCEL);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"A Bin name can't be blank", "Bin Name is duplicate in the list",
                                                       "Select Bin name to delete first"}));
    EXPECT_EQ(model.SourceBins().Count(), 1);
    EXPECT_NE(model.SourceBinMembers().Find(301), nullptr);
}

// The controller text's reader splits a line at every comma, and a QJ
// panel's configuration text ends a bin or category name at any double
// quote: such names are refused at Add, naming the character, with the name
// left in the field.
TEST(BinNameEditors, NamesTheControllerTextCouldNotGiveBackAreRefused)
{
    // A null message marks a name that must be accepted: semicolons and square brackets are
    // allowed.
    const struct
    {
        bool category;
        const char* typed;
        const char* message;
    } cases[] = {
        {false, "NE,WS", "The bin name cannot contain a comma (,)."},
        {false, "\"NEWS", "The bin name cannot contain a double quote (\")."},
        {false, "NE\"WS", "The bin name cannot contain a double quote (\")."},
        {false, "NE;[WS]", nullptr},
        {true, "SP,ORT", "The category name cannot contain a comma (,)."},
        {true, "SPORT\"", "The category name cannot contain a double quote (\")."},
        {true, "SP\"ORT", "The category name cannot contain a double quote (\")."},
    };
    for (const auto& c : cases)
    {
        // Fresh objects for each case keep recorded messages and rows from adding up across cases.
        ScriptedMessageBoxResponder boxes;
        CJR4Editor model;
        std::unique_ptr<CNameListEditor> editor;
        if (c.category)
            editor = std::make_unique<CCategoryNameDlg>(model);
        else
            editor = std::make_unique<CBinSrcNameEditor>(model);
        const int nameId = c.category ? CCategoryNameDlg::kName : CBinSrcNameEditor::kName;
        editor->Create();
        DialogProbe probe(*editor);
        probe.Edit(nameId, c.typed);
        editor->OnAdd();
        const std::vector<CNameListEditor::Row> rows = editor->Rows();
        if (c.message == nullptr)
        {
            EXPECT_TRUE(boxes.Texts().empty()) << c.typed;
            ASSERT_EQ(rows.size(), 1u) << c.typed;
            EXPECT_EQ(rows[0].name, c.typed);
            continue;
        }
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(rows.empty()) << c.typed;
        EXPECT_EQ(probe.Text(nameId), c.typed);
    }
}

TEST(BinNameEditors, SortingStopsAfterAnAdd)
{
    CJR4Editor model;
    // The id order is the reverse of the name order, so the two clicks on the id column give
    // different first rows: BETA with 301, then ALPHA with 303.
    for (const auto& [name, id] : {std::pair{"ALPHA", 303}, std::pair{"BETA", 301}})
    {
        BinSrcName bin{-1, name, id};
        model.AddSourceBin(bin);
    }
    CBinSrcNameEditor editor(model);
    editor.Create();
    QTableWidget& list = List(editor, CBinSrcNameEditor::kList);
    editor.OnColumnClick(2);
    EXPECT_EQ(list.item(0, 1)->text(), "BETA") << "ids ascending";
    editor.OnColumnClick(2);
    EXPECT_EQ(list.item(0, 1)->text(), "ALPHA") << "then descending";
    DialogProbe(editor).Edit(CBinSrcNameEditor::kName, "GAMMA");
    editor.OnAdd();
    editor.OnColumnClick(1);
    EXPECT_EQ(list.item(2, 1)->text(), "GAMMA") << "no sort after an add";
}

// The header's bold italic font is wider on some machines than the column
// widths planned for it: every title still shows whole once the dialog is
// shown.
TEST(NameListEditors, EveryColumnTitleShowsWhole)
{
    CJR4Editor model;
    std::unique_ptr<CNameListEditor> editors[] = {std::make_unique<CBinSrcNameEditor>(model),
                                                  std::make_unique<CBinDestNameEditor>(model),
                                                  std::make_unique<CCategoryNameDlg>(model)};
    for (const std::unique_ptr<CNameListEditor>& editor : editors)
    {
        editor->Create();
        editor->show();
        // Handling the pending events lets the header settle before its sections are measured.
        QApplication::processEvents();
        const QHeaderView& header = *editor->findChild<QTableWidget*>()->horizontalHeader();
        // The style pads a title on both sides, so the needed width is the text in the header's
        // own font plus two margins.
        const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        for (int column = 0; column < header.count(); ++column)
        {
            const QString title = header.model()->headerData(column, Qt::Horizontal).toString();
            EXPECT_GE(header.sectionSize(column), header.fontMetrics().horizontalAdvance(title) + margins)
                << editor->windowTitle().toStdString() << ": " << title.toStdString();
        }
    }
}

TEST(CCategoryNameDlg, CategoriesTakeTwoIdsAndOkDropsBothSides)
{
    ScriptedMessageBoxResponder boxes{IDYES};
    CJR4Editor model;
    // OLD sits at 120 and 121, above the start of the range, so the new categories can take 100 to
    // 103 without meeting it.
    CategoryName old{-1, "OLD", 120, 121};
    model.AddCategory(old);
    model.SourceCategoryMembers().AppendRecord(120, {1});
    model.DestCategoryMembers().AppendRecord(121, {2});
    CCategoryNameDlg dialog(model);
    DialogProbe::WhenModalShown(
        [&dialog](DialogProbe& modal)
        {
            EXPECT_EQ(modal.Dialog().windowTitle(), "Edit Category Names");
            Add(modal, CCategoryNameDlg::kName, CCategoryNameDlg::kAdd, "MAIN");
            Add(modal, CCategoryNameDlg::kName, CCategoryNameDlg::kAdd, "SPARE");
            // Added names go below the existing ones, so row 0 is still OLD.
            List(dialog, CCategoryNameDlg::kList).selectRow(0);
            modal.Click(CCategoryNameDlg::kDelete);
            modal.Click(IDOK);
        });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Do you want to delete this Catagory name: OLD?"});
    ASSERT_EQ(model.Categories().Count(), 2);
    // Each category uses two consecutive ids, source then destination: MAIN gets 100 and 101,
    // SPARE 102 and 103.
    EXPECT_EQ(model.Categories().Records()[0].sourceId, 100);
    EXPECT_EQ(model.Categories().Records()[0].destinationId, 101);
    EXPECT_EQ(model.Categories().Records()[1].sourceId, 102);
    EXPECT_EQ(model.Categories().Records()[1].destinationId, 103);
    // Deleting OLD must remove record 120 on the source side and record 121 on the destination
    // side.
    EXPECT_TRUE(model.SourceCategoryMembers().Records().empty());
    EXPECT_TRUE(model.DestCategoryMembers().Records().empty());
}
