#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// The desktop's text editor for one file: xdg-open when it is installed,
// else the editor that VISUAL or EDITOR names, run in a terminal emulator
// (the one TERMINAL names, else x-terminal-emulator). The program gets the
// file as one argument of its own and is started directly, never through
// a shell, so no character of the file's name is ever interpreted.
class DesktopTextEditor
{
public:
    struct Started
    {
        // -1 when nothing was started.
        pid_t pid = -1;
        // The program started, as the user knows it ("xdg-open", "vi").
        std::string program;
        // Why nothing was started; empty when something was.
        std::string failure;
    };

    // The program and its arguments that open the file; empty, with the
    // reason in `why`, when this computer has none.
    static std::vector<std::string> Command(const std::string& path, std::string& why);
    // Starts that command without waiting for it.
    static Started Open(const std::string& path);
};
