#pragma once

#include <string>

// Whole-file helpers for byte-exact comparisons in tests.
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);
