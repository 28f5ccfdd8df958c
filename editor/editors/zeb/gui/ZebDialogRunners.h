#pragma once

class CQtDialogService;

// The dialogs the ZEB panel editors open from their core code.
void InstallZebDialogRunners(CQtDialogService& service);
