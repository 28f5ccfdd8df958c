/*
 * Checks a table that ties command ids to an owner's handlers and to the rules that say when they
 * may run. SampleDocument stands for such an owner and counts its calls, so that a test can see
 * which handler ran. One test calls the table directly by id; the others go through Qt actions,
 * which the table finds by object name, connects in BindActions and enables or disables in
 * UpdateActions.
 */
#include "CCommandTable.h"
#include "DialogControlFactory.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace
{

// An owner with private handlers and rules, its table defined apart from
// the class as a frame, a view or the document state theirs.
class SampleDocument
{
public:
    static constexpr int kSave = 57603;
    static constexpr int kRefresh = 32771;
    static constexpr int kUnknown = 32999;
    static const CCommandTable<SampleDocument> kCommands;

    bool modified = false;
    int saves = 0;
    int refreshes = 0;

private:
    void OnSave()
    {
        ++saves;
        modified = false;
    }
    bool CanSave() const { return modified; }
    void OnRefresh() { ++refreshes; }

    // A static member, so that its initialiser may take the addresses of the private handlers.
    static const CommandEntry<SampleDocument> kEntries[];
};

// An entry without a rule, like the one for refresh, is always enabled.
constexpr CommandEntry<SampleDocument> SampleDocument::kEntries[] = {
    {kSave, &SampleDocument::OnSave, &SampleDocument::CanSave},
    {kRefresh, &SampleDocument::OnRefresh},
};
constexpr CCommandTable<SampleDocument> SampleDocument::kCommands{kEntries};

// Evaluated by the compiler, so the table and its lookup have to stay usable in constant
// expressions.
static_assert(SampleDocument::kCommands.Find(SampleDocument::kRefresh) != nullptr);
static_assert(SampleDocument::kCommands.Find(SampleDocument::kUnknown) == nullptr);

QAction* NamedAction(QWidget& parent, int id)
{
    auto* action = new QAction(QStringLiteral("Command %1").arg(id), &parent);
    // The name carries the command's id; without it the table could not match the action.
    action->setObjectName(DialogControlFactory::ControlName(id));
    return action;
}

} // namespace

TEST(CommandTable, RunsACommandByIdOnlyWhileItsRuleAllowsIt)
{
    struct Case
    {
        int id;
        bool modified;
        bool ran;
        int saves;
        int refreshes;
    };
    const Case cases[] = {
        {SampleDocument::kRefresh, false, true, 0, 1},
        {SampleDocument::kSave, false, false, 0, 0},
        {SampleDocument::kSave, true, true, 1, 0},
        {SampleDocument::kUnknown, true, false, 0, 0},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.id);
        SampleDocument document;
        document.modified = test.modified;

        // Asked before Execute, because a save clears modified: in the third case the rule would
        // already say no afterwards.
        EXPECT_EQ(SampleDocument::kCommands.IsEnabled(document, test.id), test.ran);
        EXPECT_EQ(SampleDocument::kCommands.Execute(document, test.id), test.ran);
        EXPECT_EQ(document.saves, test.saves);
        EXPECT_EQ(document.refreshes, test.refreshes);
    }
}

TEST(CommandTable, ActionsNamedAfterCommandsRunThemAndFollowTheirRules)
{
    SampleDocument document;
    QMainWindow frame;
    QMenu* fileMenu = frame.menuBar()->addMenu(QStringLiteral("&File"));
    QToolBar* toolBar = frame.addToolBar(QStringLiteral("Standard"));
    QAction* menuSave = NamedAction(frame, SampleDocument::kSave);
    // A second action for the same id, as a menu and a toolbar share a command; both must follow
    // the rule.
    QAction* toolSave = NamedAction(frame, SampleDocument::kSave);
    QAction* refresh = NamedAction(frame, SampleDocument::kRefresh);
    QAction* foreign = NamedAction(frame, SampleDocument::kUnknown);
    fileMenu->addAction(menuSave);
    fileMenu->addAction(refresh);
    toolBar->addAction(toolSave);
    toolBar->addAction(foreign);
    frame.show();
    SampleDocument::kCommands.BindActions(frame, document);

    SampleDocument::kCommands.UpdateActions(frame, document);
    EXPECT_FALSE(menuSave->isEnabled());
    EXPECT_FALSE(toolSave->isEnabled());
    EXPECT_TRUE(refresh->isEnabled());
    // An action whose id the table lacks is left as it was, not disabled.
    EXPECT_TRUE(foreign->isEnabled());

    refresh->trigger();
    document.modified = true;
    // The changed flag reaches the actions only through this call.
    SampleDocument::kCommands.UpdateActions(frame, document);
    ASSERT_TRUE(toolSave->isEnabled());
    // Goes through the toolbar's own button, which ignores a click while its action is disabled.
    qobject_cast<QToolButton*>(toolBar->widgetForAction(toolSave))->click();
    foreign->trigger();

    EXPECT_EQ(document.refreshes, 1);
    EXPECT_EQ(document.saves, 1);
}

// An action not updated since its rule turned false runs nothing.
TEST(CommandTable, AStaleEnabledActionDoesNotRunADisabledCommand)
{
    SampleDocument document;
    QWidget frame;
    QAction* save = NamedAction(frame, SampleDocument::kSave);
    SampleDocument::kCommands.BindActions(frame, document);

    save->trigger();

    // Still enabled, so Qt did deliver the trigger; it was the rule, asked again at that moment,
    // that kept the save from running.
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(document.saves, 0);
}
