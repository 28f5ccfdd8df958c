/*
 * Runs the folder choice of the settings dialogs, from the stored folder through a replaceable
 * browser to the read-only style display in a field. ResolvePath maps stored paths before the disk
 * is touched, and texts cross to Qt through the Win1252 helpers.
 */
#include "SettingsFolderBrowser.h"

#include "FolderPath.h"
#include "PathMapping.h"
#include "Win1252.h"

#include <QFileDialog>
#include <QLineEdit>

#include <filesystem>

SettingsFolderBrowser::Browser SettingsFolderBrowser::ShellChooser(const char* title)
{
    // The lambda keeps the bare pointer, so the title must outlive the returned Browser.
    return [title](QWidget& parent, const std::string& start)
    {
        const QString startFolder = start.empty() ? QString() : FromWin1252(ResolvePath(start));
        return ToWin1252(QFileDialog::getExistingDirectory(&parent, title, startFolder));
    };
}

bool SettingsFolderBrowser::Choose(QWidget& parent, const Browser& browser, std::string& folder)
{
    std::string start = folder;
    if (!start.empty() && !FolderPath::Exists(start))
    {
        std::error_code ignored;
        // The error_code overload reports failure without throwing, for example when the parent
        // folder is missing.
        std::filesystem::create_directory(ResolvePath(start), ignored);
        start.clear();
    }
    const std::string chosen = browser(parent, start);
    // On cancel the caller's folder keeps its old value.
    if (chosen.empty())
        return false;
    folder = chosen;
    return true;
}

void SettingsFolderBrowser::Show(QLineEdit& field, const std::string& folder)
{
    const QString shown = FromWin1252(folder.empty() ? folder : PathOnThisComputer(folder));
    field.setText(shown);
    field.setToolTip(shown);
    field.setCursorPosition(static_cast<int>(shown.size()));
}
