// The Program menu and the programming buttons of the tool bar. The menu
// items' enable and check rules are the File commands' rule table.
#include "CMainFrame.h"

#include "CVarcApp.h"
#include "CVarcDoc.h"
#include "CVarcSettings.h"
#include "CWorkingView.h"

namespace
{

// Two ids may share one handler: 32771 and 32773 both reach OnSendAll, 32778 and 32779 both reach
// OnSendPanelsOnly. A new command needs its id and handler here to be bound and to run by id.
constexpr CommandEntry<CMainFrame> kProgramCommandEntries[] = {
    {32771, &CMainFrame::OnSendAll},         {32773, &CMainFrame::OnSendAll},
    {32779, &CMainFrame::OnSendPanelsOnly},  {32778, &CMainFrame::OnSendPanelsOnly},
    {32863, &CMainFrame::OnProgramByArea},   {32783, &CMainFrame::OnVerifyAllPanels},
    {32867, &CMainFrame::OnRestoreTieLines}, {32772, &CMainFrame::OnSetupTransferParameters},
    {32774, &CMainFrame::OnBroadcastSubnet}, {32802, &CMainFrame::OnSetupPreDefined},
    {32776, &CMainFrame::OnAutoReprogram},   {32890, &CMainFrame::OnSetupExpansion},
};

const CCommandTable<CMainFrame> kProgramCommands{kProgramCommandEntries};

} // namespace

void CMainFrame::BindProgramCommands()
{
    kProgramCommands.BindActions(*this, *this);
}

// Commands whose rule disables them now do not run, also when fired by id.
bool CMainFrame::RunProgramCommand(int id)
{
    // The rule is asked first, so a disabled command returns false before the table is searched.
    return IsEnabledByRule(id) && kProgramCommands.Execute(*this, id);
}

void CMainFrame::OnSendAll()
{
    // The argument is all that separates this request from OnSendPanelsOnly, which passes 1.
    // Without an application the command does nothing.
    if (CVarcApp* app = CVarcApp::Instance())
        app->RequestProgramAll(0);
}

void CMainFrame::OnSendPanelsOnly()
{
    if (CVarcApp* app = CVarcApp::Instance())
        app->RequestProgramAll(1);
}

void CMainFrame::OnProgramByArea()
{
    if (CVarcApp* app = CVarcApp::Instance())
        app->OnProgramPanelsByArea();
}

void CMainFrame::OnVerifyAllPanels()
{
    if (document_ != nullptr)
        document_->VerifyAllPanels();
}

void CMainFrame::OnRestoreTieLines()
{
    // The reference changes the setting in place: 0 becomes 1, and a nonzero value becomes 0.
    // Without a document the change is made in memory but not saved from here.
    int& restore = TheSettings().restoreTieLines;
    restore = restore != 0 ? 0 : 1;
    if (document_ != nullptr)
        document_->SaveSettings();
    // Refreshed last, so that the actions are worked out from the new flag.
    UpdateFileActions();
}

void CMainFrame::OnSetupTransferParameters()
{
    if (document_ != nullptr)
        document_->SetupTransferParameters(1);
}

void CMainFrame::OnBroadcastSubnet()
{
    if (CVarcApp* app = CVarcApp::Instance())
        app->OnBroadcastSubnet();
}

void CMainFrame::OnSetupPreDefined()
{
    if (CVarcApp* app = CVarcApp::Instance())
        app->OnSetupPreDefined();
}

void CMainFrame::OnAutoReprogram()
{
    if (CVarcApp* app = CVarcApp::Instance())
        app->SetupAutoReprogram();
}

void CMainFrame::OnSetupExpansion()
{
    // The editor pointer is dereferenced, so the working view must already have its JR4 editor.
    if (CVarcApp* app = CVarcApp::Instance())
        app->OnSetupExpansion(*WorkingView().GetJR4Editor());
}
