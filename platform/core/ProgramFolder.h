#pragma once

#include <string>

// The folder of the running program: files "beside the program" (plug-ins,
// definition files) are looked for here. Tests, which run from their own
// folder, point it at the build's program folder.
class ProgramFolder
{
public:
    static std::string Path();
    static void Override(const std::string& folder);
};
