#include "BroadcastSubnetArgs.h"
#include "CVarcApp.h"
#include "CVarcDoc.h"
#include "CVarcSettings.h"
#include "DialogService.h"
#include "MessageBox.h"

namespace
{

constexpr const char* kAllOnes = "255.255.255.255";
// Room in the dialog's list for sub-nets before all ones.
constexpr size_t kMostSubnets = 23;

} // namespace

std::vector<std::string> CVarcApp::BroadcastChoices(const std::vector<std::string>& localAddresses)
{
    std::vector<std::string> choices;
    for (const std::string& address : localAddresses)
    {
        if (address.empty())
            break;
        if (choices.size() == kMostSubnets)
            return choices;
        choices.push_back(address.substr(0, address.rfind('.')) + ".255");
    }
    choices.push_back(kAllOnes);
    return choices;
}

void CVarcApp::SetupBroadcastSubnet()
{
    CVarcDoc* document = GetDocument();
    if (document == nullptr)
        return;
    BroadcastSubnetArgs args;
    args.candidates = BroadcastChoices(GetLocalAddresses());
    args.address =
        document->addresses.broadcastAddress.empty() ? args.candidates.front() : document->addresses.broadcastAddress;
    args.candidates.emplace_back();
    if (RunDialog(args) != IDOK)
        return;
    document->addresses.broadcastAddress = args.address;
    document->SaveSettings();
}

std::vector<PreConfiguredController> CVarcApp::PreDefinedRows()
{
    std::vector<PreConfiguredController> rows;
    for (const PreConfiguredController& entry : TheSettings().preConfiguredControllers)
        rows.push_back(entry.name.empty() ? PreConfiguredController{} : entry);
    return rows;
}

void CVarcApp::ApplyPreDefinedRows(const std::vector<PreConfiguredController>& rows)
{
    auto& table = TheSettings().preConfiguredControllers;
    for (PreConfiguredController& entry : table)
        entry.name.clear();
    size_t next = 0;
    for (const PreConfiguredController& row : rows)
        if (!row.name.empty() && next < table.size())
            table[next++] = row;
    if (CVarcDoc* document = GetDocument())
        document->SaveSettings();
    connectorThread.RefreshPreDefined();
}
