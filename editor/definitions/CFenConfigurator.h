#pragma once

#include "FenDeviceKind.h"

#include <string>
#include <vector>

class CVarcDoc;

// Starts the external configurator of a master-control device: writes the
// installation's source/destination list into the data-store folder's
// export file, then starts "GXConfig/GXConfig" (chassis) or
// "FENConfig/FENConfig" (panel) from the program folder, or from the folder
// that the environment variable names, as a process of its own that is not
// waited for. Its arguments are "/c" name "/p" export file "/m" model
// "/s" address, each one element of its argument vector.
class CFenConfigurator
{
public:
    static constexpr const char* kFolderVariable = "VARC_CONFIGURATOR_FOLDER";
    static constexpr const char* kExportFileName = "VarcExport.txt";
    static constexpr const char* kAllBroadcast = "255.255.255.255";
    static constexpr const char* kUnknownModel = "Unknown";
    static constexpr const char* kNotStarted = "The specified path was not found";

    explicit CFenConfigurator(CVarcDoc& document);

    std::string StoreFolder() const;
    // False, after a message, when the name or model cannot be handed over,
    // the export fails or the program cannot be started.
    bool Start(const std::string& name, const std::string& model, FenDeviceKind kind);

    static std::string ProgramPath(FenDeviceKind kind);
    // The broadcast setting when it is a dotted quad, else this computer's
    // first IPv4 address, else the all-ones broadcast.
    static std::string Address(const std::string& broadcast, const std::vector<std::string>& localAddresses);
    static std::string ModelArgument(const std::string& model);
    // The command line as the log keeps it: the export file quoted, with
    // every backslash doubled.
    static std::string ParameterText(const std::string& name, const std::string& exportFile, const std::string& model,
                                     const std::string& address);
    // Names and models come from the user or from devices on the network:
    // one that is empty, holds a control character or starts with "/" (the
    // configurator's switch mark) is not handed over.
    static bool IsPassable(const std::string& text);

private:
    std::string ExportFile() const;
    bool WriteExport(const std::string& path);
    static bool CheckPassable(const std::string& name, const std::string& model);

    CVarcDoc& document_;
};
