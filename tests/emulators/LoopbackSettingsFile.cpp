/*
 * Builds the file through CProfileFile, created as Unicode before the address and port are
 * written.
 */
#include "LoopbackSettingsFile.h"

#include "CProfileFile.h"

void WriteLoopbackSettings(const std::string& path, uint16_t port)
{
    CProfileFile profile(path);
    profile.CreateUnicode();
    profile.WriteString("IP ADDRESS", "IP ADDR", "127.0.0.1");
    profile.WriteString("PORT NUM", "PORT NUM", std::to_string(port));
}
