/*
 * Validates the input for a pre-defined controller and builds its table entry. MakeEntry checks
 * nothing itself, so Check has to accept the values first.
 */
#include "PreDefinedEntries.h"

#include "CConfNameFormatter.h"
#include "Format.h"

namespace
{

bool PortInRange(int port)
{
    return port >= PreDefinedEntries::kLowestPort && port <= PreDefinedEntries::kHighestPort;
}

} // namespace

// Returns the first failure found, or an empty refusal when all is accepted.
PreDefinedEntries::Refusal PreDefinedEntries::Check(std::string& name, int nmsPort, int configPort)
{
    // Trims the caller's own string, so the length checks count no outer blanks and the caller
    // goes on with the trimmed name.
    CConfNameFormatter().Trim(name, CConfNameFormatter::trimBoth);
    if (name.empty())
        return {"JR-4 Name cannot be blank", kNameField};
    if (name.size() >= kNameLimit)
        return {Format("Name cannot be longer than %u.", unsigned(kNameLimit)), kNameField};
    if (name.size() < kShortestName)
        return {Format("Name cannot be shorter than %u.", unsigned(kShortestName)), kNameField};
    if (name.find(',') != std::string::npos)
        return {"Name cannot contain \",\".", kNameField};
    if (!PortInRange(configPort) || !PortInRange(nmsPort))
        return {Format("Port out of range (%u to %u)", unsigned(kLowestPort), unsigned(kHighestPort)), kPortField};
    return {};
}

// Both ports are plain ints with the NMS port first, so swapped arguments would compile unnoticed.
PreConfiguredController PreDefinedEntries::MakeEntry(const std::string& name, const std::string& ip, int nmsPort,
                                                     int configPort)
{
    PreConfiguredController entry;
    entry.category = 1;
    entry.tier = 1;
    entry.family = 1;
    entry.service = 0;
    entry.model = kModel;
    entry.portC = configPort;
    entry.portN = nmsPort;
    entry.ip = ip;
    entry.name = name;
    return entry;
}
