#include "CVarcApp.h"

#include "AutoReprogramArgs.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "DialogService.h"
#include "Format.h"
#include "MessageBox.h"
#include "PrgPanelsByAreaArgs.h"

#include <algorithm>

namespace
{

// The backup settings' "On Program" event.
constexpr int kProgramBackupEvent = 2;

std::string WithoutLeadingBlanks(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// Each area once, in the order of the description rows that have a model.
std::vector<std::string> DescribedAreas(const std::vector<DevInfo>& rows)
{
    std::vector<std::string> areas;
    for (const DevInfo& row : rows)
    {
        const std::string area = WithoutLeadingBlanks(row.area);
        if (!row.model.empty() && !row.area.empty() && std::find(areas.begin(), areas.end(), area) == areas.end())
            areas.push_back(area);
    }
    return areas;
}

} // namespace

void CVarcApp::OnProgramPanelsByArea()
{
    CVarcDoc* document = GetDocument();
    if (document == nullptr || !StartNfsServer())
        return;
    const std::vector<DevInfo> rows = TheAppData().deviceDescriptions;
    PrgPanelsByAreaArgs chooser;
    chooser.areas = DescribedAreas(rows);
    if (chooser.areas.empty())
    {
        ShowMessageBox("There are no Areas defined.", MB_OK);
        return;
    }
    if (RunDialog(chooser) != IDOK)
        return;
    if (chooser.chosenArea.empty())
    {
        ShowMessageBox("No Area has been selected", MB_OK);
        return;
    }
    std::vector<std::string> names;
    for (const DevInfo& row : rows)
    {
        const std::string name = WithoutLeadingBlanks(row.name);
        if (row.model.empty() || WithoutLeadingBlanks(row.area) != chooser.chosenArea || name.empty())
            continue;
        if (document->dataStore.IsDeviceActive(name) == 1)
            names.push_back(name);
        else
            ShowMessageBox(Format("Device:  %s cannot be program.It's offline", name.c_str()), MB_OK);
    }
    if (!names.empty())
        document->ProgramPanelsByArea(names);
}

// The worker wakes for the request at once; a request made while the flag
// is set, also during the run it started, is absorbed by that run. The
// document is marked first: the run it wakes clears the mark when done.
void CVarcApp::RequestProgramAll(int panelsOnly)
{
    CVarcDoc* document = GetDocument();
    if (document != nullptr)
    {
        document->BackupOnEvent(kProgramBackupEvent);
        document->programmingUnderWay = 1;
    }
    programmingWorker.Request(panelsOnly);
}

void CVarcApp::SetupAutoReprogram()
{
    AutoReprogramArgs args{programmingWorker.IsAutoProgramOn(), static_cast<unsigned>(programmingWorker.GetInterval())};
    if (RunDialog(args) != IDOK)
        return;
    programmingWorker.SetAutoProgram(args.enabled);
    programmingWorker.SetInterval(static_cast<int>(args.intervalMinutes));
}
