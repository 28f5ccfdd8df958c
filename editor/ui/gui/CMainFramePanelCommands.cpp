// The Panel menu of the main window: the installation's QJ default colours,
// and the QJ panels' keyboard shortcuts, their setup and templates, passed
// on to the QJ panel dialog while a QJ panel is edited, as is the window's
// sizing.
#include "CMainFrame.h"

#include "CAttrbColorDlg.h"
#include "CQJ32PanelHotKeys.h"
#include "CVarcAppData.h"
#include "CVarcSettings.h"
#include "CWorkingView.h"
#include "CWorkingViewEditors.h"
#include "CZEBQJDlg.h"
#include "DialogControlFactory.h"
#include "PanelCommandRules.h"
#include "QJAttributeColours.h"
#include "QJHotKeyTable.h"
#include "ScreenRoom.h"

#include <QAction>
#include <QMenu>

namespace
{

constexpr int kSetupCommands[] = {PanelCommandRules::kHotKeys, PanelCommandRules::kShortcutSetup};

constexpr CommandEntry<CMainFrame> kPanelCommandEntries[] = {
    {PanelCommandRules::kDefaultColours, &CMainFrame::OnQJDefaultColours},
    {PanelCommandRules::kSaveTemplate, &CMainFrame::OnSaveQJTemplate},
    {PanelCommandRules::kLoadTemplate, &CMainFrame::OnLoadQJTemplate},
};
constexpr CCommandTable<CMainFrame> kPanelCommands(kPanelCommandEntries);

CZEBQJDlg* QJPanelDialog()
{
    return dynamic_cast<CZEBQJDlg*>(CWorkingViewEditors::Instance().QJDialog());
}

bool InQJMode()
{
    return PanelCommandRules::IsQJMode(TheAppData().currentView);
}

std::array<int, PanelCommandRules::kShortcutCount> HotKeyEnables()
{
    std::array<int, PanelCommandRules::kShortcutCount> enables{};
    std::copy(TheSettings().hotKeyEnables.begin(), TheSettings().hotKeyEnables.end(), enables.begin());
    return enables;
}

} // namespace

void CMainFrame::BindPanelCommands()
{
    for (const int id : PanelCommandRules::kShortcuts)
        for (QAction* action : findChildren<QAction*>(DialogControlFactory::ControlName(id)))
            connect(action, &QAction::triggered, this, [this, id] { OnPanelShortcut(id); });
    for (const int id : kSetupCommands)
        for (QAction* action : findChildren<QAction*>(DialogControlFactory::ControlName(id)))
            connect(action, &QAction::triggered, this, [this] { OnPanelHotKeys(); });
    kPanelCommands.BindActions(*this, *this);
    for (QMenu* menu : findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdatePanelActions(); });
    UpdatePanelActions();
}

void CMainFrame::UpdatePanelActions()
{
    const bool qjMode = InQJMode();
    const auto enables = HotKeyEnables();
    std::vector<int> ids(PanelCommandRules::kShortcuts.begin(), PanelCommandRules::kShortcuts.end());
    ids.insert(ids.end(),
               {PanelCommandRules::kDefaultColours, PanelCommandRules::kHotKeys, PanelCommandRules::kShortcutSetup,
                PanelCommandRules::kSaveTemplate, PanelCommandRules::kLoadTemplate});
    for (const int id : ids)
    {
        const PanelCommandRules::State state = PanelCommandRules::For(id, qjMode, enables);
        for (QAction* action : findChildren<QAction*>(DialogControlFactory::ControlName(id)))
        {
            action->setEnabled(state.enabled);
            if (!state.changesCheck)
                continue;
            action->setCheckable(true);
            action->setChecked(state.checked);
        }
    }
}

void CMainFrame::OnPanelShortcut(int id)
{
    if (CZEBQJDlg* dialog = QJPanelDialog(); dialog != nullptr && InQJMode())
        dialog->RunShortcutCommand(id);
}

void CMainFrame::OnPanelHotKeys()
{
    CZEBQJDlg* dialog = QJPanelDialog();
    // The QJ dialog makes its table when it first opens a panel; until then
    // the settings hold the flags.
    const bool dialogHasTable = dialog != nullptr && dialog->HotKeyTable().size() == QJHotKeyTable::kCount;
    std::vector<HotKeys> table = dialogHasTable ? dialog->HotKeyTable() : QJHotKeyTable::Build(HotKeyEnables());
    CQJ32PanelHotKeys setup(table);
    setup.DoModal();
    if (dialog != nullptr)
        dialog->SetHotKeyEnables(HotKeyEnables());
    UpdatePanelActions();
}

// The colours are stored with the whole controller model, so it holds the
// controller's stored text first.
void CMainFrame::OnQJDefaultColours()
{
    WorkingView().GetJR4Editor()->LoadController();
    QJAttributeColours colours = QJAttributeColours::WithProgramColours(WorkingView().GetJR4Editor(), nullptr);
    CAttrbColorDlg dialog(colours, this);
    dialog.DoModal();
}

void CMainFrame::OnSaveQJTemplate()
{
    if (CZEBQJDlg* dialog = QJPanelDialog(); dialog != nullptr && InQJMode())
        dialog->SaveAsTemplate();
}

void CMainFrame::OnLoadQJTemplate()
{
    if (CZEBQJDlg* dialog = QJPanelDialog(); dialog != nullptr && InQJMode())
        dialog->LoadTemplate();
}

void CMainFrame::OnSizing(int edge, QJWindowSizing::Edges& tracking)
{
    if (CZEBQJDlg* dialog = QJPanelDialog(); dialog != nullptr && InQJMode())
        dialog->OnSizingForward(edge, tracking);
}

// The platform's windows have no sizing message: the smallest rectangle the
// rule lets through becomes the window's minimum size, as far as the screen
// holds it with the window's frame; the working view scrolls what a smaller
// window cannot show.
void CMainFrame::UpdateSizingLimit()
{
    QJWindowSizing::Edges smallest{0, 0, 0, 0};
    OnSizing(QJWindowSizing::kBottomRight, smallest);
    const QSize limit(smallest.right - smallest.left, smallest.bottom - smallest.top);
    setMinimumSize(limit.boundedTo(ScreenRoom::Of(*this)));
}
