/*
 * Copies a message text, turning null and empty into unset.
 */
#include "DevMgrCBMsg.h"

std::optional<std::string> DevMgrCBMsg::Stored(const char* text)
{
    if (text == nullptr || *text == '\0')
        return std::nullopt;
    return std::string(text);
}
