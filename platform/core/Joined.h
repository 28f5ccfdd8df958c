#pragma once

#include <string>
#include <string_view>
#include <vector>

// The texts in order with the separator between each two: "a, b, c".
std::string Joined(const std::vector<std::string>& texts, std::string_view separator = ", ");
