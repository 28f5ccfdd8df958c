#pragma once

#include "CVarcEditor.h"

#include <string>
#include <vector>

// An editor for the editor factory that remembers which devices it was
// asked to refresh.
class RecordingEditor : public CVarcEditor
{
public:
    explicit RecordingEditor(std::vector<std::string>& refreshed) : refreshed_(refreshed) {}
    int RefreshStoredEntry(const std::string& deviceName) override
    {
        refreshed_.push_back(deviceName);
        return 1;
    }

private:
    std::vector<std::string>& refreshed_;
};
