/*
 * Assembles the categories view from a property sheet with a source and a destination page, and
 * opens the category name dialog from it. The shared view behaviour and the save prompts go to
 * CMembershipView through kSetup.
 */
#include "CCategoryEditor.h"

#include "CCatPropPageDest.h"
#include "CCatPropPageSrc.h"
#include "CCatPropSheet.h"
#include "CCategoryNameDlg.h"
#include "IDefinitionViewHost.h"

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, CCategoryEditor::kTitle, "Categories", {10, 6, 100, 16}},
    {ControlKind::PushButton,
     CCategoryEditor::kEditNames,
     "Edit Category Names",
     {122, 6, 104, 14},
     ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, CCategoryEditor::kDone, "Done", {356, 6, 60, 14}, ControlStyle::kOwnerDraw},
    {ControlKind::GroupBox, CCategoryEditor::kPlaceholder, "", {6, 26, 416, 250}, ControlStyle::kHidden},
};
constexpr DialogTemplate kTemplate{"", 428, 282, kControls};
const CMembershipView::Setup kSetup{kTemplate,
                                    CCategoryEditor::kTitle,
                                    CCategoryEditor::kPlaceholder,
                                    "Changes have been made to the Source  Category table.\n\nSAVE?    ",
                                    "Changes have been made to the Destination Category table.\n\nSAVE?    ",
                                    "Do you want to save the changes on the source category List?",
                                    "Do you want to save the changes on the destination category List?"};

} // namespace

CCategoryEditor::CCategoryEditor(IDefinitionViewHost& host) : CMembershipView(kResourceId, kSetup, host)
{
    // The placeholder is dereferenced here, so the base constructor must already have built the
    // controls. The sheet keeps a reference to it and must not use it after the view's controls
    // are gone. Ownership of the sheet and pages passes to Attach.
    Attach(std::make_unique<CCatPropSheet>(*Control(kPlaceholder)), std::make_unique<CCatPropPageSrc>(host),
           std::make_unique<CCatPropPageDest>(host));
}

void CCategoryEditor::OnCommand(int id)
{
    if (id == kEditNames)
        OnEditCategoryNames();
}

void CCategoryEditor::OnEditCategoryNames()
{
    CCategoryNameDlg editor(Host().JR4Editor(), this);
    // Any result but IDOK skips AfterNameEditor; after OK, Changed tells the view whether the
    // names were edited.
    if (editor.DoModal() == IDOK)
        AfterNameEditor(editor.Changed());
}

void CCategoryEditor::EnableNameButtons(bool enabled)
{
    Control(kEditNames)->setEnabled(enabled);
}
