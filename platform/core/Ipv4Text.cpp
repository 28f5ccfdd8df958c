/*
 * Leaves the check to inet_pton, which returns 1 for a valid address.
 */
#include "Ipv4Text.h"

#include <arpa/inet.h>

bool Ipv4Text::IsDottedQuad(const std::string& text)
{
    in_addr address{};
    return inet_pton(AF_INET, text.c_str(), &address) == 1;
}
