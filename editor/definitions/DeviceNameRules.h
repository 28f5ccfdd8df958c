#pragma once

#include <string>

// The rules of router device names: a group name, blanks, then an
// extension (the device's number), filling the 8- or 4-character width.
namespace DeviceNameRules
{
constexpr int kWidth8 = 8;
constexpr int kWidth4 = 4;
constexpr int kMaxDeviceIndex = 3072;

// Group, blanks up to the width, extension; no blanks when they fill it.
std::string ComposeDeviceName(const std::string& group, const std::string& extension, int width);
// The largest name of the group: the group, blanks, and as many "9" as the
// extension size (at least the extension's length when one is given or the
// size is -1).
std::string MaximumValue(const std::string& group, const std::string& extension, int width, int size);
// The typed extension trimmed, cut to the extension size, then cut so that
// group and extension fit the width.
std::string FitExtension(const std::string& extension, int size, int groupLength, int width);
// The extension of a stored name: the name without the group's characters,
// trimmed, keeping its last size characters.
std::string StoredExtension(const std::string& name, int groupLength, int size);
// The up-down of an extension size may move to the position.
bool ExtensionSizeAllowed(int position, int extensionLength, int groupLength, int width);
// An index field's text (digits) within 0..kMaxDeviceIndex.
bool IndexTextAllowed(const std::string& text);
// Empty when the name is acceptable for a new device, else the refusal.
std::string CheckNewDeviceName(const std::string& name);
// Empty when a source's or destination's 8-character name can begin a line
// of a panel text and be read back as that device, else the refusal: a
// leading "#" or "[", a comma, which splits the name wherever the panel
// texts or the controller text hold it, or a double quote, which ends the
// name where a QJ panel's configuration text holds it.
std::string Name8Refusal(const std::string& name8);
// The same for a 4-character name, which never begins a line: a comma or a
// double quote.
std::string Name4Refusal(const std::string& name4);
} // namespace DeviceNameRules
