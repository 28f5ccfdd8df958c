/*
 * Puts the separator before each text but the first; no texts give an empty string.
 */
#include "Joined.h"

std::string Joined(const std::vector<std::string>& texts, std::string_view separator)
{
    std::string joined;
    for (std::size_t at = 0; at < texts.size(); ++at)
    {
        if (at > 0)
            joined += separator;
        joined += texts[at];
    }
    return joined;
}
