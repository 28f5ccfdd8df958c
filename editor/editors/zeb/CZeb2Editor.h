#pragma once

#include "CZeb1Editor.h"

// The editor of the ZEB-2 push-button panel: the ZEB-1's twin with 42
// keys, one label key ("Source") and a lower row of 22 plain keys; its
// reader takes key numbers as written.
class CZeb2Editor : public CZeb1Editor
{
public:
    CZeb2Editor();
};
