#pragma once

#include <functional>
#include <string>

// What the import workers hand their results to: the document's two import
// services (true when the file was taken over) and the programming status
// panel's rows. A service left empty counts as failed; rows without a
// panel go nowhere.
struct ImportServices
{
    using Import =
        std::function<bool(const std::string& deviceName, const std::string& model, const std::string& localFolder)>;
    using Progress = std::function<void(const std::string& deviceName, int percent, int transferId, int kind)>;

    Import applyEncoding;
    Import importHwProfile;
    Progress postProgress;
};
