#pragma once

#include "CMembershipPage.h"
#include "MessageBox.h"

// The "Destinations" page of the bins view: destination devices against
// destination bins.
class CBinPropertyPageDest : public CMembershipPage
{
public:
    static constexpr int kResourceId = 589;
    static constexpr int kGrid = 1388;
    static constexpr int kSave = IDOK;
    static constexpr int kCancel = IDCANCEL;

    explicit CBinPropertyPageDest(IDefinitionViewHost& host);
};
