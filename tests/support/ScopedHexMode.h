#pragma once

#include "CConfNameFormatter.h"

// Turns the program-wide hexadecimal names on or off for a test's scope
// and gives the setting back after it.
class ScopedHexMode
{
public:
    explicit ScopedHexMode(int flag) : old_(CConfNameFormatter::GetHexMode()) { CConfNameFormatter::SetHexMode(flag); }
    ~ScopedHexMode() { CConfNameFormatter::SetHexMode(old_); }
    ScopedHexMode(const ScopedHexMode&) = delete;
    ScopedHexMode& operator=(const ScopedHexMode&) = delete;

private:
    int old_;
};
