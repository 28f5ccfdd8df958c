#pragma once

#include <functional>
#include <string>

class QLineEdit;
class QWidget;

// The folder choice the settings dialogs share: a folder is only ever
// chosen in a browser, never typed.
class SettingsFolderBrowser
{
public:
    // Asks for a folder, starting at the given one (empty: no selection);
    // empty when the user cancelled.
    using Browser = std::function<std::string(QWidget& parent, const std::string& start)>;

    // The shell's folder chooser with the title.
    static Browser ShellChooser(const char* title);
    // A set folder that does not exist yet is made (one level) and the
    // browser then starts without a selection; failing to make it changes
    // nothing. True when a folder was chosen; it is then in folder.
    static bool Choose(QWidget& parent, const Browser& browser, std::string& folder);
    // Shows the folder in the field where it lies on this PC (<root>/c/qvl
    // for "c:\qvl"), whatever form the settings keep: the end of the path
    // in sight, as it names the folder, and the whole path as the field's
    // tool tip.
    static void Show(QLineEdit& field, const std::string& folder);
};
