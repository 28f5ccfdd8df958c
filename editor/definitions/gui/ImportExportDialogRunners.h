#pragma once

class CQtDialogService;

// Installs the runners of the dialogs the document's imports and exports
// ask for: FileOpenArgs, FileSaveArgs, ExcludesDatatekArgs and
// ExportSettingsArgs.
void InstallImportExportDialogRunners(CQtDialogService& service);
