#pragma once

class CQtDialogService;

// Installs the runners of the definition dialogs that non-GUI code asks
// for: ConfirmDeviceDeleteArgs.
void InstallDefinitionDialogRunners(CQtDialogService& service);
