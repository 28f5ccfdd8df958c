#pragma once

#include "CMembershipPage.h"

// The "Sources" page of the categories view: source devices against the
// categories by their source ids.
class CCatPropPageSrc : public CMembershipPage
{
public:
    static constexpr int kResourceId = 562;
    static constexpr int kGrid = 1386;
    static constexpr int kSave = 1390;
    static constexpr int kCancel = 1393;

    explicit CCatPropPageSrc(IDefinitionViewHost& host);
};
