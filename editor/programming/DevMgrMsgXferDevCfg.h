#pragma once

#include "DevMgrMsg.h"

#include <map>
#include <string>

// One transfer request: which controller to connect to, the folders it
// shares with the controller, and one file entry per device. The request
// type selects the controller command written for each entry.
class DevMgrMsgXferDevCfg : public DevMgrMsg
{
public:
    enum RequestType
    {
        kProgramPanel = 1,
        kVerifyPanel = 2,
        kProgramController = 3,
        kVerifyController = 4,
        kSendQJFile = 5,
        kRenameController = 6,
        kRenamePanel = 7,
        kControllerGenFile = 8,
        kPanelGenFile = 9,
        kUpdateHwProfile = 10,
        kClearHwProfile = 11,
        kGetHwProfile = 12,
        kSetHwProfile = 13,
        kLocateOn = 14,
        kLocateOff = 15
    };

    struct FileEntry
    {
        std::string fileName;
        std::string model;
        int nodeId = -1;
    };
    // Keyed by device name, ordered byte by byte, which fixes the numbering
    // of the command files.
    using FileMap = std::map<std::string, FileEntry>;

    DevMgrMsgXferDevCfg();

    static bool IsValidType(int type) { return type >= kProgramPanel && type <= kLocateOff; }

    const char* GetDeviceName() const { return deviceName_.c_str(); }
    void SetDeviceName(const char* text) { deviceName_ = Text(text); }
    const char* GetControllerAddress() const { return controllerAddress_.c_str(); }
    void SetControllerAddress(const char* text) { controllerAddress_ = Text(text); }
    const char* GetModel() const { return model_.c_str(); }
    void SetModel(const char* text) { model_ = Text(text); }
    const char* GetNewName() const { return newName_.c_str(); }
    void SetNewName(const char* text) { newName_ = Text(text); }
    const char* GetTransferFile() const { return transferFile_.c_str(); }
    void SetTransferFile(const char* text) { transferFile_ = Text(text); }
    const char* GetMountPath() const { return mountPath_.c_str(); }
    void SetMountPath(const char* text) { mountPath_ = Text(text); }
    const char* GetRemoteFolder() const { return remoteFolder_.c_str(); }
    void SetRemoteFolder(const char* text) { remoteFolder_ = Text(text); }
    const char* GetLocalFolder() const { return localFolder_.c_str(); }
    void SetLocalFolder(const char* text) { localFolder_ = Text(text); }
    int GetControllerPort() const { return controllerPort_; }
    void SetControllerPort(int port) { controllerPort_ = port; }
    int GetNodeId() const { return nodeId_; }
    void SetNodeId(int nodeId) { nodeId_ = nodeId; }

    // Entries for a device name already in the map, or with a null text, are
    // refused (false) and change nothing.
    bool AddFile(const char* deviceName, const char* fileName);
    bool AddFileFor(const char* deviceName, const char* fileName, const char* model, int nodeId);
    const FileMap& Files() const { return files_; }

    // The controller command for one entry, with the job id the entry was
    // given; restoring tie lines only changes the controller's program type.
    std::string CommandText(const FileEntry& entry, int jobId, bool restoreTieLines) const;
    // The texts of this entry that the command would carry are all plain
    // names and relative or absolute paths that cannot climb out of a folder.
    bool IsCommandTextSafe(const FileEntry& entry) const;

    // The file name up to its last "." (the whole name when it has none).
    static std::string FileTitle(const std::string& fileName);

private:
    static std::string Text(const char* text) { return text != nullptr ? text : ""; }
    std::string ProgramControllerText(const FileEntry& entry, int jobId, bool restoreTieLines) const;

    std::string deviceName_;
    std::string controllerAddress_;
    std::string model_;
    std::string newName_;
    std::string transferFile_;
    int controllerPort_ = -1;
    int nodeId_ = 0;
    std::string mountPath_;
    std::string remoteFolder_;
    std::string localFolder_;
    FileMap files_;
};
