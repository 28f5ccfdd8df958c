/*
 * Builds the KOR-SX/16 editor from CKorMXEditor through its Variant values alone.
 */
#include "CKorSXEditor.h"

CKorSXEditor::CKorSXEditor() : CKorMXEditor(Variant{"KOR-SX/16", 5, "KOR - SX", "XY", "Direct", 17, true}) {}
