#pragma once

#include "CCfgBaseEditor.h"

// The catalogue of QJ panel layouts, stored as the object "ZEBQJLayouts".
class CCfgLayoutEditor : public CCfgBaseEditor
{
};
