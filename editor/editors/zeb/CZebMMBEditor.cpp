/*
 * Describes the ZEBMMB panel as constant tables for the grid-panel editor and adds no behaviour of
 * its own.
 */
#include "CZebMMBEditor.h"

#include "CZebMMAEditor.h"

namespace
{
// Twenty keypad keys from index 7 end at 26, four more than on the ZEBMMA; key 6 again follows
// them.
constexpr ZebKeyLayout::Run kMmbLowerKeys[] = {{7, 20, 6, 0, CZebDTAEditor::kGrey},
                                               {6, 1, 11, 0, CZebDTAEditor::kPink}};

// The top keys and the windows are the ZEBMMA's own arrays, so an edit to them changes both
// panels, while the lower keys above belong to this one.
constexpr CZebDTAEditor::PanelKind kZebMmb{"ZEBMMB",
                                           "ZEB - MMB",
                                           42,
                                           CZebMMAEditor::kStripTopKeys,
                                           kMmbLowerKeys,
                                           CZebMMAEditor::kStripWindows,
                                           CZebDTAEditor::Face::kStrip,
                                           20,
                                           2448,
                                           24,
                                           2448,
                                           12,
                                           2468,
                                           2468,
                                           27,
                                           true,
                                           true,
                                           true};
} // namespace

CZebMMBEditor::CZebMMBEditor() : CZebDTAEditor(kZebMmb) {}

CZebMMBEditor::~CZebMMBEditor() = default;
