#pragma once

#include <filesystem>

// Makes the folder a test's program folder: the build's data-store plug-ins
// linked into it, so that files the program writes beside itself (the
// settings file) stay in the test's own folder. VARC_TEST_PLUGINS names
// another folder to take them from: a copy for a test program that another
// user runs, who may not reach the build folder.
void UsePluginProgramFolder(const std::filesystem::path& folder);
