#include "WorkingViewLabelPanel.h"

#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CKorEditor.h"
#include "CVarcEditor.h"
#include "CWorkingView.h"

LabelPanel WorkingViewLabelPanel(CWorkingView& view)
{
    LabelPanel panel;
    panel.model = TheAppData().currentView;
    const CJR4Editor* installation = &view.JR4Editor();
    if (const CVarcEditor* editor = view.CurrentEditor())
    {
        panel.deviceName = editor->EditedDeviceName();
        panel.keys = &editor->keyList;
        // A panel names its keys' devices from the system model it embeds.
        if (const auto* panelEditor = dynamic_cast<const CKorEditor*>(editor))
            installation = &panelEditor->Model();
    }
    panel.sources = &installation->Sources();
    panel.destinations = &installation->Destinations();
    if (const CVarcApp* app = CVarcApp::Instance())
        panel.functions = &app->functionDefs;
    return panel;
}
