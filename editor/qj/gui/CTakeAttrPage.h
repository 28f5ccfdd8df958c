#pragma once

#include "CQJCommandPage.h"

// The navigation take page: a status type. No function shows it yet.
class CTakeAttrPage : public CQJCommandPage
{
public:
    static constexpr int kResourceId = 559;
    static constexpr int kFunction = 1385;
    static constexpr int kStatusType = 1380;

    CTakeAttrPage();

protected:
    void ResetControls() override;
};
