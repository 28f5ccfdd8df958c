#pragma once

#include "CMembershipView.h"
#include "MessageBox.h"

// The bins view: source bins and destination bins with their members, and
// the two bin name editors.
class CBinEditor : public CMembershipView
{
public:
    static constexpr int kResourceId = 585;
    static constexpr int kDone = IDOK;
    static constexpr int kSourceNames = 1407;
    static constexpr int kDestNames = 1408;
    static constexpr int kTitle = 1409;
    static constexpr int kPlaceholder = 1410;

    explicit CBinEditor(IDefinitionViewHost& host);

    void OnSrcBinNames();
    void OnDestBinNames();

protected:
    void OnCommand(int id) override;
    void EnableNameButtons(bool enabled) override;
};
