/*
 * Tests how a document template keeps a window's File menu and title in step with the documents it
 * opens. OpenDocumentFile asks the document to open a path; a success puts the path at the head of
 * the recent files, while a failure leaves the window to follow whatever the document still holds.
 * The two document classes here fix that outcome, one accepting each path and recording it, the
 * other refusing. Recent files outlive the template in QSettings, so the menu test clears them
 * before it starts and when it ends.
 */
#include "CDocument.h"
#include "CSingleDocTemplate.h"
#include "TestTempDir.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{

class OpenRecordingDocument : public CDocument
{
public:
    bool OnOpenDocument(const std::string& path) override
    {
        opened.push_back(path);
        return true;
    }
    std::vector<std::string> opened;
};

QAction* MenuItem(QMenu& menu, int id, const char* text)
{
    auto* action = new QAction(text, &menu);
    // The object name carries the command number, so 57665 becomes "id57665". The test finds the
    // recent entries again by names of this form.
    action->setObjectName(QString("id%1").arg(id));
    menu.addAction(action);
    return action;
}

// Leaves out hidden actions and separators, so the result is what a user could read in the menu,
// in order.
std::vector<std::string> EntryTexts(QMenu& menu)
{
    std::vector<std::string> texts;
    for (QAction* action : menu.actions())
        if (action->isVisible() && !action->isSeparator())
            texts.push_back(action->text().toStdString());
    return texts;
}

} // namespace

// A window whose own File menu holds the recent-file place: the entries
// take its place, the place shows greyed while there are none.
TEST(CSingleDocTemplate, RecentFilesTakeThePlaceTheWindowsMenuKeepsForThem)
{
    QStandardPaths::setTestModeEnabled(true);
    // Entries left by an earlier run would otherwise show up in the menu and break the exact
    // comparisons below.
    QSettings().clear();
    TestTempDir folder;
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu("&File");
    MenuItem(*file, CSingleDocTemplate::kFileNew, "&New");
    QAction* place = MenuItem(*file, CSingleDocTemplate::kFirstRecentFile, "Recent File");
    file->addSeparator();
    MenuItem(*file, 57665, "E&xit");
    OpenRecordingDocument document;
    CSingleDocTemplate docTemplate(document, window, "*.vrc");
    // Empty means the rule has no say, and false greys the entries. The lambda reads this variable
    // by reference, so a change counts from the next UpdateRecentFileEntries.
    std::optional<bool> rule;
    docTemplate.SetRecentFileRule([&rule] { return rule; });
    EXPECT_EQ(EntryTexts(*file), (std::vector<std::string>{"&New", "Recent File", "E&xit"}));
    EXPECT_FALSE(place->isEnabled());

    // The second b.vrc moves its entry to the front instead of adding another. After e the order
    // is e, d, c, b, with a pushed out by the limit of four; reopening b gives b, e, d, c.
    for (const char* name : {"a.vrc", "b.vrc", "c.vrc", "d.vrc", "e.vrc", "b.vrc"})
        ASSERT_TRUE(docTemplate.OpenDocumentFile(folder.File(name)));
    const std::string b = "&1 " + folder.File("b.vrc");
    EXPECT_EQ(EntryTexts(*file),
              (std::vector<std::string>{"&New", b, "&2 " + folder.File("e.vrc"), "&3 " + folder.File("d.vrc"),
                                        "&4 " + folder.File("c.vrc"), "E&xit"}));
    rule = false;
    docTemplate.UpdateRecentFileEntries();
    auto* second = window.findChild<QAction*>(QString("id%1").arg(CSingleDocTemplate::kFirstRecentFile + 1));
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->isEnabled());
    rule.reset();
    docTemplate.UpdateRecentFileEntries();
    // Looked up afresh, so the test does not rely on the update keeping the same action objects.
    second = window.findChild<QAction*>(QString("id%1").arg(CSingleDocTemplate::kFirstRecentFile + 1));
    // A disabled QAction ignores trigger, so e.vrc is recorded as the last opened path only if
    // lifting the rule enabled the entry again.
    second->trigger();
    EXPECT_EQ(document.opened.back(), folder.File("e.vrc"));
    QSettings().clear();
}

namespace
{

// Its open fails, after giving up the document it held or without.
class FailingOpenDocument : public CDocument
{
public:
    bool OnOpenDocument(const std::string&) override
    {
        // The base class starts an empty document, which drops the path and so leads to an
        // "Untitled" title although the open itself fails.
        if (givesUp)
            CDocument::OnNewDocument();
        return false;
    }
    bool givesUp = false;
};

} // namespace

// A failed open shows what the document holds after it: a document given
// up for a new one is shown, with its title; one kept stays as it shows.
TEST(CSingleDocTemplate, AFailedOpenLeavesTheWindowShowingWhatTheDocumentHolds)
{
    for (const bool givesUp : {true, false})
    {
        QMainWindow window;
        FailingOpenDocument document;
        document.SetPathName("/plant/Sample.vrc");
        document.givesUp = givesUp;
        CSingleDocTemplate docTemplate(document, window, "*.vrc");
        // Nothing has been opened through the template yet, so the title is set by hand. The case
        // that keeps its document can then show that the title was left alone.
        window.setWindowTitle(CSingleDocTemplate::WindowTitle(document));
        int shown = 0;
        docTemplate.SetDocumentShown([&shown] { ++shown; });

        EXPECT_FALSE(docTemplate.OpenDocumentFile("/plant/Other.vrc"));

        // The callback runs once when the document was replaced, and not at all when the old one
        // was kept.
        EXPECT_EQ(shown, givesUp ? 1 : 0) << givesUp;
        EXPECT_EQ(window.windowTitle().startsWith(givesUp ? "Untitled" : "Sample.vrc"), true)
            << window.windowTitle().toStdString();
    }
}
