#pragma once

#include <functional>
#include <string>

class CQvlDataStore;

// Paste from the overview's device menu: the copied device's whole
// configuration is written under another device of the same model, which
// keeps its own file header and node id. Two temporary editors of the
// copied model's class do the work: one opens the copied device, one the
// target.
class DevicePaste
{
public:
    static constexpr int kCopyingPicture = 319;
    static constexpr int kCopyingSourcesPicture = 325;
    static constexpr const char* kMismatch = "Devices types don't match. Can not Paste";
    static constexpr const char* kNoPasteSources = "Paste sources Option is not defined for this device";

    // Shows the working mark on the target while the paste runs: the
    // picture's id to show, 0 when the paste has ended.
    using Mark = std::function<void(int pictureId)>;

    // Nothing when the copied device is no longer stored; the refusal
    // message for another model or a model whose editor is missing; a
    // failed open or store is reported and stores nothing.
    static void Paste(CQvlDataStore& store, const std::string& copied, const std::string& target, const Mark& mark);
    // Only the copied device's source keys (and for all but the ZEB-64
    // family its source names and AUX assignments) go to the target; its
    // other keys stay. A target of another model is left alone silently.
    static void PasteSources(CQvlDataStore& store, const std::string& copied, const std::string& target,
                             const Mark& mark);
    // Whether a device of the target model takes the copied model's paste.
    static bool Accepts(const std::string& copiedModel, const std::string& targetModel);
    static bool TakesPasteSources(const std::string& copiedModel);

private:
    static void PasteQJ(const std::string& copied, const std::string& copiedModel, const std::string& target,
                        const std::string& targetModel, const Mark& mark);
};
