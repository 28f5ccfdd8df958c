/*
 * Moves the server address and port between the settings file and two text members. Load fills the
 * members and Save writes its arguments or the first-run values, leaving the members as they were;
 * PortNumber works on its argument alone.
 */
#include "CEmulatorSettings.h"

#include "CProfileFile.h"

#include <algorithm>

namespace
{

constexpr const char* kAddressSection = "IP ADDRESS";
constexpr const char* kAddressKey = "IP ADDR";
constexpr const char* kPortSection = "PORT NUM";
constexpr const char* kPortKey = "PORT NUM";

} // namespace

CEmulatorSettings::CEmulatorSettings(std::string path) : path_(std::move(path)) {}

void CEmulatorSettings::Load()
{
    CProfileFile profile(path_);
    address_ = profile.GetString(kAddressSection, kAddressKey, kDefaultAddress, kReadBufferSize);
    port_ = profile.GetString(kPortSection, kPortKey, kDefaultPort, kReadBufferSize);
}

void CEmulatorSettings::Save(const std::string& address, const std::string& port) const
{
    CProfileFile profile(path_);
    if (profile.Exists())
    {
        profile.WriteString(kAddressSection, kAddressKey, address);
        profile.WriteString(kPortSection, kPortKey, port);
        return;
    }
    profile.CreateUnicode();
    profile.WriteString(kAddressSection, kAddressKey, kFirstRunAddress);
    profile.WriteString(kPortSection, kPortKey, kDefaultPort);
}

uint16_t CEmulatorSettings::PortNumber(const std::string& text)
{
    size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos)
        return 0;
    bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+')
        ++i;
    // Like the C run-time's conversion: saturates at the largest int.
    uint64_t value = 0;
    // The limit is applied after each digit, so the multiplication cannot overflow 64 bits however
    // long the digits run.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<uint64_t>(value * 10 + uint64_t(text[i] - '0'), 0x7FFFFFFF);
    // Only the low 16 bits remain: "70000" gives 4464, "-1" gives 65535.
    return uint16_t(negative ? 0u - uint32_t(value) : uint32_t(value));
}
