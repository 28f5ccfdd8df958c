/*
 * Finds the help's first page under the program folder and shows it through an exchangeable
 * opener. A missing page is told before the opener is tried, so the user learns which of the two
 * steps failed.
 */
#include "HelpPages.h"

#include "Format.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "ProgramFolder.h"
#include "Win1252.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

std::string HelpPages::FirstPage()
{
    return ResolvePath(ProgramFolder::Path() + "/" + kFirstPage);
}

void HelpPages::Open(const Opener& opener)
{
    const std::string path = FirstPage();
    // Only the message needs the Windows-1252 copy; the file check and the opener keep the
    // original path.
    const std::string shown = ToWin1252(QString::fromStdString(path));
    if (!QFileInfo::exists(QString::fromStdString(path)))
        ShowMessageBox(Format("No help is installed: %s was not found.", shown.c_str()), MB_OK | MB_ICONINFORMATION);
    else if (!opener(path))
        ShowMessageBox(Format("The help %s could not be opened: no program to show it was found.", shown.c_str()),
                       MB_OK | MB_ICONEXCLAMATION);
}

bool HelpPages::OpenInBrowser(const std::string& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}
