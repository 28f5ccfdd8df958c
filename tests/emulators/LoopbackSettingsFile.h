#pragma once

#include <cstdint>
#include <string>

// Writes an emulator settings file (UTF-16 with byte-order mark) that
// points at the given port of 127.0.0.1.
void WriteLoopbackSettings(const std::string& path, uint16_t port);
