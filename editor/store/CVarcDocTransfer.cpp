/*
 * Prepares the transfer of stored device configurations to the controller and hands it to the
 * device manager. The transfer parameters (mount directory, mount point address, mount path, data
 * subdirectory) are document state that must be filled before a request is named, because the
 * request copies them. A request is then named, which fixes and creates its local folder;
 * configuration files are written into that folder and listed in the request, and last it is
 * queued, which gives up ownership. Beside that path stand the lookup of the controller's address,
 * from the data store first and the live lists second, and the rewriting of stored entries through
 * the editor of their model.
 */
#include "CVarcDoc.h"

#include "CConfNameFormatter.h"
#include "CDeviceRecord.h"
#include "CEditorFactory.h"
#include "CVarcApp.h"
#include "CommParamArgs.h"
#include "DevMgrMsgXferDevCfg.h"
#include "DialogService.h"
#include "Format.h"
#include "ILiveDeviceLists.h"
#include "MessageBox.h"
#include "MgrNms.h"
#include "PathMapping.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace
{

constexpr const char* kControllerModel = "JR4-REV-02";
constexpr const char* kPreDefinedModel = "PRE-DEFINED";
constexpr int kControllerType = 1;

// Trailing backslashes and blanks go, as long as more than one character remains.
void TrimMountDirectory(std::string& folder)
{
    while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == ' '))
        folder.pop_back();
}

// Gives each line feed a carriage return, as a Windows text-mode stream does: "a\nb" becomes
// "a\r\nb". A line feed that already has one gets another, so "a\r\n" becomes "a\r\r\n".
std::string TextModeBytes(const std::string& bytes)
{
    std::string out;
    // Room for one line feed in sixteen bytes, 1700 for 1600; text with shorter lines still fits,
    // the string just grows again.
    out.reserve(bytes.size() + bytes.size() / 16);
    for (char c : bytes)
    {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

bool TakeLiveEntry(const CDeviceRecord& entry, std::string& address, int& port, std::string& name)
{
    address = entry.ipAddress;
    port = entry.configPort;
    name = entry.name;
    return true;
}

} // namespace

bool CVarcDoc::TransferParametersUsable() const
{
    return !mountDirectory.empty() && !addresses.mountPointAddress.empty() && !mountPath.empty() &&
           addresses.mountPointAddress != "0.0.0.0";
}

// Asks nothing when the computer has exactly one local address and alwaysAsk is 0; with none or
// several, the user has to choose. Only values confirmed in the dialog go to the settings file;
// those derived silently are derived again when needed. Cancel leaves the parameters as they were,
// apart from the trim at the end.
void CVarcDoc::SetupTransferParameters(int alwaysAsk)
{
    const std::vector<std::string> local = LocalAddresses();
    if (local.size() == 1 && alwaysAsk == 0)
    {
        addresses.mountPointAddress = local[0];
        mountPath = CConfNameFormatter().MakeMountPath(mountDirectory, addresses.mountPointAddress);
    }
    else
    {
        CommParamArgs args;
        args.candidates = local;
        // An empty entry ends the list of candidates, so the list is not empty even when no local
        // address was found.
        args.candidates.emplace_back();
        args.mountDirectory = mountDirectory;
        args.mountPointIp = addresses.mountPointAddress;
        args.dataSubdirectory = dataSubdirectory;
        args.mountPoint = mountPath;
        if (RunDialog(args) == IDOK)
        {
            mountDirectory = args.mountDirectory;
            addresses.mountPointAddress = args.mountPointIp;
            dataSubdirectory = args.dataSubdirectory;
            mountPath = args.mountPoint;
            WriteSettingsFile();
        }
    }
    TrimMountDirectory(mountDirectory);
}

// Usable parameters are left alone. A cancelled dialog can leave them unusable, and nothing is
// returned to say so; TransferParametersUsable tells.
void CVarcDoc::EnsureTransferParameters()
{
    if (!TransferParametersUsable())
        SetupTransferParameters(0);
}

// Returns the size of the bytes passed in, not of what lands on disk: 10 bytes with 2 line feeds
// write 12 and return 10. Callers compare the result with their own size, so it must not become
// the converted length.
int CVarcDoc::WriteBytesToFile(const std::string& path, const std::string& bytes)
{
    const std::string mapped = ResolvePath(path);
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(mapped).parent_path(), ignored);
    // Binary mode, because TextModeBytes does the line-end conversion itself and the result must
    // be the same on every platform.
    std::FILE* file = std::fopen(mapped.c_str(), "wb");
    if (file == nullptr)
        return 0;
    const std::string text = TextModeBytes(bytes);
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Closing flushes what is still buffered, so a full disk may show only here; the file is
    // closed after a short write too.
    const bool closed = std::fclose(file) == 0;
    return written && closed ? int(bytes.size()) : 0;
}

// Serial 7 gives "vrcYYMMDD_HHMMSS_7" with the local time filled in, and "temp/" or "temp\" before
// it when withFolder is set. The serial keeps names made within the same second apart.
void CVarcDoc::MakeTempFileName(std::time_t time, std::string& out, int number, int withFolder, int forwardSlash)
{
    std::tm local{};
    localtime_r(&time, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%y%m%d_%H%M%S", &local);
    const char* prefix = withFolder == 0 ? "" : (forwardSlash != 0 ? "temp/" : "temp\\");
    out = Format("%svrc%s_%d", prefix, stamp, number);
}

void CVarcDoc::FillTransferRequest(DevMgrMsgXferDevCfg* request, const std::string& deviceName,
                                   const std::string& controllerAddress, int port, const std::string& mountPath,
                                   const std::string& remoteFolder, const std::string& baseFolder,
                                   const std::string& subFolder, const std::string& transferName)
{
    if (request == nullptr)
        return;
    request->SetDeviceName(deviceName.c_str());
    request->SetControllerAddress(controllerAddress.c_str());
    request->SetControllerPort(port);
    request->SetMountPath(mountPath.c_str());
    request->SetRemoteFolder(remoteFolder.c_str());
    request->SetLocalFolder((baseFolder + "\\" + subFolder + "\\" + transferName).c_str());
}

// Must give the same name as the last part of the path WriteTransferFile gets from MakeFilePath:
// both start from MakeIdentifier and end in lower case. Change one and the request lists a file
// that is not in its folder.
std::string CVarcDoc::ConfFileName(const std::string& deviceName)
{
    std::string baseName = deviceName;
    CConfNameFormatter().MakeIdentifier(baseName);
    baseName += ".conf";
    std::transform(baseName.begin(), baseName.end(), baseName.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return baseName;
}

// Empty parts are left out with their backslash, and the extension is added only to a file name
// without a dot, given with or without its own. "C:\Data", "", "", "Panel1", "conf" gives
// "c:\data\panel1.conf": the whole path is lowered, the base folder included.
void CVarcDoc::MakeFilePath(std::string& out, const std::string& baseFolder, const std::string& part1,
                            const std::string& part2, const std::string& fileName, const std::string& extension)
{
    out = baseFolder;
    if (!part1.empty())
        out += "\\" + part1;
    if (!part2.empty())
        out += "\\" + part2;
    out += "\\" + fileName;
    if (!extension.empty() && fileName.find('.') == std::string::npos)
        out += (extension[0] == '.' ? "" : ".") + extension;
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
}

// Returns 0 when no link is found; address and port then keep the caller's values, but name is
// overwritten all the same.
int CVarcDoc::GetControllerAddress(std::string& address, int& port, std::string& name)
{
    const CControllerLinkMemo::Link link = CControllerLinkMemo::Of(this, [this] { return LookUpControllerLink(); });
    name = link.name;
    if (link.found == 0)
        return 0;
    address = link.address;
    port = link.port;
    return link.found;
}

CControllerLinkMemo::Link CVarcDoc::LookUpControllerLink()
{
    CControllerLinkMemo::Link link;
    const std::string controller = sessionEditor.FindControllerName();
    // A controller active in the data store settles the lookup, even when its address cannot be
    // had: the live lists are asked only about one that is not active.
    if (dataStore.IsDeviceActive(controller))
    {
        link.port = dataStore.GetDeviceAux(controller);
        link.name = controller;
        link.found = dataStore.GetDeviceIpAddress(controller, link.address);
        return link;
    }
    ILiveDeviceLists* lists = LiveDeviceLists();
    if (lists == nullptr)
        return link;
    CDeviceRecord entry;
    // A pre-defined controller counts only if it is also discovered under that model; otherwise
    // the discovery under the controller's own model decides. Each lookup is handed the same
    // entry, so the order matters: the last one to succeed is the one whose entry is taken.
    if ((lists->FindPreDefined(controller, kPreDefinedModel, kControllerType, entry) &&
         lists->FindDiscoveredUnique(controller, kPreDefinedModel, kControllerType, entry)) ||
        lists->FindDiscoveredUnique(controller, kControllerModel, kControllerType, entry))
        link.found = TakeLiveEntry(entry, link.address, link.port, link.name);
    return link;
}

bool CVarcDoc::IsControllerOnline(std::string& name)
{
    std::string address;
    int port = 0;
    if (GetControllerAddress(address, port, name) != 0)
        return true;
    // GetControllerAddress sets the name even when it finds no link, so it is emptied here for the
    // caller.
    name.clear();
    return false;
}

// The serial goes up only after the request has been named with it, so the next request gets a
// different folder even within the same second.
std::unique_ptr<DevMgrMsgXferDevCfg> CVarcDoc::PrepareTransferRequest(const std::string& deviceName,
                                                                      const std::string& controllerAddress, int port)
{
    auto request = std::make_unique<DevMgrMsgXferDevCfg>();
    NameTransferRequest(*request, deviceName, controllerAddress, port);
    IncreaseTransferSerial();
    return request;
}

// Time and serial are each read once, so the local and the remote folder carry the same name; only
// the remote one has "temp/" before it. The lock is held just for the copy of the serial, not
// while names are made or the disk is touched.
void CVarcDoc::NameTransferRequest(DevMgrMsgXferDevCfg& request, const std::string& deviceName,
                                   const std::string& controllerAddress, int port)
{
    const std::time_t now = Now();
    int serial = 0;
    {
        std::lock_guard<std::mutex> guard(programmingLock_);
        serial = transferSerial;
    }
    std::string localName;
    std::string remoteName;
    MakeTempFileName(now, localName, serial, 0, 0);
    MakeTempFileName(now, remoteName, serial, 1, 1);
    FillTransferRequest(&request, deviceName, controllerAddress, port, mountPath, remoteName, mountDirectory,
                        dataSubdirectory, localName);
    std::error_code ignored;
    // Makes the last folder level only and reports no error; WriteBytesToFile makes missing
    // parents for the files it writes.
    std::filesystem::create_directory(ResolvePath(request.GetLocalFolder()), ignored);
}

void CVarcDoc::LoadControllerText(CJR4Editor& model, const std::string& controller, bool askOnOldData)
{
    model.LoadFromStore(CVarcEditor::kReadStoredEntry, controller);
    if (askOnOldData)
        model.AskMoveDiscInputToLevels();
}

void CVarcDoc::ReadPanelModel(CJR4Editor& model)
{
    model.LoadFromStore(CVarcEditor::kReadStoredEntry, model.FindControllerName());
}

// Reads a stored entry and writes it back through the editor of its model; 0 means an unknown
// model, one that is not refreshed, or a failure. The controller is loaded and saved here, and
// only there does askOnOldData count. Other models refresh themselves, against systemModel when
// the caller passes one.
int CVarcDoc::RefreshStoredText(const std::string& deviceName, const std::string& model, bool askOnOldData,
                                CJR4Editor* systemModel)
{
    const CEditorFactory::Model* entry = CEditorFactory::FindModel(model);
    if (entry == nullptr)
        return 0;
    if (entry->refresh == CEditorFactory::kControllerLoadSave)
    {
        CJR4Editor controller;
        if (controller.LoadFromStore(CVarcEditor::kReadStoredEntry, deviceName) == 0)
            return 0;
        if (askOnOldData)
            controller.AskMoveDiscInputToLevels();
        return controller.SaveToStore(deviceName) != 0;
    }
    if (entry->refresh != CEditorFactory::kRefreshByEditor)
        return 0;
    std::unique_ptr<CVarcEditor> editor = CEditorFactory::Create(model);
    if (editor == nullptr)
        return 0;
    return systemModel != nullptr ? editor->RefreshStoredEntryWith(deviceName, *systemModel)
                                  : editor->RefreshStoredEntry(deviceName);
}

// Only the name-service thread knows which devices are on line; without it
// none is.
bool CVarcDoc::FindDeviceOnline(const std::string& name, const std::string& model, int type, CDeviceRecord& entry)
{
    CVarcApp* app = CVarcApp::Instance();
    MgrNms* nameService = app != nullptr ? app->GetNmsThread() : nullptr;
    return nameService != nullptr && nameService->FindDeviceRecord(name, model, type, entry);
}

// The request must have been named already, since its local folder is where the file goes. Models
// marked for export from the store have their editor write the file; for the others the bytes are
// written as they are given, line ends apart. The file is listed in the request only once it is
// written, so a failure tells the user and leaves the request's list unchanged.
bool CVarcDoc::WriteTransferFile(DevMgrMsgXferDevCfg& request, const std::string& deviceName, const std::string& model,
                                 const std::string& bytes)
{
    std::string baseName = deviceName;
    CConfNameFormatter().MakeIdentifier(baseName);
    std::string path;
    MakeFilePath(path, request.GetLocalFolder(), "", "", baseName, "conf");
    const CEditorFactory::Model* entry = CEditorFactory::FindModel(model);
    bool written = false;
    if (entry != nullptr && entry->refresh == CEditorFactory::kExportFromStore)
    {
        std::unique_ptr<CVarcEditor> editor = CEditorFactory::Create(model);
        written = editor != nullptr && editor->ExportConfigFile(path, bytes, deviceName, model) > 0;
    }
    else
        written = WriteBytesToFile(path, bytes) == int(bytes.size());
    if (!written)
    {
        ShowMessageBox(Format("The transfer file of %s could not be written: %s", deviceName.c_str(),
                              PathOnThisComputer(path).c_str()));
        return false;
    }
    return request.AddFile(deviceName.c_str(), ConfFileName(deviceName).c_str());
}

// Takes the request over whatever the outcome: a caller that gets false no longer has it and must
// prepare a new one to try again. Without a running application the request is dropped and the
// user sees the same refusal text.
bool CVarcDoc::QueueTransferRequest(std::unique_ptr<DevMgrMsgXferDevCfg> request, const std::string& refusedText)
{
    CVarcApp* app = CVarcApp::Instance();
    if (app != nullptr && app->GetDeviceManager().QueueMessage(std::move(request)))
        return true;
    ShowMessageBox(refusedText);
    return false;
}
