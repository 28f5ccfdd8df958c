/*
 * Turns one panel key, read out as a ControlElement, into the entry form of the firmware.
 * ConvertControl answers types 0 and 1 with a blank entry; for other types it copies the common
 * fields and then lets ConvertByType choose control type, data source and parameters by function
 * type. The common fields must be in place first, because some types then adjust the attributes,
 * command or status already copied. The result of ConvertByType becomes the entry's set flag.
 */
#include "CVarcConfigAPI.h"

namespace
{
constexpr int kListAttributeBit = 0x10;
// Types 5 and 6 use these two fixed bases; types such as 7, 15 and 33 take the element's own
// sourceBase instead.
constexpr int kSourceTableBase = 10;
constexpr int kDestinationTableBase = 11;
constexpr int kSalvoStatus = 37;

using Entry = CVarcConfigAPI::ControlEntry;

// The fields that follow the function type; the rest is common.
void Set(Entry& entry, int controlType, int base, int lookup, int p0 = -1, int p1 = -1, int p2 = -1)
{
    // Writes params 0 to 2 only, with -1 for those not given; params 3 and 4 keep the values
    // ConvertControl stored before.
    entry.controlType = controlType;
    entry.dataSourceBase = base;
    entry.dataSourceLookupKey = lookup;
    entry.params[0] = p0;
    entry.params[1] = p1;
    entry.params[2] = p2;
}

Entry BlankEntry()
{
    Entry entry;
    // A blank key still counts as set, which tells it apart from a function type that could not be
    // converted.
    entry.set = true;
    entry.controlType = 1;
    entry.params = {-1, -1, -1, -1, -1};
    return entry;
}

// False for a function type the firmware entry has no form for.
bool ConvertByType(Entry& entry, const ControlElement& e, const CVarcConfigAPI::ControlLookups& l)
{
    const int key = e.deviceKey;
    const int lookup = l.lookupKey;
    switch (e.functionType)
    {
    case 2:
        Set(entry, 1, 0, key, l.fourthParam);
        return true;
    case 3:
    case 42:
        Set(entry, 5, 0, key);
        return true;
    case 4:
        Set(entry, 6, 0, key);
        return true;
    case 5:
        Set(entry, 2, kSourceTableBase, key, -1, e.attributes2, e.extraB);
        return true;
    case 6:
        // A zero becomes -1 in the entry's attributes2 as well as in params[1]; type 5 passes its
        // zero on unchanged.
        entry.attributes2 = e.attributes2 == 0 ? -1 : e.attributes2;
        Set(entry, 3, kDestinationTableBase, key, -1, entry.attributes2, e.extraB);
        return true;
    case 7:
        Set(entry, 4, e.sourceBase, key);
        return true;
    case 8:
        Set(entry, 2, e.sourceBase, 0);
        return true;
    case 10:
        Set(entry, 3, e.sourceBase, 0);
        return true;
    case 12:
        Set(entry, 7, 0, lookup);
        return true;
    case 13:
        // The key -1 is flagged with 1 in params[0]; a key such as 5 gives 0 there.
        Set(entry, 8, 0, key, key == -1 ? 1 : 0);
        return true;
    case 14:
        Set(entry, 1, 0, lookup, lookup == 4 ? e.extraA : -1);
        return true;
    case 15:
        Set(entry, 10, e.sourceBase, -1);
        return true;
    case 16:
        Set(entry, 9, e.sourceBase, -1);
        return true;
    case 17:
        // No table list of the panel carries this id, so the firmware uses none.
        Set(entry, 9, -1, key);
        return true;
    case 18:
    case 20:
        Set(entry, 10, 0, key);
        return true;
    case 19:
        Set(entry, 9, 0, key);
        return true;
    case 21:
        entry.attributes1 |= kListAttributeBit;
        // The key is normally the base, but for lookup 6 it moves to params[0]. Key 12 with lookup
        // 3 gives base 12 and params[0] -1; with lookup 6 it gives base -1 and params[0] 12.
        Set(entry, 2, lookup == 6 ? -1 : key, lookup, lookup == 6 ? key : -1);
        return true;
    case 22:
    {
        entry.attributes1 |= kListAttributeBit;
        // Unlike type 21, lookup 7 moves the key to params[0] here too.
        const bool fromList = lookup == 6 || lookup == 7;
        Set(entry, 3, fromList ? -1 : key, lookup, fromList ? key : -1);
        return true;
    }
    case 23:
        Set(entry, 5, 0, lookup);
        return true;
    case 24:
        // Key 1 replaces the copied command 24 with 0; other keys keep 24.
        if (key == 1)
            entry.functionCommand = 0;
        Set(entry, 5, 0, key);
        return true;
    case 26:
        Set(entry, 1, 0, 0, l.fourthParam, -1, e.extraB);
        return true;
    case 27:
    case 29:
    case 30:
        Set(entry, 1, 0, lookup);
        return true;
    case 32:
        Set(entry, 1, e.sourceBase, key);
        return true;
    case 33:
        Set(entry, 3, e.sourceBase, key, l.extraParam, e.status == kSalvoStatus ? 1 : -1, e.extraB);
        return true;
    case 34:
        Set(entry, 6, 0, 0);
        return true;
    case 35:
        Set(entry, 1, -1, key);
        return true;
    case 36:
        Set(entry, 1, -1, lookup, key);
        return true;
    case 39:
        Set(entry, 6, -1, key);
        return true;
    case 40:
        Set(entry, 3, -1, key, -1, -1, e.extraB);
        return true;
    case 41:
    case 43:
        // Overrides the status copied from the element, whatever it was.
        entry.functionStatus = 2;
        Set(entry, 1, 0, key, l.fourthParam);
        return true;
    default:
        return false;
    }
}
} // namespace

CVarcConfigAPI::ControlEntry CVarcConfigAPI::ConvertControl(const ControlElement& element,
                                                            const ControlLookups& lookups)
{
    if (element.functionType == 0 || element.functionType == 1)
        return BlankEntry();
    ControlEntry entry;
    entry.excludeWord = element.excludeWord;
    entry.LbuttonIndex = element.controlIndex;
    entry.functionCommand = element.functionType;
    entry.functionStatus = element.status;
    entry.params[3] = lookups.fourthParam;
    entry.params[4] = lookups.fifthParam;
    entry.attributes1 = element.attributes1;
    entry.attributes2 = element.attributes2;
    entry.texts = element.texts;
    // For an unknown type the entry comes back with set false but its common fields filled, so
    // callers must test set before using it.
    entry.set = ConvertByType(entry, element, lookups);
    return entry;
}
