#pragma once

#include <array>
#include <string>

class CSrcDestDeviceDef;

// Lines that the KOR and DYM panel texts share: section comments, device
// lines with sixteen level columns, key lines and placeholders. Each text
// ends with its line feed.
namespace KorTextLines
{
constexpr int kLevels = 16;

std::string SourceSectionStart();
// Header and the two level-ruler comments of the primary-output section.
std::string OutputSectionStart();
// A section header followed by the three comments of key lines.
std::string KeySectionStart(const char* header);
// A keypad section header followed by its five comments; the last comment
// of the DYM form has no blank before its dashes.
std::string KeypadSectionStart(const char* header, bool dymForm = false);

// Name padded with blanks on the right (never cut).
std::string Padded(const std::string& name, int width);
// Name with its number aligned to the width, then padded.
std::string Aligned(const std::string& name, int width);
// Names, then "," and each level value: "%4d" right-aligned, or left-aligned
// in four columns.
std::string DeviceLine(const CSrcDestDeviceDef& device, const std::array<int, kLevels>& values, bool leftAligned);
// The device's key on each level slot it is on, -1 elsewhere.
std::array<int, kLevels> SlotValues(const CSrcDestDeviceDef& device);
// The device's key on each logical level whose mapped physical level the
// device is on, -1 elsewhere (and for unmapped levels).
std::array<int, kLevels> MappedValues(const CSrcDestDeviceDef& device, const std::array<int, kLevels>& levelMap);
// Eight blanks and commas times "," and four blanks.
std::string Placeholder(int commas);
// "%8s,%4s,%02d,Y" with the aligned names.
std::string KeyLine(const CSrcDestDeviceDef& device, int number);
// "%8s,%4s,%2s,Y" with blanks.
std::string BlankKeyLine();
} // namespace KorTextLines
