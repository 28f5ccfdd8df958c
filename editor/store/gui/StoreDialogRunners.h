#pragma once

class CQtDialogService;

// Installs the runners of the dialogs that the data store asks for from
// non-GUI code: DSObjectDeleteConfirmArgs and DSOverwriteWarnArgs.
void InstallStoreDialogRunners(CQtDialogService& service);
