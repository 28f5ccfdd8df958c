#pragma once

class CQtDialogService;

// Installs the runners of the programming dialogs that non-GUI code opens.
void InstallProgrammingDialogRunners(CQtDialogService& service);
