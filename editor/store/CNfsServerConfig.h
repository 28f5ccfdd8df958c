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
    // A CLIENT block of an export: the clients it names (addresses,
    // networks, host names, "*") and what it lets them do ("None", "RO",
    // "RW", ...; empty: what the export lets everyone do).
    struct Client
    {
        std::vector<std::string> clients;
        std::string accessType;
    };

    // An EXPORT block: its Path, Pseudo, Access_Type and CLIENT blocks.
    struct Export
    {
        std::string hostPath;
        std::string exportPath;
        std::string accessType;
        std::vector<Client> clientBlocks;

        // The clients that may mount the export: those of its CLIENT
        // blocks that are let in, then "*" when the export lets everyone in.
        std::vector<std::string> Readers() const;
    };

    // Whether a path can be written into the configuration as it is: the
    // configuration language gives quotes, "\" and "$" a meaning of their
    // own, and a line end would start a new statement.
    static bool CanCarry(const std::string& path);
    static std::string Text(const std::string& hostPath, const std::string& exportPath,
                            const CNfsServerSettings& settings, const std::string& recoveryFolder);
    // The EXPORT blocks of a configuration file and of the files it
    // includes (CNfsServerConfigParser); what cannot be read is left out.
    static std::vector<Export> Exports(const std::string& file);
};
