#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Frames of the front-panel bus as the emulators send them: the 54-byte
// header (big-endian length and magic, every other field zero) and one record.
namespace FrontPanelFrame
{

constexpr size_t kHeaderSize = 54;
constexpr uint32_t kMagic = 0xCAFEBEEF;
constexpr size_t kMaxBodySize = 2000;
constexpr uint8_t kButtonGroup = 50;
constexpr uint8_t kPhysicalButton = 3;
constexpr uint8_t kTypeButtonPress = 1;
constexpr uint8_t kTypeMaintenance = 5;
constexpr uint8_t kTypeButtonMap = 7;
constexpr uint8_t kTypeButtonPressAlt = 20;
constexpr uint8_t kTypeColourText = 64;
constexpr uint8_t kTypeText = 65;
constexpr uint8_t kTypeColour = 66;

std::vector<uint8_t> Build(const uint8_t* record, size_t length);
std::vector<uint8_t> KeyEvent(int keyNumber, int messageType, int state);
std::vector<uint8_t> ModuleReset(uint8_t moduleType);

} // namespace FrontPanelFrame
