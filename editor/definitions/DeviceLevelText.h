#pragma once

#include <string>

// How a device's value on one level reads in the device list: sources show
// their reserved values by name, destinations plain numbers.
namespace DeviceLevelText
{
constexpr int kNone = -1;
constexpr int kDisconnect = 4095;
constexpr int kSalvoFirst = 4096;
constexpr int kSalvoSaveFirst = 4224;
constexpr int kSalvoSaveEnd = 4352;
constexpr int kTieLine = 8224;

bool IsReserved(int value);
// -1 gives the empty text.
std::string Format(int value, bool source);
// The stored value of a level cell: sources read "DISC", "TIE", "SALVO" n
// and "SALVOSV" n back; a cell that is not a number gives -1.
int Parse(const std::string& text, bool source);
// The name two reserved values are ordered by.
std::string ReservedSortName(int value);
// The leading decimal number of a text after leading blanks; 0 without one.
int LeadingNumber(const std::string& text);
std::string TrimLeft(const std::string& text);
std::string Trim(const std::string& text);
bool IsBlank(const std::string& text);
} // namespace DeviceLevelText
