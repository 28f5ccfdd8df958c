#pragma once

#include "IMessageTarget.h"

#include <cstdint>
#include <string>
#include <vector>

// A message for the name-service thread. The message owns its data, so
// no receiver has to free a block passed in wParam.
struct NmsThreadMessage
{
    static constexpr unsigned kConnectRequest = WM_USER + 100;
    static constexpr unsigned kQuit = WM_USER + 101;
    static constexpr unsigned kTick = WM_USER + 102;
    static constexpr unsigned kPeerKeepAlive = WM_USER + 300;
    static constexpr unsigned kTierOneRecord = WM_USER + 301;
    static constexpr unsigned kTierTwoRecord = WM_USER + 302;
    static constexpr unsigned kLinkDown = WM_USER + 303;
    static constexpr unsigned kListChanged = WM_USER + 304;

    unsigned message = 0;
    std::intptr_t lParam = 0;
    std::vector<uint8_t> record; // a device record, 154 bytes
    int port = -1;               // a connect request's port and address
    std::string address;
};
