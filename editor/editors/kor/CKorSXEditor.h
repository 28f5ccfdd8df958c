#pragma once

#include "CKorMXEditor.h"

// The editor of the KOR-SX/16 panel: the KOR-MX/16 design with key 0 "XY"
// / "Direct", its own model texts and editor id, and a default destination
// that each end of an edit clears.
class CKorSXEditor : public CKorMXEditor
{
public:
    CKorSXEditor();
};
