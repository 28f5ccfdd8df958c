#pragma once

#include "CFenConfigurator.h"
#include "ConditionWait.h"
#include "TestFiles.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

// A configurator folder whose GXConfig and FENConfig are links to the
// compiled stand-in, which writes its argument vector to a record file.
class ConfiguratorStandInFolder
{
public:
    explicit ConfiguratorStandInFolder(const std::filesystem::path& folder)
        : folder_(folder), record_((folder / "arguments.txt").string())
    {
        for (const char* program : {"GXConfig", "FENConfig"})
        {
            std::filesystem::create_directories(folder / program);
            // The directory has to exist before the link is made, and create_symlink throws if the
            // link is already there, so a test needs a fresh folder.
            std::filesystem::create_symlink(std::filesystem::path(varc_build::kTestBinDir) / "ConfiguratorStandIn",
                                            folder / program / program);
        }
        // The environment belongs to the whole process, so two of these objects must not overlap:
        // the later one redirects both, and the first to be destroyed clears the variables for the
        // other.
        setenv(CFenConfigurator::kFolderVariable, folder.c_str(), 1);
        setenv("VARC_CONFIGURATOR_RECORD", record_.c_str(), 1);
    }

    ~ConfiguratorStandInFolder()
    {
        unsetenv(CFenConfigurator::kFolderVariable);
        unsetenv("VARC_CONFIGURATOR_RECORD");
    }

    // A copy's destructor would unset the variables while the original still needs them.
    ConfiguratorStandInFolder(const ConfiguratorStandInFolder&) = delete;
    ConfiguratorStandInFolder& operator=(const ConfiguratorStandInFolder&) = delete;

    std::string Program(const char* name) const { return (folder_ / name / name).string(); }
    bool Started() const { return std::filesystem::exists(record_); }

    // The stand-in's argument vector, argv[0] first, once it has run.
    std::vector<std::string> WaitForArguments() const
    {
        EXPECT_TRUE(WaitForCondition([this] { return Started(); })) << "the configurator did not start";
        std::vector<std::string> arguments;
        // The expectation above does not end the function on a timeout, so a missing record is
        // read as an empty argument list.
        std::istringstream lines(Started() ? ReadWholeFile(record_) : std::string());
        for (std::string line; std::getline(lines, line);)
            arguments.push_back(line);
        return arguments;
    }

private:
    std::filesystem::path folder_;
    std::string record_;
};
