#pragma once

class CQtDialogService;

// Installs the runners of the definition dialogs that non-GUI code asks
// for: ConfirmDeviceDeleteArgs, AssignGroupNameArgs, CopyObjPromptArgs,
// AddMultipleFuncArgs, TemplatePanelSelectArgs and JR4NameArgs.
void InstallDefinitionDialogRunners(CQtDialogService& service);
