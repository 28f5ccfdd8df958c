#include "CVarcApp.h"

#include "CConfNameFormatter.h"
#include "CNfsServerSettings.h"
#include "CProcessEnumerator.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "MessageBox.h"
#include "PathMapping.h"

#include <filesystem>

namespace
{

constexpr const char* kOtherNfsServer = "Nfs_serv.EXE";
constexpr const char* kDefaultMountDirectory = "c:\\qvl";
constexpr auto kNfsStartWait = std::chrono::milliseconds(1000);

} // namespace

bool CVarcApp::IsOtherNfsServerRunning()
{
    return CProcessEnumerator::FindProcess(kOtherNfsServer);
}

bool CVarcApp::StartNfsServer()
{
    if (TheAppData().nfsServerReady)
        return true;
    if (IsOtherNfsServerRunning())
        return false;
    const std::string problem =
        nfsServer_.Serve(TransferFolder(), CNfsServerSettings::FromEnvironment(), kNfsStartWait);
    if (!problem.empty() && !nfsProblemTold_.exchange(true))
        ShowMessageBox(problem, MB_OK | MB_ICONWARNING);
    TheAppData().nfsServerReady = problem.empty();
    return problem.empty();
}

// The controller mounts the request's mount path, so the folder is exported
// under the path part of the document's mount path.
CNfsServer::Folder CVarcApp::TransferFolder() const
{
    const CVarcDoc* document = GetDocument();
    const std::string directory = document != nullptr ? document->mountDirectory : kDefaultMountDirectory;
    std::string exportPath = CConfNameFormatter().ToSlashPath(directory);
    if (document != nullptr)
    {
        const size_t colon = document->mountPath.find(':');
        if (colon != std::string::npos && colon + 1 < document->mountPath.size())
            exportPath = document->mountPath.substr(colon + 1);
    }
    return {std::filesystem::absolute(MapPath(directory)).lexically_normal().string(), exportPath};
}
