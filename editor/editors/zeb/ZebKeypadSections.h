#pragma once

#include <string>
#include <unordered_set>
#include <vector>

class CButtonList;
class CConfParse;
class CFxnAccess;
class CJR4Editor;
class CSrcDestDeviceDef;
class CSrcDestDeviceList;
class TextFileWriter;

// The two keypad sections of the ZEB panel texts: one line per keypad key
// that shows a device group (sources on the first label, destinations on
// the second), by group in the order the groups first occur among the
// installation's devices, with the key's unit. Every ZEB editor with keypad
// keys writes and reads them here.
class ZebKeypadSections
{
public:
    // Writes the section of keys 1 to keyCount - 1. With trimmedLabels a
    // group's 8-character label loses its trailing blanks before the keys'
    // texts are compared with it.
    static void Write(TextFileWriter& text, CJR4Editor& model, const CButtonList& keys, int keyCount, bool destinations,
                      bool trimmedLabels = false);
    // Puts each line's group onto the keypad key of its unit, when a device
    // of the installation is in that group; the groups of those lines.
    static std::vector<std::string> Read(CConfParse& parse, const CJR4Editor& model, CButtonList& keys, int keyCount,
                                         const CFxnAccess& functions, bool destinations);
    // Whether a keypad key that shows the group text for the device keeps
    // it when the text is written and read again: a device of the list must
    // have it as group label, for a line to be written, and one as group
    // name text, for the line to be read.
    static bool KeepsGroupText(CJR4Editor& model, bool destinations, const CSrcDestDeviceDef& device,
                               const std::string& text, bool trimmedLabels);
    // The first keypad key whose function name reads as the unit (its third
    // text becomes that name); -1 none, also for unit -1 (no unit read).
    static int FindKeyByUnit(CButtonList& keys, int keyCount, const CFxnAccess& functions, int unit);

private:
    static std::unordered_set<std::string> GroupsInUse(const CJR4Editor& model, const CSrcDestDeviceList& list,
                                                       const std::vector<std::vector<std::string>>& lines);
};
