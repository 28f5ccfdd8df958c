/*
 * Works out how many copies a replication may make, from the room in the device list and from the
 * digits of the names, and words the reason when the digits allow none. The functions are
 * independent of each other and keep no state. WhyNoCopies does not check the capacity itself; its
 * text fits only after Capacity has returned 0.
 */
#include "ReplicateDialogRules.h"

#include "Format.h"
#include "ReplicaNames.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace ReplicateDialogRules
{
namespace
{
int LastHexDigit(const std::string& number)
{
    // A missing or non-hex last character counts as 10, which limits Capacity to 5 copies at most.
    if (number.empty() || !std::isxdigit(static_cast<unsigned char>(number.back())))
        return 10;
    return static_cast<int>(std::strtol(number.substr(number.size() - 1).c_str(), nullptr, 16));
}
} // namespace

int AllowedByDeviceLimit(int rows, int count, bool linked)
{
    const int needed = linked ? 2 * count : count;
    if (rows + needed <= kMaxDevices)
        return -1;
    // With 3070 rows and 2 linked copies, 4 places are needed but 2 are left, so 1 copy fits. The
    // max covers a list already over the limit.
    const int room = kMaxDevices - rows;
    return std::max(linked ? room / 2 : room, 0);
}

int Capacity(const std::string& number8, const std::string& number4)
{
    if ((number8 + number4).find_first_of("ABCDEF") != std::string::npos)
    {
        const int larger = std::max(LastHexDigit(number8), LastHexDigit(number4));
        return larger >= 15 ? 0 : 15 - larger;
    }
    const bool eightIsSmall = number8.size() <= number4.size();
    const std::string& small = eightIsSmall ? number8 : number4;
    const std::string& other = eightIsSmall ? number4 : number8;
    // One name without a number is enough to rule out copies here, whereas
    // ReplicaNames::ComputeHeadroom falls back on the other number.
    if (small.empty())
        return 0;
    const int capacity = std::min(ReplicaNames::AllNines(small.size()) - std::atoi(small.c_str()),
                                  ReplicaNames::AllNines(other.size()) - std::atoi(other.c_str()));
    return std::max(capacity, 0);
}
std::string WhyNoCopies(const std::string& number8, const std::string& number4)
{
    const bool hexNames = (number8 + number4).find_first_of("ABCDEF") != std::string::npos;
    if (hexNames || (!number8.empty() && !number4.empty()))
        return ": the numbers of its names are already the highest their digits hold";
    if (number8.empty() && number4.empty())
        return ": its names end without a number to count up";
    // Exactly one number is empty at this point, so the test on number8 identifies the name.
    return Format(": its %d-character name ends without a number to count up", number8.empty() ? 8 : 4);
}
} // namespace ReplicateDialogRules
