#include "WorkingViewLabelPanel.h"

#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcEditor.h"
#include "CWorkingView.h"

LabelPanel WorkingViewLabelPanel(CWorkingView& view)
{
    LabelPanel panel;
    panel.model = TheAppData().currentView;
    if (const CVarcEditor* editor = view.CurrentEditor())
    {
        panel.deviceName = editor->EditedDeviceName();
        panel.keys = &editor->keyList;
    }
    panel.sources = &view.JR4Editor().Sources();
    panel.destinations = &view.JR4Editor().Destinations();
    if (const CVarcApp* app = CVarcApp::Instance())
        panel.functions = &app->functionDefs;
    return panel;
}
