#include "ExpansionEntries.h"

#include "CConfNameFormatter.h"
#include "Format.h"
#include "SeparatedFieldText.h"

std::string ExpansionEntries::Check(std::string& name, int port)
{
    CConfNameFormatter().Trim(name, CConfNameFormatter::trimBoth);
    if (name.empty())
        return "JR-4 Name cannot be blank";
    if (name.size() > kNameLimit)
        return Format("Name cannot be longer than %u.", unsigned(kNameLimit));
    // The controller text lists the expanders with their names between
    // quotes, and its reader splits a line at every comma.
    const std::string unwritable = SeparatedFieldText::QuotedNameRefusal("JR-4 name", name);
    if (!unwritable.empty())
        return unwritable;
    if (port < kLowestPort || port > kHighestPort)
        return Format("Port out of range (%u to %u)", unsigned(kLowestPort), unsigned(kHighestPort));
    return {};
}
