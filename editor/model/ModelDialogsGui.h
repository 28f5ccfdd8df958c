#pragma once

class CQtDialogService;

// Binds the dialogs that the system model asks through the dialog service:
// 538, the chassis table (inputs: the table's fields and "viewOnly";
// outputs: the table's fields as the dialog left them).
void RegisterModelDialogs(CQtDialogService& service);
