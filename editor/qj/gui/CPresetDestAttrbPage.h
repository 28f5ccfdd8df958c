#pragma once

#include "CQJCommandPage.h"

// The preset destination page: the destination the key presets, shown on
// its "Dest" button.
class CPresetDestAttrbPage : public CQJCommandPage
{
public:
    static constexpr int kResourceId = 572;
    static constexpr int kFunction = 1383;
    static constexpr int kDestination = 1215;

    CPresetDestAttrbPage();

    void SetDestination(int index, const std::string& name);
    int DestinationIndex() const { return index_; }
    const std::string& DestinationName() const { return name_; }
    // A chosen destination other than the one shown goes to the keys; an
    // index of -1 empties the name.
    void ApplyDestination(const std::string& chosen, int index);

protected:
    void ResetControls() override;
    void OnCommand(int id) override;

private:
    int index_ = -1;
    std::string name_;
};
