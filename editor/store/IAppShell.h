#pragma once

#include <string>

// The windowed part of the editor's start-up, which the application object
// runs in its order: the single-instance hand-over, the document and main
// window with the command line, and showing the main window.
class IAppShell
{
public:
    virtual ~IAppShell() = default;
    // True when another instance runs; it has been asked to come to the front.
    virtual bool HandOverToRunningInstance() = 0;
    // Makes the document and the main window and opens the command line's
    // document (or a new one); false ends the start.
    virtual bool ProcessCommandLine() = 0;
    virtual void ShowMainWindow() = 0;
    // The system asked the editor to end while it starts.
    virtual bool StopRequested() const { return false; }
    // Shows a text in a pane of the main window's status bar.
    virtual void SetStatusPaneText(int, const std::string&) {}
};
