/*
 * Shows the source and destination bins as two pages of one membership view and opens the name
 * editor for either kind. The control template and the save prompts go to CMembershipView through
 * kSetup, and the constructor then attaches the sheet and its pages. Each name button runs a modal
 * editor on the host's model; after OK, AfterNameEditor learns whether anything changed.
 */
#include "CBinEditor.h"

#include "CBinDestNameEditor.h"
#include "CBinPropSheet.h"
#include "CBinPropertyPageDest.h"
#include "CBinPropertyPageSrc.h"
#include "CBinSrcNameEditor.h"
#include "IDefinitionViewHost.h"

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, CBinEditor::kTitle, "Bins", {10, 6, 100, 16}},
    {ControlKind::PushButton,
     CBinEditor::kSourceNames,
     "Src Bin Name Editor",
     {122, 6, 104, 14},
     ControlStyle::kOwnerDraw},
    {ControlKind::PushButton,
     CBinEditor::kDestNames,
     "Dest Bin Name Editor",
     {232, 6, 104, 14},
     ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, CBinEditor::kDone, "DONE", {356, 6, 60, 14}, ControlStyle::kOwnerDraw},
    {ControlKind::GroupBox, CBinEditor::kPlaceholder, "", {6, 26, 416, 250}, ControlStyle::kHidden},
};
constexpr DialogTemplate kTemplate{"", 428, 282, kControls};
// The values are matched by position. In each pair of prompts the source text comes before the
// destination text, and a swap would still compile.
const CMembershipView::Setup kSetup{kTemplate,
                                    CBinEditor::kTitle,
                                    CBinEditor::kPlaceholder,
                                    "Changes have been made to the Source  Bin table.\n\nSAVE?    ",
                                    "Changes have been made to the Destination Bin table.\n\nSAVE?    ",
                                    "Do you want to save the changes on the source bin List?",
                                    "Do you want to save the changes on the destination bin List?"};

} // namespace

CBinEditor::CBinEditor(IDefinitionViewHost& host) : CMembershipView(kResourceId, kSetup, host)
{
    // The sheet needs the placeholder control, which exists only once the base constructor has
    // run. The view takes ownership of the sheet and both pages, the source page first.
    Attach(std::make_unique<CBinPropSheet>(*Control(kPlaceholder)), std::make_unique<CBinPropertyPageSrc>(host),
           std::make_unique<CBinPropertyPageDest>(host));
}

// Ids other than the two name buttons, kDone among them, get no action here.
void CBinEditor::OnCommand(int id)
{
    if (id == kSourceNames)
        OnSrcBinNames();
    else if (id == kDestNames)
        OnDestBinNames();
}

void CBinEditor::OnSrcBinNames()
{
    CBinSrcNameEditor editor(Host().JR4Editor(), this);
    // Leaving the editor without OK skips AfterNameEditor. Changed() has to be read here because
    // the editor is a local object.
    if (editor.DoModal() == IDOK)
        AfterNameEditor(editor.Changed());
}

void CBinEditor::OnDestBinNames()
{
    CBinDestNameEditor editor(Host().JR4Editor(), this);
    if (editor.DoModal() == IDOK)
        AfterNameEditor(editor.Changed());
}

// Both buttons are switched together, so the two name editors are available or blocked as a pair.
void CBinEditor::EnableNameButtons(bool enabled)
{
    Control(kSourceNames)->setEnabled(enabled);
    Control(kDestNames)->setEnabled(enabled);
}
