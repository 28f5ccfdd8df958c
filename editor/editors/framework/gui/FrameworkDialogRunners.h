#pragma once

class CQtDialogService;

// The dialogs of the editor framework that non-GUI code opens.
void InstallFrameworkDialogRunners(CQtDialogService& service);
