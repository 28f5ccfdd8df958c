#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

// The ways a disk or a copy damages the files of a data-store folder, for
// tests that open a damaged installation.
struct StoreDamageKind
{
    const char* name;
    std::function<void(const std::filesystem::path& storeFolder)> damage;
    bool storeMissing = false;
};

// The index or the directory replaced by random bytes, the block file cut
// in half or missing, and damage inside the block file that only the blocks'
// checksums show: 8 KB zeroed, one data byte or one chain pointer changed
// in a device's configuration.
std::vector<StoreDamageKind> DamagedStoreFiles();
// The whole store folder missing.
StoreDamageKind MissingStoreFolder();
// The kind's name as a test's name.
std::string DamageTestName(const StoreDamageKind& kind);
// The kind's name in a failure report.
void PrintTo(const StoreDamageKind& kind, std::ostream* out);

// The same bytes of no meaning on every run.
std::string NoiseBytes(size_t size);
// Every file below the folder with its bytes, by path relative to it; empty
// when the folder does not exist.
std::map<std::string, std::string> FolderSnapshot(const std::filesystem::path& folder);
