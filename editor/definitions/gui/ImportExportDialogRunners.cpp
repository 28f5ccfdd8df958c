#include "ImportExportDialogRunners.h"

#include "CExcludesDatatekFile.h"
#include "CExportSettings.h"
#include "CQtDialogService.h"
#include "ExcludesDatatekArgs.h"
#include "ExportSettingsArgs.h"
#include "FileOpenArgs.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "Win1252.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace
{

int RunFileOpen(FileOpenArgs& args)
{
    QStringList filters;
    for (const FileOpenArgs::Filter& filter : args.filters)
    {
        QString patterns = FromWin1252(filter.pattern);
        patterns.replace(';', ' ');
        filters << FromWin1252(filter.text) + " (" + patterns + ")";
    }
    QFileDialog dialog(QApplication::activeWindow(), FromWin1252(args.title),
                       args.folder.empty() ? QString() : FromWin1252(ResolvePath(args.folder)));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(FromWin1252(args.defaultExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return IDCANCEL;
    args.path = ToWin1252(dialog.selectedFiles().front());
    return IDOK;
}

int RunExcludes(ExcludesDatatekArgs& args)
{
    CExcludesDatatekFile dialog(QApplication::activeWindow());
    dialog.list = args.list;
    const int result = dialog.DoModal();
    if (result == IDOK)
        args.list = dialog.list;
    return result;
}

int RunExportSettings(ExportSettingsArgs& args)
{
    CExportSettings dialog(QApplication::activeWindow());
    dialog.folder = args.folder;
    dialog.events = args.events;
    const int result = dialog.DoModal();
    if (result == IDOK)
    {
        args.folder = dialog.folder;
        args.events = dialog.events;
    }
    return result;
}

} // namespace

void InstallImportExportDialogRunners(CQtDialogService& service)
{
    service.Install<FileOpenArgs>(RunFileOpen);
    service.Install<ExcludesDatatekArgs>(RunExcludes);
    service.Install<ExportSettingsArgs>(RunExportSettings);
}
