#pragma once

#include <string>
#include <vector>

struct CNfsServerSettings;

// The configuration of the editor's own NFS server: one read-only export
// of the transfer folder, under the name the controller mounts, over
// NFSv3 and NFSv4 on the configured ports, every client mapped to the
// anonymous user. Also reads the exports of a running server's
// configuration, the editor's own or the system's.
class CNfsServerConfig
{
public:
    struct Export
    {
        std::string hostPath;
        std::string exportPath;
    };

    // Whether a path can be written into the configuration as it is: the
    // configuration language gives quotes, "\" and "$" a meaning of their
    // own, and a line end would start a new statement.
    static bool CanCarry(const std::string& path);
    static std::string Text(const std::string& hostPath, const std::string& exportPath,
                            const CNfsServerSettings& settings, const std::string& recoveryFolder);
    // The EXPORT blocks of a configuration file and of the files it
    // includes; what cannot be read is left out.
    static std::vector<Export> Exports(const std::string& file);
};
