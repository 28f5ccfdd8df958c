#pragma once

#include <string>
#include <vector>

class CQvlDataStore;

// Each device is programmed through a transfer file named after it
// (CVarcDoc::ConfFileName), and names that differ only in letter case or in
// characters other than letters, digits and "_" give one file name: "KP-1",
// "KP_1" and "kp.1" all give "kp_1.conf". One request writing that file for
// two devices would send one device's configuration to the other, so a name
// is refused where it enters the installation when another device already
// has its file, and a run over devices that share one is refused whole.
class TransferFileNames
{
public:
    // The installation's device, other than the one named ownName, whose
    // transfer file the name would share; empty when there is none.
    static std::string SharedWith(const CQvlDataStore& store, const std::string& name, const std::string& ownName);
    // The refusal of the name, naming that device; empty when there is none.
    static std::string NameRefusal(const CQvlDataStore& store, const std::string& name,
                                   const std::string& ownName = std::string());
    // Shows the refusal of the name, if any; true when it was refused.
    static bool Refuses(const CQvlDataStore& store, const std::string& name, const std::string& ownName);
    // The names, in their order, grouped by the transfer file they share;
    // names whose file is their own are left out.
    static std::vector<std::vector<std::string>> SharingGroups(const std::vector<std::string>& names);
    // The refusal of a run over all devices when two of its on-line devices
    // share a transfer file, naming them; empty when the run may go.
    static std::string RunRefusal(CQvlDataStore& store);
};
