#pragma once

#include "DevMgrCBMsg.h"

// A general status line: the source as first text, the status as second.
class DevMgrCBMsgGeneralStatus : public DevMgrCBMsg
{
public:
    DevMgrCBMsgGeneralStatus() : DevMgrCBMsg(kGeneralStatus) {}
};
