#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// What a test needs to push a configuration to the panel as the controller
// does: the file gzip-compressed, its CRC, and the base flash file that
// zebqjConfig makes from a configuration text on its own.
namespace pushed_files
{

std::string Gzip(const std::string& text);
uint32_t Crc(const std::string& bytes);
std::string ConfigFixture(const std::string& name);
std::string ProgrammedBase(const std::filesystem::path& folder, const std::string& conf);

} // namespace pushed_files
