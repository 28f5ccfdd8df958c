#pragma once

class CQtDialogService;

// Installs the runners of the definition dialogs that non-GUI code asks
// for: ConfirmDeviceDeleteArgs, AssignGroupNameArgs, CopyObjPromptArgs,
// AddMultipleFuncArgs, TemplatePanelSelectArgs, JR4NameArgs and
// ExpansionDevicesArgs.
void InstallDefinitionDialogRunners(CQtDialogService& service);
