#pragma once

#include <string>

// The checks the replication dialog makes before it closes: how many
// devices the list may still take and how many copies the names' numbers
// can count.
namespace ReplicateDialogRules
{
constexpr int kMaxDevices = 3072;

// -1 when rows plus the copies (twice with the linked device) fit;
// otherwise the copies that still fit (0: none).
int AllowedByDeviceLimit(int rows, int count, bool linked);
// How many copies the two number suffixes can count.
int Capacity(const std::string& number8, const std::string& number4);
// Why the two number suffixes allow no copy, told after the count: a name
// without a number, or numbers already at the highest their digits hold.
std::string WhyNoCopies(const std::string& number8, const std::string& number4);
} // namespace ReplicateDialogRules
