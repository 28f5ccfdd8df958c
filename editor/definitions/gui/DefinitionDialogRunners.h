#pragma once

class CQtDialogService;

// Installs the runners of the definition dialogs that non-GUI code asks
// for: ConfirmDeviceDeleteArgs, AssignGroupNameArgs, CopyObjPromptArgs and
// AddMultipleFuncArgs.
void InstallDefinitionDialogRunners(CQtDialogService& service);
