/*
 * Starts the application shell on a sample installation in a temporary folder and gives tests a
 * way to its window, view, document and stored data. SetUp must have built the shell before the
 * accessors are used, since they go through its main window or the open document. TearDown closes
 * the document while the shell still exists, then resets state that outlives the fixture.
 */
#include "DefinitionJourney.h"

#include "CGridWidget.h"
#include "CMainFrame.h"
#include "CMainWinTab.h"
#include "CSampleInstallation.h"
#include "CSrcDestEditorPage.h"
#include "CVarcAppData.h"
#include "CVarcAppShell.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "DefinitionDialogRunners.h"
#include "ModelDialogRunners.h"
#include "ProgramFolder.h"
#include "SampleInstallationFolder.h"
#include "UiDialogRunners.h"

#include <QApplication>
#include <QMouseEvent>

// The runners are installed here because the constructor runs before SetUp, where the shell
// processes its command line.
DefinitionJourney::DefinitionJourney()
{
    InstallModelDialogRunners(dialogs);
    InstallUiDialogRunners(dialogs);
    InstallDefinitionDialogRunners(dialogs);
}

DefinitionJourney::~DefinitionJourney() = default;

void DefinitionJourney::SetUp()
{
    const std::string path = MakeSampleInstallation(dir);
    ASSERT_FALSE(path.empty());
    shell = std::make_unique<CVarcAppShell>(QStringList{"VarcV4", QString::fromStdString(path)});
    ASSERT_TRUE(shell->ProcessCommandLine());
    Frame().resize(1600, 1000);
    Frame().show();
    // Startup must raise no message box. The first text is read only when the check fails, so
    // front() is not called on an empty list.
    ASSERT_TRUE(messages.Texts().empty()) << messages.Texts().front();
}

void DefinitionJourney::TearDown()
{
    // GoogleTest runs TearDown even after a fatal failure in SetUp, so the shell may not have been
    // created.
    if (shell)
    {
        Document().OnCloseDocument();
        shell.reset();
    }
    TheAppData().currentView = "mainview";
    ProgramFolder::Override("");
}

CMainFrame& DefinitionJourney::Frame() const
{
    return *dynamic_cast<CMainFrame*>(shell->MainWindow());
}

CWorkingView& DefinitionJourney::View() const
{
    return Frame().WorkingView();
}

CVarcDoc& DefinitionJourney::Document() const
{
    return *app.GetDocument();
}

void DefinitionJourney::ChooseTab(const std::string& caption)
{
    CMainWinTab& tabs = Frame().TabStrip();
    for (int index = 0; index < tabs.GetItemCount(); ++index)
        if (tabs.GetItemText(index) == caption)
        {
            tabs.SelectTab(index);
            return;
        }
    // This failure is not fatal: the test goes on with the tab it had.
    ADD_FAILURE() << "no tab " << caption;
}

CSrcDestEditorPage& DefinitionJourney::SrcDestPage() const
{
    return *dynamic_cast<CSrcDestEditorPage*>(View().PageForMode("srcdesteditor"));
}

// The events go to the viewport because cell rectangles are in its coordinates. sendEvent returns
// after delivery, so the click has been handled when this returns.
void DefinitionJourney::ClickCell(CGridWidget& widget, int row, int col)
{
    QRect cell;
    ASSERT_TRUE(widget.Grid().GetCellRect(row, col, cell));
    const QPointF at = cell.center();
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget.viewport(), &press);
    // The held buttons describe the state after the event, hence NoButton on release.
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget.viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget.viewport(), &release);
}

std::string DefinitionJourney::StoredController() const
{
    std::string text;
    Document().dataStore.ReadDeviceData(CSampleInstallation::kController, text);
    return text;
}
