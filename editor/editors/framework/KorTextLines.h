#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

class CSrcDestDeviceDef;
class TextFileWriter;

// Lines that the KOR and DYM panel texts share: section comments, device
// lines with sixteen level columns, key lines and placeholders. Each text
// ends with its line feed.
namespace KorTextLines
{
constexpr int kLevels = 16;
// The two comments that head the level columns of a device section.
constexpr const char* kLevelRuler =
    "#              L1   L2   L3   L4   L5   L6   L7   L8   L9   L10  L11  L12  L13  L14  L15  L16\n"
    "#             ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ---- ----\n";

// A device section's header with the three comments of the source
// section.
std::string DeviceSectionStart(const char* header);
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
// The line with the device's key on each level slot it is on, -1 elsewhere.
std::string DeviceLine(const CSrcDestDeviceDef& device, bool leftAligned);
// The same line written straight into the file's gathered text, for
// sections of thousands of them.
void WriteDeviceLine(TextFileWriter& file, const CSrcDestDeviceDef& device, bool leftAligned);
// The lines of the devices in order, each written as WriteDeviceLine
// writes it.
void WriteDeviceLines(TextFileWriter& file, std::span<const CSrcDestDeviceDef* const> devices, bool leftAligned);
// The device's key on each logical level whose mapped physical level the
// device is on, -1 elsewhere (and for unmapped levels).
std::array<int, kLevels> MappedValues(const CSrcDestDeviceDef& device, const std::array<int, kLevels>& levelMap);
// Eight blanks and commas times "," and four blanks.
std::string Placeholder(int commas);
// "%8s,%4s,%02d,Y" with the aligned names.
std::string KeyLine(const CSrcDestDeviceDef& device, int number);
// "%8s,%4s,%2s,Y" with blanks.
std::string BlankKeyLine();
// A device on a key, with the number written for the key; no device when
// the key carries none the model knows.
using KeyedDevice = std::pair<const CSrcDestDeviceDef*, int>;
// A key section: its header and comments, a key line for each key that
// carries a device, the blank key line when none does, two empty lines.
std::string KeySection(const char* header, const std::vector<KeyedDevice>& keys);
// A keypad line: the group names filled to 8 and 4 columns, then the unit.
std::string KeypadLine(const std::string& group, const std::string& group4, const std::string& unit);
// The same line written straight into the file's gathered text.
void WriteKeypadLine(TextFileWriter& file, const std::string& group, const std::string& group4,
                     const std::string& unit);
} // namespace KorTextLines
