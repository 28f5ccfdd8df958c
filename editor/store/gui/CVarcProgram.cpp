#include "CVarcProgram.h"

#include "CNetworkPanelLocator.h"
#include "CQtDialogService.h"
#include "DSMgr.h"
#include "DefinitionDialogRunners.h"
#include "FrameworkDialogRunners.h"
#include "IPanelLocator.h"
#include "KorDialogRunners.h"
#include "KorEditorRegistry.h"
#include "ModelDialogRunners.h"
#include "ProgrammingDialogRunners.h"
#include "StoreDialogRunners.h"
#include "UiDialogRunners.h"
#include "ZebDialogRunners.h"
#include "ZebEditorRegistry.h"

CVarcProgram::CVarcProgram(QStringList arguments)
    : panelLocator_(CNetworkPanelLocator::ForApplication(app_)), shell_(std::move(arguments))
{
    // Registration is by class name: a second program in the same process
    // finds its editors registered already.
    RegisterKorEditors();
    ZebEditorRegistry::RegisterAll();
    SetPanelLocator(panelLocator_.get());
    DSMgr::SetDescriptionUpdate([this](const std::string& name, int flag, int reason)
                                { app_.UpdateDeviceDescription(name, flag, reason); });
}

// The worker threads end before the document goes: a run one of them has
// under way (Program All over the installation) works on the document until
// its thread ends.
CVarcProgram::~CVarcProgram()
{
    if (started_)
        app_.ExitInstance();
    shell_.DestroyDocument();
    SetPanelLocator(nullptr);
    DSMgr::SetDescriptionUpdate(nullptr);
}

bool CVarcProgram::Start()
{
    started_ = app_.InitInstance(shell_);
    return started_;
}

void CVarcProgram::InstallDialogRunners(CQtDialogService& service)
{
    InstallStoreDialogRunners(service);
    InstallModelDialogRunners(service);
    InstallUiDialogRunners(service);
    InstallFrameworkDialogRunners(service);
    InstallDefinitionDialogRunners(service);
    InstallKorDialogRunners(service);
    InstallZebDialogRunners(service);
    InstallProgrammingDialogRunners(service);
}
