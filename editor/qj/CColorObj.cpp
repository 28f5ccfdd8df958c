/*
 * Appends entries to the colour table up to its limit, keeping repeated ids as separate entries.
 */
#include "CColorObj.h"

bool CColorObj::Add(int id, const std::string& entryName, int colourOn, int colourOff)
{
    if (EntryCount() >= kMaxEntries)
        return false;
    entries_.push_back({id, entryName.substr(0, kMaxNameLength), colourOn, colourOff});
    return true;
}
