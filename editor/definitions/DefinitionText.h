#pragma once

#include "CConfNameFormatter.h"

#include <string>

// Text helpers of the definition rules.
namespace DefinitionText
{
// The text trimmed as CConfNameFormatter::Trim does (trimTrailing,
// trimLeading or trimBoth).
inline std::string Trimmed(std::string text, int mode)
{
    CConfNameFormatter().Trim(text, mode);
    return text;
}

inline int Length(const std::string& text)
{
    return static_cast<int>(text.size());
}
} // namespace DefinitionText
