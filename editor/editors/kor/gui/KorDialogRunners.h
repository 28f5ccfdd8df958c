#pragma once

class CQtDialogService;

// The dialogs the KOR and DYM panel editors open from their core code.
void InstallKorDialogRunners(CQtDialogService& service);
