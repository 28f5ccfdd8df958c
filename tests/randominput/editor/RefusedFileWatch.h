#pragma once

#include "FolderSnapshots.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <string>

// A file dialog given a file that no command reads, while the document
// holds no unsaved work: from the pick until the command that asked for it
// has returned to the window below the dialog, the document and its store
// stay as they were and it is not marked changed. (With unsaved work, a
// command may first ask "Save changes?", whose Yes saves.)
class RefusedFileWatch
{
public:
    // The pick of a file to be refused (`what` names it), while the file
    // dialog is the window that takes input; a pick already watched in the
    // same dialog keeps what was there before it.
    void Picked(const std::string& what);
    // Any other answer to a file dialog: what the command does then is the
    // user's doing.
    void Forget();
    // What the refused file changed, once the command that asked has
    // returned; empty before that and when nothing changed.
    std::string Changed();

private:
    struct Pick
    {
        std::string what;
        // The modal window the command runs in, null for the main window.
        QPointer<QWidget> below;
        std::string document;
        FolderSnapshots::Files store;
    };
    std::optional<Pick> pick_;
};
