/*
 * Converts level values to cell texts and back. For sources, Format and Parse mirror each other
 * over the reserved values, so a change to a marker or its numbering must be made in both.
 * Destinations use plain numbers in both directions. ReservedSortName has its own spelling, which
 * Parse does not read back.
 */
#include "DeviceLevelText.h"

#include "Format.h"

#include <algorithm>
#include <cstdlib>

namespace DeviceLevelText
{

bool IsReserved(int value)
{
    // The disconnect value and both salvo ranges adjoin, so one test covers 4095 to 4351.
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
    // Numbering starts at 0: 4096 reads "SALVO0", and 4224 starts again as "SALVOSV0".
    if (value >= kSalvoFirst && value < kSalvoSaveFirst)
        return "SALVO" + std::to_string(value - kSalvoFirst);
    if (value >= kSalvoSaveFirst && value < kSalvoSaveEnd)
        return "SALVOSV" + std::to_string(value - kSalvoSaveFirst);
    return std::to_string(value);
}

namespace
{
// The number after a marker inside the text, or -1 when none follows.
int NumberAfter(const std::string& text, size_t position)
{
    const size_t digits = text.find_first_of("0123456789", position);
    // The digits must follow at once: "SALVO5" gives 5, while "SALVO 5" gives -1.
    return digits == position ? std::atoi(text.c_str() + digits) : -1;
}

int ParseSourceName(const std::string& text)
{
    if (text == "DISC")
        return kDisconnect;
    if (text == "TIE")
        return kTieLine;
    // The longer marker is tried first because it contains "SALVO"; otherwise "SALVOSV3" would
    // give 4096 instead of 4227. A missing number counts as 0.
    const size_t saveAt = text.find("SALVOSV");
    if (saveAt != std::string::npos)
        return kSalvoSaveFirst + std::max(NumberAfter(text, saveAt + 7), 0);
    const size_t salvoAt = text.find("SALVO");
    if (salvoAt != std::string::npos)
        return kSalvoFirst + std::max(NumberAfter(text, salvoAt + 5), 0);
    // This value, -2, means "not a name" and tells Parse to try a plain number.
    return kNone - 1;
}
} // namespace

int Parse(const std::string& text, bool source)
{
    const std::string trimmed = TrimLeft(text);
    if (source)
    {
        const int named = ParseSourceName(trimmed);
        if (named != kNone - 1)
            return named;
    }
    // Without this test atoi would turn "abc" into 0, a real value, instead of kNone.
    if (trimmed.empty() || (trimmed[0] != '-' && (trimmed[0] < '0' || trimmed[0] > '9')))
        return kNone;
    return std::atoi(trimmed.c_str());
}

std::string ReservedSortName(int value)
{
    if (value == kDisconnect)
        return "DISC";
    if (value == kTieLine)
        return "TIE";
    // Counts from 1, unlike the cell text: 4096 gives "SALVO 1". The value must be a reserved one,
    // as nothing checks it here. The "::" reaches the global Format, which this namespace's own
    // Format hides.
    if (value < kSalvoSaveFirst)
        return ::Format("SALVO %d", value - kDisconnect);
    return ::Format("SALVOSV %d", value - (kSalvoSaveFirst - 1));
}

std::string TrimLeft(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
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
