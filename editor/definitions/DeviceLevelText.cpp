#include "DeviceLevelText.h"

#include "Format.h"

#include <cstdlib>

namespace DeviceLevelText
{

bool IsReserved(int value)
{
    return (value >= kDisconnect && value < kSalvoSaveEnd) || value == kTieLine;
}

std::string Format(int value, bool source)
{
    if (value == kNone)
        return std::string();
    if (!source)
        return std::to_string(value);
    if (value == kDisconnect)
        return "DISC";
    if (value == kTieLine)
        return "TIE";
    if (value >= kSalvoFirst && value < kSalvoSaveFirst)
        return "SALVO" + std::to_string(value - kSalvoFirst);
    if (value >= kSalvoSaveFirst && value < kSalvoSaveEnd)
        return "SALVOSV" + std::to_string(value - kSalvoSaveFirst);
    return std::to_string(value);
}

std::string ReservedSortName(int value)
{
    if (value == kDisconnect)
        return "DISC";
    if (value == kTieLine)
        return "TIE";
    if (value < kSalvoSaveFirst)
        return ::Format("SALVO %d", value - kDisconnect);
    return ::Format("SALVOSV %d", value - (kSalvoSaveFirst - 1));
}

std::string TrimLeft(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

bool IsBlank(const std::string& text)
{
    return TrimLeft(text).empty();
}

int LeadingNumber(const std::string& text)
{
    return std::atoi(TrimLeft(text).c_str());
}
} // namespace DeviceLevelText
