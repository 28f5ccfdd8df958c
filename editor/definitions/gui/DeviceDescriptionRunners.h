#pragma once

class CQtDialogService;

// The device description dialogs that the overview's device menu and the
// devices-information panel open: the read-only target description and
// the editor of one device's description entry.
void InstallDeviceDescriptionRunners(CQtDialogService& service);
