/*
 * Holds one grid panel as constant data and hands it to the CZebDTAEditor constructor; no
 * behaviour is overridden here, so whatever sets this panel apart from its relatives has to be
 * expressed in that table.
 */
#include "CZebDTBEditor.h"

namespace
{
constexpr ZebKeyLayout::Run kDtbLowerKeys[] = {{8, 20, 6, 0, CZebDTAEditor::kGrey},
                                               {5, 1, 11, 0, CZebDTAEditor::kPink}};

// The values are matched to the members of PanelKind by position alone, so two neighbouring
// integers that trade places would still compile and only show up as a wrong panel.
constexpr CZebDTAEditor::PanelKind kZebDtb{"ZEBDTB",
                                           "ZEB - DTB",
                                           47,
                                           CZebDTAEditor::kCentredTopKeys,
                                           kDtbLowerKeys,
                                           CZebDTAEditor::kCentredWindows,
                                           CZebDTAEditor::Face::kCentred,
                                           20,
                                           2448,
                                           8,
                                           2432,
                                           16,
                                           2468,
                                           2452,
                                           28,
                                           false,
                                           false,
                                           true};
} // namespace

CZebDTBEditor::CZebDTBEditor() : CZebDTAEditor(kZebDtb) {}

CZebDTBEditor::~CZebDTBEditor() = default;
