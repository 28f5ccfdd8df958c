#pragma once

#include "CCfgLayout.h"

class CArchive;

// A layout stored in version 1, read only: a ZEB-QJ32 layout of fixed size
// without a model code. It converts into the current record.
class CCfgLayoutv1
{
public:
    void Load(CArchive& archive);
    void ConvertTo(CCfgLayout& current) const;

private:
    CCfgLayout fixed_;
};
