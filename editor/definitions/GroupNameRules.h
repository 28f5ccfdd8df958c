#pragma once

#include <string>
#include <vector>

// The rules of the group-name dialogs: proposing a device's group, the
// checks of a new group and the smallest extension a group's devices need.
namespace GroupNameRules
{
struct Proposal
{
    std::string group;
    std::string extension;
    int size = 0;
};

// The device name without its trailing number is the group (the whole name,
// trimmed, when nothing is left); the number is the extension when it fits.
Proposal ProposeGroup(const std::string& deviceName, int width);
// Empty when the group may be added, else the refusal; focusOnSize tells
// which field the refusal concerns.
std::string CheckNewGroup(const std::string& name, const std::string& sizeText, int width,
                          const std::vector<std::string>& listedNames, bool& focusOnSize);
// Empty when a group of the width can be written into the panel texts and
// the controller text and be read back whole, else the refusal naming the
// character: a comma, a double quote, and for 8-character groups, which
// begin their devices' lines, a leading "#" or "[".
std::string UnreadableGroup(const std::string& name, int width);
// The largest number of characters, leading blanks removed, in the last
// presentSize characters of the names.
int MinExtension(const std::vector<std::string>& deviceNames, int presentSize);
// Largest id + 1, 0 for none.
int NextGroupId(const std::vector<int>& ids);
} // namespace GroupNameRules
