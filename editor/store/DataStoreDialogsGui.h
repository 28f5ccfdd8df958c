#pragma once

class CQtDialogService;

// Binds the dialogs that the data store asks through the dialog service:
// 327 (input "prompt"), 330 and 508; each answers with its result code.
void RegisterDataStoreDialogs(CQtDialogService& service);
