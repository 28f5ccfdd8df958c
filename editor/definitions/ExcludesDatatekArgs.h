#pragma once

#include "CVarcSettings.h"

#include <vector>

// The other-vendor import's name exclusion list: in, and on IDOK out.
struct ExcludesDatatekArgs
{
    std::vector<CVarcSettings::DataExc> list;
};
