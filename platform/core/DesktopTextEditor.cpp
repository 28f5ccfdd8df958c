/*
 * Builds the command that shows one file to the user and starts it as a child process. Command
 * prefers the desktop opener and falls back to TerminalEditorCommand, which checks that both the
 * editor and the terminal can be found before it combines them. A step that fails returns an empty
 * command and puts its reason in `why`, which Open hands on as the failure of its result.
 */
#include "DesktopTextEditor.h"

#include "ChildProcess.h"
#include "Format.h"

#include <spawn.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

extern char** environ;

namespace
{

constexpr const char* kOpener = "xdg-open";
constexpr const char* kDefaultTerminal = "x-terminal-emulator";

// The variable's value when it holds more than blanks; empty otherwise.
std::string NonBlankVariable(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || std::string(value).find_first_not_of(" \t") == std::string::npos)
        return std::string();
    return value;
}

// An editor setting such as "emacs -nw" is a program and its options,
// separated by blanks; no quoting is read, as no shell runs it.
std::vector<std::string> Words(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

std::vector<std::string> TerminalEditorCommand(const std::string& path, std::string& why)
{
    // A VISUAL of blanks counts as unset, so EDITOR is then asked. The variable's name is kept
    // because the messages below tell the user which setting to correct.
    const char* variable = NonBlankVariable("VISUAL").empty() ? "EDITOR" : "VISUAL";
    const std::string editor = NonBlankVariable(variable);
    if (editor.empty())
    {
        why = Format("%s is not installed, and neither VISUAL nor EDITOR names a text editor", kOpener);
        return {};
    }
    std::vector<std::string> words = Words(editor);
    if (ChildProcess::FindProgram(words.front()).empty())
    {
        why = Format("%s is not installed, and the editor that %s names (\"%s\") was not found", kOpener, variable,
                     words.front().c_str());
        return {};
    }
    const std::string terminalSetting = NonBlankVariable("TERMINAL");
    // Only the first word of TERMINAL is used: "xterm -bw 2" gives "xterm", and its options are
    // dropped.
    const std::string terminal = terminalSetting.empty() ? kDefaultTerminal : Words(terminalSetting).front();
    if (ChildProcess::FindProgram(terminal).empty())
    {
        why = Format("%s is not installed, and no terminal emulator (%s) was found to run %s's editor \"%s\" in",
                     kOpener, terminal.c_str(), variable, words.front().c_str());
        return {};
    }
    // With EDITOR="emacs -nw", no TERMINAL and the path "/tmp/a b.txt", the command is
    // x-terminal-emulator, -e, emacs, -nw, "/tmp/a b.txt". The path stays one argument despite its
    // blank. Open relies on the editor being at index 2.
    std::vector<std::string> command = {terminal, "-e"};
    command.insert(command.end(), words.begin(), words.end());
    command.push_back(path);
    return command;
}

} // namespace

std::vector<std::string> DesktopTextEditor::Command(const std::string& path, std::string& why)
{
    if (!ChildProcess::FindProgram(kOpener).empty())
        return {kOpener, path};
    return TerminalEditorCommand(path, why);
}

DesktopTextEditor::Started DesktopTextEditor::Open(const std::string& path)
{
    Started started;
    std::vector<std::string> command = Command(path, started.failure);
    if (command.empty())
        return started;
    // A terminal's editor is what the user waits for; the terminal is only its window.
    started.program = command.front() == kOpener ? kOpener : command[2];
    // These pointers borrow the strings in `command`, which must stay alive and unchanged until
    // the spawn returns. The null pointer marks the end of the list.
    std::vector<char*> argv;
    for (std::string& word : command)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // The error number is the return value; errno is not the place to look for it.
    const int error = posix_spawnp(&started.pid, argv.front(), nullptr, nullptr, argv.data(), environ);
    if (error != 0)
    {
        // The pid is not specified after a failed spawn, so it is set back to the value that means
        // nothing was started.
        started.pid = -1;
        started.failure = Format("%s could not be started (%s)", argv.front(), std::strerror(error));
    }
    return started;
}
