/*
 * Translates between a source level's numeric value and its option text, in both directions; the
 * two functions must change together, since Value parses the wording that Text produces.
 */
#include "LevelOptionText.h"

#include "DeviceLevelText.h"
#include "Format.h"

#include <cstdlib>

namespace LevelOptionText
{
std::string Text(int value)
{
    if (value == DeviceLevelText::kDisconnect)
        return "Disconnect";
    if (value == DeviceLevelText::kTieLine)
        return "Tieline";
    // Everything from kSalvoSaveFirst up counts as a salvo save, so the single codes are tested
    // first.
    if (value >= DeviceLevelText::kSalvoSaveFirst)
        return Format("Salvo Save # %d", value - DeviceLevelText::kSalvoSaveFirst);
    return Format("Salvo # %d", value - DeviceLevelText::kSalvoFirst);
}

int Value(const std::string& option)
{
    if (option == "Disconnect")
        return DeviceLevelText::kDisconnect;
    if (option == "Tieline")
        return DeviceLevelText::kTieLine;
    const size_t hash = option.rfind('#');
    if (hash == std::string::npos)
        return 0;
    // atoi yields 0 when no digits follow the "#", which selects the first salvo of the range.
    const int salvo = std::atoi(option.c_str() + hash + 1);
    const bool save = option.rfind("Salvo Save", 0) == 0;
    return (save ? DeviceLevelText::kSalvoSaveFirst : DeviceLevelText::kSalvoFirst) + salvo;
}
} // namespace LevelOptionText
