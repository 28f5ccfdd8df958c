/*
 * Resets and copies a device record to several depths, which differ in the members that survive
 * and in whether the machine-control relays are freed.
 */
#include "CSrcDestDeviceDef.h"

CSrcDestDeviceDef::CSrcDestDeviceDef()
{
    ClearLevels();
}

void CSrcDestDeviceDef::Reset()
{
    // The kept members are put into a fresh record that then replaces this one, so a member added
    // to the class is reset unless it is also listed here.
    CSrcDestDeviceDef defaults;
    defaults.tally = tally;
    defaults.machineControl = machineControl;
    defaults.lookupName_ = lookupName_;
    defaults.optionE = optionE;
    defaults.sync = sync;
    *this = defaults;
}

void CSrcDestDeviceDef::OnNewDocument()
{
    // Reset carries the machine-control words over, so they still name their relays when
    // machineControl.Reset frees them.
    Reset();
    tally.Reset();
    machineControl.Reset();
}

void CSrcDestDeviceDef::ResetToNew()
{
    ResetRowMembers();
    optionA = 0;
    optionB = 0;
    optionD = -1;
    tally.Reset();
    machineControl.SetResetValues();
    category.clear();
    linkA = -1;
    linkB = -1;
    linkText.clear();
    extraText.clear();
    description.clear();
    state = 0;
    optionE = 0;
    sync = 0;
}

void CSrcDestDeviceDef::ResetRowMembers()
{
    key = -1;
    inUse = 0;
    group = -1;
    shortGroup = -1;
    ClearLevels();
    shortName.clear();
    longName.clear();
    optionC = 0;
    lookupName_.clear();
}

void CSrcDestDeviceDef::ClearLevels()
{
    levels.fill(-1);
}

void CSrcDestDeviceDef::Assign(const CSrcDestDeviceDef& other)
{
    if (&other == this)
        return;
    // The assignment below overwrites the whole record, so what must survive is saved first and
    // put back after it.
    const std::string keptLookupName = lookupName_;
    const int keptOptionE = optionE;
    const int keptSync = sync;
    *this = other;
    lookupName_ = keptLookupName;
    optionE = keptOptionE;
    sync = keptSync;
}

void CSrcDestDeviceDef::CopyTo(CSrcDestDeviceDef& other) const
{
    if (&other == this)
        return;
    // Unlike in Assign, option E and sync are copied along.
    const std::string keptLookupName = other.lookupName_;
    other = *this;
    other.lookupName_ = keptLookupName;
}
