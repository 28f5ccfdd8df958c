#include "CNfsServerConfig.h"

#include "CNfsServerSettings.h"
#include "Format.h"

#include <strings.h>

#include <algorithm>
#include <fstream>

namespace
{

// Includes deeper than this are a loop.
constexpr int kMaxIncludeDepth = 8;

// The text between the first two quotes of a line, or the line's word
// after "=" without its ";".
std::string ValueOf(const std::string& line)
{
    const size_t open = line.find('"');
    if (open != std::string::npos)
    {
        const size_t close = line.find('"', open + 1);
        return close == std::string::npos ? std::string() : line.substr(open + 1, close - open - 1);
    }
    const size_t equals = line.find('=');
    const size_t start = line.find_first_not_of(" \t", equals == std::string::npos ? 0 : equals + 1);
    const size_t end = line.find_first_of(" \t;", start);
    return start == std::string::npos ? std::string() : line.substr(start, end - start);
}

// The line's first word, without what follows it on the line.
std::string KeyOf(const std::string& line)
{
    const size_t start = line.find_first_not_of(" \t");
    const size_t end = line.find_first_of(" \t={", start);
    return start == std::string::npos ? std::string() : line.substr(start, end - start);
}

bool IsKey(const std::string& line, const char* key)
{
    return strcasecmp(KeyOf(line).c_str(), key) == 0;
}

void ReadExports(const std::string& file, int depth, std::vector<CNfsServerConfig::Export>& exports)
{
    std::ifstream in(file);
    int level = 0;
    bool inExport = false;
    for (std::string line; std::getline(in, line);)
    {
        line = line.substr(0, line.find('#'));
        if (level == 0 && KeyOf(line) == "%include" && depth < kMaxIncludeDepth)
            ReadExports(ValueOf(line), depth + 1, exports);
        if (level == 0 && IsKey(line, "EXPORT") && line.find('{') != std::string::npos)
        {
            inExport = true;
            exports.emplace_back();
        }
        else if (inExport && level == 1 && IsKey(line, "Path"))
            exports.back().hostPath = ValueOf(line);
        else if (inExport && level == 1 && IsKey(line, "Pseudo"))
            exports.back().exportPath = ValueOf(line);
        level +=
            static_cast<int>(std::count(line.begin(), line.end(), '{') - std::count(line.begin(), line.end(), '}'));
        if (level <= 0)
        {
            level = 0;
            inExport = false;
        }
    }
}

} // namespace

bool CNfsServerConfig::CanCarry(const std::string& path)
{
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
    std::vector<Export> exports;
    ReadExports(file, 0, exports);
    return exports;
}
