#pragma once

#include "CQJCommandPage.h"

// The page of the menu-loading keys: the menu the key loads.
class CMenuAttrbPage : public CQJCommandPage
{
public:
    static constexpr int kResourceId = 102;
    static constexpr int kFunction = 1385;
    static constexpr int kMenu = 1177;

    CMenuAttrbPage();

protected:
    void ResetControls() override;
};
