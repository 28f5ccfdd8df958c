#include "WorkingViewLabelPanel.h"

#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CKorEditor.h"
#include "CVarcEditor.h"
#include "CWorkingView.h"
#include "CZeb32Editor.h"
#include "CZeb64Editor.h"

namespace
{

constexpr int kZeb32SourceKeys = 32;

std::vector<std::string> SourceKeyLabels(const CZeb32Editor& editor)
{
    std::vector<std::string> labels;
    for (int slot = 0; slot < kZeb32SourceKeys; ++slot)
        labels.push_back(editor.GetKeyLabel(slot));
    return labels;
}

// What the ZEB-64 family and the ZEB-32 add: the panel model the ZEB-64
// editor holds, which picks the grid and the small font, and the labels of
// the ZEB-32's source keys, its own and its template panel's.
void AddZebParts(LabelPanel& panel, const CVarcEditor& editor)
{
    if (const auto* zeb64 = dynamic_cast<const CZeb64Editor*>(&editor))
        panel.zeb64Model = zeb64->modelText;
    const auto* zeb32 = dynamic_cast<const CZeb32Editor*>(&editor);
    if (zeb32 == nullptr)
        return;
    panel.sourceKeyLabels = SourceKeyLabels(*zeb32);
    if (const auto* templatePanel = dynamic_cast<const CZeb32Editor*>(zeb32->TemplateEditor());
        templatePanel != nullptr && zeb32->TemplateUsable())
        panel.templateSourceKeyLabels = SourceKeyLabels(*templatePanel);
}

} // namespace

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
        AddZebParts(panel, *editor);
    }
    panel.sources = &installation->Sources();
    panel.destinations = &installation->Destinations();
    if (const CVarcApp* app = CVarcApp::Instance())
        panel.functions = &app->functionDefs;
    return panel;
}
