/*
 * Stands between the add-device page and the editor behind the tabbed dialog. LoadValues copies a
 * device into the page's state and starts the page, and SaveValues turns that state back into a
 * DeviceDefinition. In between, the page calls the host methods, which pass its requests to the
 * pending edits in args_, to the sheet or to a modal dialog. args_ and sheet_ are held by
 * reference, so both must outlive the seat.
 */
#include "CDevicePageSeat.h"

#include "CAddDevicePropPage.h"
#include "CLinkDeviceDlg.h"
#include "CSrcDestEditor.h"
#include "CSrcDestPropSheet.h"
#include "CVarcDoc.h"
#include "CXPointListDlg.h"
#include "MessageBox.h"
#include "SrcDestDefineArgs.h"

CDevicePageSeat::CDevicePageSeat(int kind, bool mainPage, SrcDestDefineArgs& args, CSrcDestPropSheet& sheet)
    : page_(std::make_unique<CAddDevicePropPage>(kind, mainPage)), args_(args), sheet_(sheet)
{
}

// Defined here because the unique_ptr needs the complete CAddDevicePropPage to delete it, and the
// header only declares that class.
CDevicePageSeat::~CDevicePageSeat() = default;

CPropertyPage& CDevicePageSeat::Page()
{
    return *page_;
}

void CDevicePageSeat::LoadValues(const DevicePageValues& values)
{
    // Has to come before state.list is assigned below, so that the index goes back to the list the
    // state still names.
    ReleaseReservedIndex();
    CDevicePageState& state = page_->State();
    const DeviceRowFields& fields = values.device.fields;
    state.heading = values.prompt;
    state.model = args_.model;
    state.list = args_.list;
    state.host = this;
    state.row = values.rowKey;
    state.indexText = fields.indexText;
    state.name8 = fields.name8;
    state.name4 = fields.name4;
    state.extension8 = values.ext8;
    state.extension4 = values.ext4;
    state.longName = fields.alias;
    state.description = fields.description;
    state.categoryName = fields.categoryName;
    state.categoryId = fields.categoryId;
    state.partnerIndex = fields.linkIndex;
    state.partnerRole = fields.linkRole;
    state.partnerName = fields.linkName;
    // Runs last, when the state is filled, the host pointer included.
    page_->InitPage();
}

// A page filled again (the linked page as its check box comes and goes)
// reserves anew: the index it held for the device shown before goes back.
void CDevicePageSeat::ReleaseReservedIndex()
{
    CDevicePageState& state = page_->State();
    // A negative index means nothing is reserved; index 0 is a real one and is released too.
    if (state.list != nullptr && state.reservedIndex >= 0)
        state.list->ReleaseIndex(state.reservedIndex);
    // Without this a second call would release the same index again.
    state.reservedIndex = -1;
}

int CDevicePageSeat::ReservedIndex() const
{
    return page_->State().reservedIndex;
}

bool CDevicePageSeat::SaveValues(DevicePageValues& values)
{
    // With any result but 1, values is left as it was.
    if (page_->SaveValues() != 1)
        return false;
    values.device = Definition(page_->State().Result(), page_->State().levels);
    // Only the device and its row key are written back; the prompt and the extensions in values
    // keep what they held.
    values.rowKey = page_->State().row;
    return true;
}

// The page's device as the editor applies it: a "Copy" level names a row of
// the page's level grid, the editor a level of its list.
DeviceDefinition CDevicePageSeat::Definition(const DeviceRowFields& fields, const LevelResults& levels) const
{
    DeviceDefinition definition;
    definition.fields = fields;
    definition.tiePools = levels.pools;
    definition.attributes = levels.attributes;
    // Copied levels are worked out from the model, so without one they keep their default.
    if (args_.model != nullptr)
        definition.copiedLevels = LevelGridRules::CopiedLevels(levels, page_->LevelRows(), *args_.model);
    return definition;
}

void CDevicePageSeat::WriteBackRow()
{
    page_->StoreToEditorList();
}

void CDevicePageSeat::StoreLinkPair(int ownIndex, const std::string& ownName, int partnerIndex,
                                    const std::string& partnerName)
{
    page_->LinkDevices(ownIndex, ownName, partnerIndex, partnerName);
}

void CDevicePageSeat::MarkEditorModified()
{
    if (args_.pending)
        args_.pending->SetModified();
}

void CDevicePageSeat::ApplyDestinationEdit(int row, const DeviceRowFields& fields, const LevelResults& levels)
{
    if (args_.pending)
        args_.pending->ApplyDestinationEdit(row, Definition(fields, levels));
}

void CDevicePageSeat::GetPendingTiePoolNames(const std::string& name8, std::array<std::string, 16>& names) const
{
    // Without pending edits, names stays as the caller passed it, unlike the codes in
    // GetPendingAttributes, which are reset first.
    if (args_.pending)
        args_.pending->GetPendingTiePoolNames(name8, names, 16);
}

void CDevicePageSeat::GetPendingAttributes(const std::string& name8, std::array<int, 16>& codes) const
{
    // A device with no pending record therefore yields sixteen times -1; a record found replaces
    // the whole array.
    codes.fill(-1);
    CPendingDestTable::Record record;
    if (args_.pending && args_.pending->FindPendingAttributes(name8, record))
        codes = record.values;
}

void CDevicePageSeat::ForwardPageChange(bool checked, int index, const std::string& name8, int role)
{
    sheet_.ForwardPageChange(checked, index, name8, role);
}

void CDevicePageSeat::ForwardLinkState(int partnerIndex, const std::string& partnerName, int role)
{
    sheet_.ForwardLinkState(partnerIndex, partnerName, role);
}

int CDevicePageSeat::RunLinkDialog(LinkDeviceRequest& request)
{
    LinkDeviceFields fields;
    fields.caption = request.caption;
    fields.listType = request.kind;
    fields.model = args_.model;
    fields.list = args_.list;
    fields.firstName = request.name8;
    fields.firstIndex = request.index;
    fields.secondName = request.partnerName;
    fields.secondIndex = request.partnerIndex;
    fields.role = request.role;
    CLinkDeviceDlg dialog(fields, page_.get());
    const int result = dialog.DoModal();
    // The fields are copied back whatever the result, a cancel included. The first name went in
    // from name8 but returns in firstName, so name8 still holds the name the dialog was opened
    // with.
    request.firstName = fields.firstName;
    request.secondName = fields.secondName;
    request.index = fields.firstIndex;
    request.partnerIndex = fields.secondIndex;
    request.role = fields.role;
    request.clearedKeys = fields.clearQueue;
    return result;
}

// The document's crosspoint list of the kind, to pick from; without a
// document there is nothing to pick.
int CDevicePageSeat::RunCrosspointList(int kind, std::vector<int>& values)
{
    const CVarcDoc* document = CVarcDoc::TheDocument();
    CXPointListEditor* lists = document != nullptr ? document->GetCrosspointLists() : nullptr;
    // The caller sees the same result as when the user cancels, and values is unchanged in both
    // cases.
    if (lists == nullptr)
        return IDCANCEL;
    CXPointListDlg dialog(*lists, CXPointListDlg::selectValues, kind, page_.get());
    const int result = dialog.DoModal();
    if (result == IDOK)
        values = dialog.chosenValues;
    return result;
}
