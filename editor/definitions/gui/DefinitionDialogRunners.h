#pragma once

class CQtDialogService;

// Installs the runners of the definition dialogs that non-GUI code asks
// for: ConfirmDeviceDeleteArgs, AssignGroupNameArgs, CopyObjPromptArgs,
// AddMultipleFuncArgs, TemplatePanelSelectArgs, JR4NameArgs,
// ExpansionDevicesArgs, GroupNamesArgs and PreDefinedArgs.
void InstallDefinitionDialogRunners(CQtDialogService& service);
