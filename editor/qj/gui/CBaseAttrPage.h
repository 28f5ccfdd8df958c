#pragma once

#include "CQJCommandPage.h"

// The plain command page: the function's name and its command status.
class CBaseAttrPage : public CQJCommandPage
{
public:
    static constexpr int kResourceId = 558;
    static constexpr int kFunction = 1383;

    CBaseAttrPage();

    // The sheet disables the command fields for soft partitions.
    void EnableControls(bool enable);
};
