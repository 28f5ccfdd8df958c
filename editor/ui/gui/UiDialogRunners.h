#pragma once

class CQtDialogService;

// The main window's settings dialogs, for the document and the commands
// that ask for them by their argument records.
void InstallUiDialogRunners(CQtDialogService& service);
