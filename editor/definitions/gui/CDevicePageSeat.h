#pragma once

#include "DeviceDefinition.h"
#include "IDevicePage.h"
#include "IDevicePageHost.h"

#include <memory>

class CAddDevicePropPage;
class CSrcDestPropSheet;
struct SrcDestDefineArgs;

// Seats the add-device property page in the tabbed device dialog: hands it
// the dialog's values, takes its results, and answers what the page asks
// of its host through the source/destination editor and the sheet.
class CDevicePageSeat : public IDevicePage, public IDevicePageHost
{
public:
    CDevicePageSeat(int kind, bool mainPage, SrcDestDefineArgs& args, CSrcDestPropSheet& sheet);
    ~CDevicePageSeat() override;

    CPropertyPage& Page() override;
    void LoadValues(const DevicePageValues& values) override;
    bool SaveValues(DevicePageValues& values) override;
    void WriteBackRow() override;
    void StoreLinkPair(int ownIndex, const std::string& ownName, int partnerIndex,
                       const std::string& partnerName) override;
    int ReservedIndex() const override;

    void MarkEditorModified() override;
    void ApplyDestinationEdit(int row, const DeviceRowFields& fields, const LevelResults& levels) override;
    void GetPendingTiePoolNames(const std::string& name8, std::array<std::string, 16>& names) const override;
    void GetPendingAttributes(const std::string& name8, std::array<int, 16>& codes) const override;
    void ForwardPageChange(bool checked, int index, const std::string& name8, int role) override;
    void ForwardLinkState(int partnerIndex, const std::string& partnerName, int role) override;
    int RunLinkDialog(LinkDeviceRequest& request) override;
    int RunCrosspointList(int kind, std::vector<int>& values) override;

private:
    void ReleaseReservedIndex();
    DeviceDefinition Definition(const DeviceRowFields& fields, const LevelResults& levels) const;

    std::unique_ptr<CAddDevicePropPage> page_;
    SrcDestDefineArgs& args_;
    CSrcDestPropSheet& sheet_;
};
