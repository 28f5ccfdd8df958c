#pragma once

#include <filesystem>

// Makes the folder a test's program folder: the build's data-store plug-ins
// linked into it, so that files the program writes beside itself (the
// settings file) stay in the test's own folder.
void UsePluginProgramFolder(const std::filesystem::path& folder);
