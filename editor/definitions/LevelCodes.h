#pragma once

#include <string>
#include <vector>

// The per-level value codes of a router device and the texts that the
// level grid shows for them.
namespace LevelCodes
{
constexpr int kNone = -1;
constexpr int kRemoveSource = -3; // also "remove the pool" of a destination
constexpr int kRemoveDest = -4;
constexpr int kCopy = -5;
constexpr int kDisconnect = 4095;
constexpr int kSalvoBase = 4096;
constexpr int kSalvoSaveBase = 4224;
constexpr int kSalvoCount = 128;
constexpr int kTieline = 8224;
// Numbers from here on would read back as the codes above.
constexpr int kFirstRefusedNumber = 4095;

constexpr const char* kRemoveText = "Remove";
constexpr const char* kDisconnectText = "Disconnect";
constexpr const char* kTielineText = "Tieline";
constexpr const char* kSalvoText = "Salvo # ";
constexpr const char* kSalvoSaveText = "Salvo Save # ";
constexpr const char* kNumberRefused = "Input/Output number must be below 4095";

// The Options text of a source level from the device list's cell.
std::string SourceOptionFromCell(const std::string& cell);
// The source value of an Options text with an empty Input: a code or -1.
int SourceValueFromOption(const std::string& option);
// Every choice of a source level's Options (after the leading "").
std::vector<std::string> SourceOptionChoices();

// Attribute texts by the level's signal type; "" for a code without text.
std::string AttributeText(int code, const std::string& signalType);
// -1 for a text that names no attribute.
int AttributeCode(const std::string& text);
std::vector<std::string> AttributeChoices(const std::string& signalType);

// The copy entry of grid row index ("3-Copy Video").
std::string CopyEntry(int row, const std::string& levelName);
// "Copy" after the first character.
bool IsCopyEntry(const std::string& text);
// The row number in front of "-Copy"; 0 when there is none.
int CopySourceOf(const std::string& text);

// Only decimal digits, at least one.
bool IsNumber(const std::string& text);
} // namespace LevelCodes
