#pragma once

#include <cstdint>
#include <string>
#include <vector>

class IEditorStore;

// The controller's edit parked when its tab was left, as seen by a save of
// the controller itself: every writer of the controller record (the
// controller's own lists, bins, categories, ports, expansion, imports)
// stores through here. The parked edit takes over the sections the save
// changed, so that its later OK writes back both the saved data and its own
// unconfirmed changes. Where both changed the same section the user is
// asked which to keep; keeping what was saved is the default.
class CParkedControllerEdit
{
public:
    // Reads the parked edit of the device and the text stored before the
    // save; nothing is held when no edit of the device is parked.
    CParkedControllerEdit(IEditorStore& store, const std::string& deviceName);

    // After the save stored the text: the parked edit takes its sections
    // over. Nothing happens without a parked edit.
    void TakeOver(const std::vector<uint8_t>& saved);

    // The parked text after the save: the sections the save changed come
    // from the saved text, the others from the parked one; for a section
    // both changed, keepSaved decides (asked only when there is one).
    static std::string Merge(const std::string& before, const std::string& parked, const std::string& saved,
                             bool (*keepSaved)(const std::vector<std::string>& headers));

private:
    IEditorStore& store_;
    std::string key_;
    std::string parked_;
    std::string before_;
    bool held_ = false;
};
