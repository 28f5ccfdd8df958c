#pragma once

#include "CMembershipPage.h"

// The "Destinations" page of the categories view: destination devices
// against the categories by their destination ids.
class CCatPropPageDest : public CMembershipPage
{
public:
    static constexpr int kResourceId = 561;
    static constexpr int kGrid = 1388;
    static constexpr int kSave = 1391;
    static constexpr int kCancel = 1392;

    explicit CCatPropPageDest(IDefinitionViewHost& host);
};
