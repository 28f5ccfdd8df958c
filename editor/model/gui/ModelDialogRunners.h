#pragma once

class CQtDialogService;

// Installs the runners of the dialogs that the system model asks for from
// non-GUI code: ChassisTableArgs, CustomStatusArgs.
void InstallModelDialogRunners(CQtDialogService& service);
