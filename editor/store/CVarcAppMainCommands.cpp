/*
 * Runs the dialogs for the broadcast address and the controller configuration, storing the chosen
 * address in the open document.
 */
#include "BroadcastSubnetArgs.h"
#include "CBroadcastCandidates.h"
#include "CVarcApp.h"
#include "CVarcDoc.h"
#include "ConfigFENArgs.h"
#include "DialogService.h"
#include "MessageBox.h"

void CVarcApp::OnBroadcastSubnet()
{
    ChooseBroadcastSubnet(GetLocalAddresses());
}

void CVarcApp::ChooseBroadcastSubnet(const std::vector<std::string>& localAddresses)
{
    CVarcDoc* document = GetDocument();
    BroadcastSubnetArgs args;
    args.candidates = CBroadcastCandidates::Build(localAddresses);
    // Without a document the dialog still runs, with an empty address, but its result is dropped.
    args.address = document != nullptr
                       ? CBroadcastCandidates::Current(document->addresses.broadcastAddress, args.candidates)
                       : std::string();
    if (RunDialog(args) != IDOK || document == nullptr)
        return;
    // The default is kept too, because the document falls back to it when its own address is
    // empty.
    document->defaultBroadcastAddress = args.address;
    document->addresses.broadcastAddress = args.address;
    document->SaveSettings();
}

void CVarcApp::OnMasterControlConfig()
{
    std::string controller = CVarcEditor().FindControllerName();
    // For a name of blanks alone the search gives npos, so erase removes the whole text and the
    // check below catches it.
    controller.erase(0, controller.find_first_not_of(' '));
    if (controller.empty())
    {
        ShowMessageBox("There is not an JR-4 defined", MB_OK);
        return;
    }
    ConfigFENArgs args;
    RunDialog(args);
}
