#pragma once

#include <string>

// The socket layer reports errors as the Windows Sockets result codes that
// the emulators' log lines and branches are written against.
namespace WsaErrors
{

constexpr int kWouldBlock = 10035;
constexpr int kInProgress = 10036;
constexpr int kIsConnected = 10056;
constexpr int kNotConnected = 10057;
constexpr int kShutdown = 10058;
constexpr int kTimedOut = 1460;
constexpr int kInvalidParameter = 87;
constexpr int kIoPending = 997;

// The result code for an errno value; unknown values are returned unchanged.
int FromErrno(int errnoValue);
// "NAME: message" (or "NAME: Windows has no explanation for this error").
std::string GetWsaErrorText(int code);

} // namespace WsaErrors
