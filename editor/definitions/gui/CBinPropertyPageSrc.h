#pragma once

#include "CMembershipPage.h"
#include "MessageBox.h"

// The "Sources" page of the bins view: source devices against source bins.
class CBinPropertyPageSrc : public CMembershipPage
{
public:
    static constexpr int kResourceId = 586;
    static constexpr int kGrid = 1411;
    static constexpr int kSave = IDOK;
    static constexpr int kCancel = IDCANCEL;

    explicit CBinPropertyPageSrc(IDefinitionViewHost& host);
};
