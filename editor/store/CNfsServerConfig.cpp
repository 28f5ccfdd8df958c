/*
 * Writes the configuration that the editor's own server starts from, and works out from parsed
 * EXPORT blocks who may mount them. Text puts the paths between quotes unchanged, so a path has to
 * pass CanCarry before it gets there. Exports hands the file to a parser made for that one call,
 * and Readers then judges a block that came back; nothing is kept between calls.
 */
#include "CNfsServerConfig.h"

#include "CNfsServerConfigParser.h"
#include "CNfsServerSettings.h"
#include "Format.h"

#include <strings.h>

#include <algorithm>

namespace
{

// An access type lets clients in unless it is None or missing (which
// is None too for the export itself).
bool LetsIn(const std::string& accessType)
{
    return !accessType.empty() && strcasecmp(accessType.c_str(), "None") != 0;
}

} // namespace

bool CNfsServerConfig::CanCarry(const std::string& path)
{
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative, fall
    // below 0x20 and get the path refused.
    return !path.empty() && path.front() == '/' &&
           std::none_of(path.begin(), path.end(),
                        [](char c)
                        {
                            const auto byte = static_cast<unsigned char>(c);
                            return byte < 0x20 || byte == 0x7f || c == '"' || c == '\\' || c == '$';
                        });
}

std::string CNfsServerConfig::Text(const std::string& hostPath, const std::string& exportPath,
                                   const CNfsServerSettings& settings, const std::string& recoveryFolder)
{
    // Without a grace period the server serves at once; it keeps no locks
    // that a restart would have to give back.
    return Format("# The editor's own NFS server; written again at each start.\n"
                  "NFS_CORE_PARAM {\n"
                  "    Protocols = 3, 4;\n"
                  "    NFS_Port = %d;\n"
                  "    MNT_Port = %d;\n"
                  "    Mount_Path_Pseudo = true;\n"
                  "    Enable_NLM = false;\n"
                  "    Enable_RQUOTA = false;\n"
                  "}\n"
                  "NFSv4 {\n"
                  "    Graceless = true;\n"
                  "    RecoveryRoot = \"%s\";\n"
                  "}\n"
                  "EXPORT {\n"
                  "    Export_Id = 1;\n"
                  "    Path = \"%s\";\n"
                  "    Pseudo = \"%s\";\n"
                  "    Access_Type = RO;\n"
                  "    Squash = All_Squash;\n"
                  "    Protocols = 3, 4;\n"
                  "    FSAL { Name = VFS; }\n"
                  "}\n",
                  settings.nfsPort, settings.mountPort, recoveryFolder.c_str(), hostPath.c_str(), exportPath.c_str());
}

std::vector<CNfsServerConfig::Export> CNfsServerConfig::Exports(const std::string& file)
{
    return CNfsServerConfigParser(file).Exports();
}

std::vector<std::string> CNfsServerConfig::Export::Readers() const
{
    std::vector<std::string> readers;
    for (const Client& block : clientBlocks)
        if (LetsIn(block.accessType.empty() ? accessType : block.accessType))
            readers.insert(readers.end(), block.clients.begin(), block.clients.end());
    if (LetsIn(accessType))
        readers.emplace_back("*");
    return readers;
}
