#pragma once

class CQtDialogService;

// Installs the runners of the definition dialogs that non-GUI code asks
// for: ConfirmDeviceDeleteArgs, AssignGroupNameArgs, CopyObjPromptArgs,
// AddMultipleFuncArgs and TemplatePanelSelectArgs.
void InstallDefinitionDialogRunners(CQtDialogService& service);
