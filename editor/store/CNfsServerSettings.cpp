/*
 * Reads each setting from its environment variable over the struct's own defaults, so a variable
 * that is unset, empty or, for a port, unusable leaves the default in place.
 */
#include "CNfsServerSettings.h"

#include <cstdlib>
#include <string>

namespace
{

std::string Variable(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::string(value) : fallback;
}

// A port number 1 to 65535; anything else keeps the default.
int PortVariable(const char* name, int fallback)
{
    const std::string text = Variable(name, "");
    // Five digits at most keep std::stoi within an int. "99999" passes here and fails the range
    // check below; a sign or a blank is refused.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 5)
        return fallback;
    const int port = std::stoi(text);
    return port >= 1 && port <= 65535 ? port : fallback;
}

} // namespace

CNfsServerSettings CNfsServerSettings::FromEnvironment()
{
    CNfsServerSettings settings;
    // Only the exact lower-case word counts.
    settings.startServer = Variable("VARC_NFS_SERVER", "") != "off";
    settings.program = Variable("VARC_NFS_PROGRAM", settings.program);
    settings.portMapper = Variable("VARC_NFS_PORTMAPPER", settings.portMapper);
    settings.nfsPort = PortVariable("VARC_NFS_PORT", settings.nfsPort);
    settings.mountPort = PortVariable("VARC_NFS_MOUNT_PORT", settings.mountPort);
    return settings;
}
