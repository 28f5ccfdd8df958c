/*
 * Launches an external configurator program for one device. Start runs in a fixed order: it checks
 * the name and model, writes the export file, chooses the address, logs the command and spawns the
 * process. A step that fails shows its own message and ends the run, so a refused name leaves the
 * export file untouched. The document supplies the store folder, the list to export and the
 * broadcast setting.
 */
#include "CFenConfigurator.h"

#include "CVarcApp.h"
#include "CVarcDoc.h"
#include "Format.h"
#include "Ipv4Text.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "ProgramFolder.h"
#include "TextFileWriter.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace
{

std::string TrimmedBlanks(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string WithDoubledBackslashes(const std::string& text)
{
    std::string doubled;
    for (char c : text)
        doubled += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return doubled;
}

// Starts the program with the arguments and leaves it running; a waiter
// reaps it when it ends.
bool StartDetached(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<std::string> texts{program};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    // The pointers refer into the strings of texts, so that vector must be complete here: a later
    // insert could move the strings and leave argv dangling.
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    // A null pointer is how the new process finds the end of its arguments.
    argv.push_back(nullptr);
    pid_t child = 0;
    // The path is used as given, without a PATH search, and no shell splits the arguments: a name
    // with blanks or quotes stays one argument.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    // The child id is captured by value because this function returns before the thread is done.
    // Without the wait, the ended child would stay a zombie while the editor runs.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace

CFenConfigurator::CFenConfigurator(CVarcDoc& document) : document_(document) {}

std::string CFenConfigurator::StoreFolder() const
{
    return document_.dataStore.GetDirectory();
}

std::string CFenConfigurator::ExportFile() const
{
    // Either kind of separator at the end is accepted; an empty folder yields the bare file name.
    std::string folder = StoreFolder();
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/')
        folder += '\\';
    return folder + kExportFileName;
}

bool CFenConfigurator::Start(const std::string& name, const std::string& model, FenDeviceKind kind)
{
    // Must precede the check: an empty model becomes kUnknownModel and passes, while an empty name
    // is refused.
    const std::string modelArgument = ModelArgument(model);
    if (!CheckPassable(name, modelArgument))
        return false;
    const std::string exportFile = ExportFile();
    if (!WriteExport(exportFile))
        return false;
    const std::string address = Address(document_.addresses.broadcastAddress, CVarcApp::GetLocalAddresses());
    // The log shows the path as built and quoted; the process gets the resolved path without
    // quotes.
    CVarcDoc::WriteLog("Open FEN Config: " + ParameterText(name, exportFile, modelArgument, address));
    if (StartDetached(ProgramPath(kind),
                      {"/c", name, "/p", ResolvePath(exportFile), "/m", modelArgument, "/s", address}))
        return true;
    ShowMessageBox(kNotStarted);
    return false;
}

bool CFenConfigurator::CheckPassable(const std::string& name, const std::string& model)
{
    if (!IsPassable(name))
        ShowMessageBox(Format("The device name \"%s\" can not be passed to the configurator", name.c_str()));
    else if (!IsPassable(model))
        ShowMessageBox(Format("The device model \"%s\" can not be passed to the configurator", model.c_str()));
    else
        return true;
    return false;
}

// The revision continues from the export file as it stood before.
bool CFenConfigurator::WriteExport(const std::string& path)
{
    const int revision = CVarcDoc::GetNextRevision(path);
    TextFileWriter file;
    if (!file.Open(path))
    {
        ShowMessageBox(Format("Export Src/Dest List File failed in: %s", PathOnThisComputer(path).c_str()));
        return false;
    }
    const bool written = document_.WriteSrcDestExport(file, revision) == 1;
    // Closed before Start launches the program that is given this path.
    file.Close();
    if (!written)
        ShowMessageBox("You can not Export a blank Src/Dest List. Export failed.");
    return written;
}

std::string CFenConfigurator::ProgramPath(FenDeviceKind kind)
{
    // A variable that is set but empty counts as unset.
    const char* configured = std::getenv(kFolderVariable);
    const std::string folder = configured != nullptr && *configured != '\0' ? configured : ProgramFolder::Path();
    return folder + (kind == FenDeviceKind::Chassis ? "/GXConfig/GXConfig" : "/FENConfig/FENConfig");
}

std::string CFenConfigurator::Address(const std::string& broadcast, const std::vector<std::string>& localAddresses)
{
    const std::string setting = TrimmedBlanks(broadcast);
    if (Ipv4Text::IsDottedQuad(setting))
        return setting;
    const auto local = std::find_if(localAddresses.begin(), localAddresses.end(), Ipv4Text::IsDottedQuad);
    return local != localAddresses.end() ? *local : kAllBroadcast;
}

std::string CFenConfigurator::ModelArgument(const std::string& model)
{
    return model.empty() ? kUnknownModel : model;
}

std::string CFenConfigurator::ParameterText(const std::string& name, const std::string& exportFile,
                                            const std::string& model, const std::string& address)
{
    return " /c " + name + " /p " + WithDoubledBackslashes("\"" + exportFile + "\"") + " /m " + model + " /s " +
           address;
}

bool CFenConfigurator::IsPassable(const std::string& text)
{
    const auto isControl = [](char c)
    {
        // Where char is signed, bytes from 0x80 up are negative; without the cast, accented UTF-8
        // names would count as control characters.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    };
    return !text.empty() && text.front() != '/' && std::none_of(text.begin(), text.end(), isControl);
}
