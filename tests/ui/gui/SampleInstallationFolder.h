#pragma once

#include "CSampleInstallation.h"
#include "PluginProgramFolder.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <cstdlib>
#include <string>

// The sample installation in the test's folder, with a system root and a
// program folder (holding the data-store plug-ins) of the test's own. The
// path of its document; empty when it could not be made.
inline std::string MakeSampleInstallation(const TestTempDir& dir)
{
    setenv("VARC_ROOT", (dir.Path() / "root").c_str(), 1);
    UsePluginProgramFolder(dir.Path() / "program");
    const std::string text = ReadWholeFile(std::string(varc_build::kSourceDir) + "/data/sample/controller.txt");
    if (!CSampleInstallation::Make(dir.File("sample"), text))
        return std::string();
    return dir.File("sample") + "/" + CSampleInstallation::kDocumentName;
}
