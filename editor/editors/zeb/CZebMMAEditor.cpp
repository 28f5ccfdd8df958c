/*
 * Describes the ZEBMMA panel as constant tables and hands them to the grid-panel editor, which
 * does all the work, so a change to this panel is a change to its tables.
 */
#include "CZebMMAEditor.h"

namespace
{
// The sixteen keypad keys start at index 7 and end at 22; key 6 comes after them in the table
// although its index is lower.
constexpr ZebKeyLayout::Run kMmaLowerKeys[] = {{7, 16, 6, 0, CZebDTAEditor::kGrey},
                                               {6, 1, 11, 0, CZebDTAEditor::kPink}};

constexpr CZebDTAEditor::PanelKind kZebMma{"ZEBMMA",
                                           "ZEB - MMA",
                                           41,
                                           CZebMMAEditor::kStripTopKeys,
                                           kMmaLowerKeys,
                                           CZebMMAEditor::kStripWindows,
                                           CZebDTAEditor::Face::kStrip,
                                           16,
                                           2440,
                                           40,
                                           2448,
                                           12,
                                           2460,
                                           2468,
                                           23,
                                           true,
                                           true,
                                           true};
} // namespace

// The description is a compile-time constant, so it is ready whenever an editor is built.
CZebMMAEditor::CZebMMAEditor() : CZebDTAEditor(kZebMma) {}

CZebMMAEditor::~CZebMMAEditor() = default;
