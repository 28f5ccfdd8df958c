/*
 * Connects four dialog requests to the Qt dialogs that answer them. Each runner copies the
 * request's fields into a dialog over the active window, runs it modally and returns its result
 * code. The outcome goes back into the same argument record only on acceptance, so a cancelled
 * request keeps what the caller put in. The two file runners share one set-up step and one run
 * step, where text crosses between Windows-1252 strings and QString.
 */
#include "ImportExportDialogRunners.h"

#include "CExcludesDatatekFile.h"
#include "CExportSettings.h"
#include "CQtDialogService.h"
#include "ExcludesDatatekArgs.h"
#include "ExportSettingsArgs.h"
#include "FileOpenArgs.h"
#include "FileSaveArgs.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "Win1252.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace
{

// The chooser of both file records: its folder, the filters, the default
// extension and the file proposed, if any.
void PrepareChooser(QFileDialog& dialog, const std::string& folder, const std::vector<FileOpenArgs::Filter>& filters,
                    const std::string& defaultExtension, const std::string& proposed)
{
    if (!folder.empty())
        dialog.setDirectory(FromWin1252(ResolvePath(folder)));
    QStringList names;
    for (const FileOpenArgs::Filter& filter : filters)
    {
        // Qt separates the patterns inside a filter's parentheses with spaces, so "*.txt;*.csv"
        // labelled "Text" becomes "Text (*.txt *.csv)".
        QString patterns = FromWin1252(filter.pattern);
        patterns.replace(';', ' ');
        names << FromWin1252(filter.text) + " (" + patterns + ")";
    }
    dialog.setNameFilters(names);
    dialog.setDefaultSuffix(FromWin1252(defaultExtension));
    if (!proposed.empty())
        dialog.selectFile(FromWin1252(ResolvePath(proposed)));
}

int RunChooser(QFileDialog& dialog, std::string& path)
{
    // Acceptance without a selected file counts as a cancel, which also keeps front() away from an
    // empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return IDCANCEL;
    // The path goes back as Qt reports it; ResolvePath is applied only on the way in, to the
    // folder and the proposed file.
    path = ToWin1252(dialog.selectedFiles().front());
    return IDOK;
}

int RunFileOpen(FileOpenArgs& args)
{
    QFileDialog dialog(QApplication::activeWindow(), FromWin1252(args.title));
    // Restricts the choice to a single file that exists; the save runner leaves this out, since
    // its file may be new.
    dialog.setFileMode(QFileDialog::ExistingFile);
    PrepareChooser(dialog, args.folder, args.filters, args.defaultExtension, args.path);
    return RunChooser(dialog, args.path);
}

int RunFileSave(FileSaveArgs& args)
{
    QFileDialog dialog(QApplication::activeWindow(), FromWin1252(args.title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    PrepareChooser(dialog, args.folder, args.filters, args.defaultExtension, args.path);
    return RunChooser(dialog, args.path);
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
    service.Install<FileSaveArgs>(RunFileSave);
    service.Install<ExcludesDatatekArgs>(RunExcludes);
    service.Install<ExportSettingsArgs>(RunExportSettings);
}
