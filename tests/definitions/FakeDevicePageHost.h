/*
 * Stands in for the host that a device page calls, so that a test can drive the page without real
 * dialogs. Calls that change something are recorded in public members for the test to read
 * afterwards, queries get fixed answers, and the dialog answers are set by the test beforehand.
 */
#pragma once

#include "IDevicePageHost.h"
#include "MessageBox.h"

#include <string>
#include <vector>

// The editor and sheet around a device page: records what the page hands
// them and answers the link and crosspoint dialogs from the test's script.
class FakeDevicePageHost : public IDevicePageHost
{
public:
    struct PageChange
    {
        bool checked;
        int index;
        std::string name8;
        int role;
    };

    void MarkEditorModified() override { ++modifiedMarks; }
    void ApplyDestinationEdit(int row, const DeviceRowFields& fields, const LevelResults& levels) override
    {
        destinations.push_back({row, fields, levels});
    }
    void GetPendingTiePoolNames(const std::string&, std::array<std::string, 16>& names) const override
    {
        names.fill("$");
    }
    void GetPendingAttributes(const std::string&, std::array<int, 16>& codes) const override { codes.fill(-1); }
    void ForwardPageChange(bool checked, int index, const std::string& name8, int role) override
    {
        pageChanges.push_back({checked, index, name8, role});
    }
    void ForwardLinkState(int partnerIndex, const std::string&, int) override { linkStates.push_back(partnerIndex); }
    int RunLinkDialog(LinkDeviceRequest& request) override
    {
        // The request is stored before the answer overwrites it, so linkRequests shows what the
        // page asked for, even when the dialog is cancelled.
        linkRequests.push_back(request);
        if (linkAnswer == nullptr)
            return IDCANCEL;
        request = *linkAnswer;
        return IDOK;
    }
    int RunCrosspointList(int, std::vector<int>& values) override
    {
        // The values are replaced whatever the answer is, so a test can check that a page ignores
        // them after IDCANCEL.
        values = crosspoints;
        return crosspointAnswer;
    }

    struct Destination
    {
        int row;
        DeviceRowFields fields;
        LevelResults levels;
    };

    int modifiedMarks = 0;
    std::vector<Destination> destinations;
    std::vector<PageChange> pageChanges;
    std::vector<int> linkStates;
    std::vector<LinkDeviceRequest> linkRequests;
    // Null means that the link dialog is cancelled. The pointer is not owned, so the request it
    // points to must outlive the calls that use it.
    const LinkDeviceRequest* linkAnswer = nullptr;
    std::vector<int> crosspoints;
    int crosspointAnswer = IDCANCEL;
};
