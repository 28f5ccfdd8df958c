#pragma once

#include "ControllerStatus.h"
#include "DevMgrCBMsg.h"

// Progress of one transfer: the file title as first text, the device name
// as second, the device's model and local folder, and the controller's
// status record for it.
class DevMgrCBMsgDownloadUpdate : public DevMgrCBMsg
{
public:
    DevMgrCBMsgDownloadUpdate() : DevMgrCBMsg(kDownloadUpdate) {}

    const char* GetModel() const { return TextOf(model_); }
    void SetModel(const char* text) { model_ = Stored(text); }
    const char* GetLocalFolder() const { return TextOf(localFolder_); }
    void SetLocalFolder(const char* text) { localFolder_ = Stored(text); }
    const ControllerStatus& GetStatus() const { return status_; }
    void SetStatus(const ControllerStatus& status) { status_ = status; }

private:
    std::optional<std::string> model_;
    std::optional<std::string> localFolder_;
    ControllerStatus status_;
};
