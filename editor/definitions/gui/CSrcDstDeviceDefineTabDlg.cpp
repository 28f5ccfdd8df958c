/*
 * Runs the editing of one device and, when it is linked, of its partner, on the pages of a child
 * sheet. Values travel from the args into the main page when the dialog opens, and from the device
 * list into the linked page when that page is shown. Both page objects exist from OnInitDialog on,
 * but the linked one joins the sheet only through SetLinkedPage, and linkedShown_ records whether
 * it is there. OK saves the main page first, then the partner, whose link may change the main
 * device's link fields, and only then fills the args. Cancel passes back just the reserved
 * indexes.
 */
#include "CSrcDstDeviceDefineTabDlg.h"

#include "CDeviceListModel.h"
#include "CDevicePageSeat.h"
#include "CJR4Editor.h"
#include "CPropertyPage.h"
#include "CSrcDestPropSheet.h"
#include "DeviceLevelText.h"
#include "DeviceLinkReplacement.h"
#include "MessageBox.h"
#include "SrcDestDefineArgs.h"

namespace
{
// The group box is never seen: its rectangle tells OnInitDialog where to put the sheet.
constexpr DialogControl kControls[] = {
    {ControlKind::PushButton, IDOK, "OK", {362, 4, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {362, 20, 50, 14}},
    {ControlKind::GroupBox, CSrcDstDeviceDefineTabDlg::kPlaceholder, "", {4, 36, 408, 377}, ControlStyle::kHidden},
};
constexpr DialogTemplate kTemplate{"Device Definition", 416, 418, kControls};
constexpr const char* kNewDevicePrompt = "Fill in the definition for the new device";

// The static is built on first use, so a factory can be installed before any dialog exists. While
// it is empty, OnInitDialog creates CDevicePageSeat pages.
DevicePageFactory& Factory()
{
    static DevicePageFactory factory;
    return factory;
}
} // namespace

CSrcDstDeviceDefineTabDlg::CSrcDstDeviceDefineTabDlg(SrcDestDefineArgs& args, QWidget* parent)
    : CDialog(kResourceId, parent), args_(args)
{
    Build(kTemplate);
}

CSrcDstDeviceDefineTabDlg::~CSrcDstDeviceDefineTabDlg() = default;

void CSrcDstDeviceDefineTabDlg::SetPageFactory(DevicePageFactory factory)
{
    // Affects dialogs initialised from now on; pages already created stay as they are.
    Factory() = std::move(factory);
}

DevicePageValues CSrcDstDeviceDefineTabDlg::MainValues() const
{
    DevicePageValues values;
    values.device = args_.main;
    values.rowKey = args_.rowKey;
    values.prompt = args_.prompt;
    values.label4 = args_.label4;
    values.label8 = args_.label8;
    return values;
}

bool CSrcDstDeviceDefineTabDlg::OnInitDialog()
{
    // The sheet has to exist before the pages, because the default pages take a reference to it.
    sheet_ = new CSrcDestPropSheet(this);
    sheet_->SetOwnerDialog(this);
    main_ = Factory() ? Factory()(args_.editorId, true)
                      : std::make_unique<CDevicePageSeat>(args_.editorId, true, args_, *sheet_);
    linked_ = Factory() ? Factory()(args_.editorId, false)
                        : std::make_unique<CDevicePageSeat>(args_.editorId, false, args_, *sheet_);
    // Only the main page is added here. Its values are loaded last, once the sheet has been
    // created and placed.
    sheet_->AddPage(main_->Page());
    sheet_->CreateChild(*this);
    sheet_->setGeometry(Control(kPlaceholder)->geometry());
    sheet_->SetActivePage(0);
    main_->LoadValues(MainValues());
    return false;
}

// The link data is stored on each call, but the page is added or removed only when its shown state
// really changes. A second call with show set does not add the page twice; it just fills it again
// for the new link.
void CSrcDstDeviceDefineTabDlg::SetLinkedPage(bool show, int linkIndex, const std::string& linkName, int linkRole)
{
    linkIndex_ = linkIndex;
    linkName_ = linkName;
    linkRole_ = linkRole;
    if (!linked_)
        return;
    if (show && !linkedShown_)
    {
        sheet_->AddPage(linked_->Page());
        linkedShown_ = true;
    }
    else if (!show && linkedShown_)
    {
        sheet_->RemovePage(linked_->Page());
        linkedShown_ = false;
    }
    if (show)
        FillLinkedPage();
}

void CSrcDstDeviceDefineTabDlg::FillLinkedPage()
{
    // The linked page is added after the main page and so is the last one: with two pages this
    // selects index 1.
    sheet_->SetActivePage(sheet_->GetPageCount() - 1);
    DevicePageValues values;
    values.label4 = args_.label4;
    values.label8 = args_.label8;
    // No link (-1), no list, or an index the list does not hold all lead to the new-device branch.
    const devEntry* partner = linkIndex_ == -1 || !args_.list ? nullptr : args_.list->FindEntryByIndex(linkIndex_);
    if (!partner)
    {
        values.prompt = kNewDevicePrompt;
        // A new partner starts with the main device's index text.
        values.device.fields.indexText = args_.main.fields.indexText;
        values.device.fields.linkIndex = 0;
    }
    else
    {
        values.prompt = "Edit definition of this device";
        DeviceRowFields& fields = values.device.fields;
        fields.description = partner->description;
        fields.indexText = std::to_string(partner->index);
        fields.categoryId = partner->categoryId;
        fields.categoryName = partner->categoryName;
        fields.linkIndex = partner->linkIndex;
        fields.linkRole = partner->linkRole;
        fields.linkName = partner->linkName;
        fields.name4 = partner->name4;
        fields.name8 = partner->name8;
        const int row = args_.list->FindRowByName(partner->name8);
        // The row key comes from a lookup by the 8 character name, and is -1 when no row carries
        // it.
        values.rowKey = row >= 0 ? args_.list->RowKey(row) : -1;
    }
    linked_->LoadValues(values);
}

// The linked page is saved and written back before SetLinkedPage reloads or removes it, or its
// edits would be lost. If saving fails, the old link and page stay. While the page is not shown
// this does nothing, so the first showing has to come through SetLinkedPage.
void CSrcDstDeviceDefineTabDlg::OnLinkStateChanged(int linkIndex, const std::string& linkName, int linkRole)
{
    DevicePageValues saved;
    if (!linkedShown_ || !linked_ || !linked_->SaveValues(saved))
        return;
    linked_->WriteBackRow();
    SetLinkedPage(linkIndex != -1, linkIndex, linkName, linkRole);
}

// Name and index of the main device are read up front, because the partner is to point at them.
// The partner gets link role 0, the main device role 1.
void CSrcDstDeviceDefineTabDlg::ApplyLinkedPage(DevicePageValues& main)
{
    const std::string mainName = main.device.fields.name8;
    const int mainIndex = DeviceLevelText::LeadingNumber(main.device.fields.indexText);
    sheet_->SetActivePage(1);
    DevicePageValues partner;
    if (!linked_->SaveValues(partner))
        return;
    partner.device.fields.linkIndex = mainIndex;
    partner.device.fields.linkName = mainName;
    partner.device.fields.linkRole = 0;
    // The pair must be built before the main device's link fields are overwritten below, as it
    // carries their old index and name along with both new ends.
    const DeviceLinkReplacement::Pair pair{args_.editorId,
                                           main.device.fields.linkIndex,
                                           main.device.fields.linkName,
                                           mainIndex,
                                           mainName,
                                           DeviceLevelText::LeadingNumber(partner.device.fields.indexText),
                                           partner.device.fields.name8};
    if (args_.model && DeviceLinkReplacement::Apply(*args_.model, pair))
    {
        main.device.fields.linkIndex = pair.partnerIndex;
        main.device.fields.linkName = pair.partnerName;
        main.device.fields.linkRole = 1;
    }
    args_.hasLinked = true;
    args_.linked = partner.device;
}

// A main page that cannot be saved keeps the dialog open and the args unchanged. args_.main is set
// after ApplyLinkedPage, since that may still rewrite the main device's link.
void CSrcDstDeviceDefineTabDlg::OnOK()
{
    sheet_->SetActivePage(0);
    DevicePageValues main;
    if (!main_->SaveValues(main))
    {
        ShowMessageBox("SaveValues() function Error. Can not Save changes");
        return;
    }
    if (linkedShown_)
        ApplyLinkedPage(main);
    args_.main = main.device;
    EndDialog(IDOK);
}

// The opener hands back what the pages reserved for new devices.
void CSrcDstDeviceDefineTabDlg::OnCancel()
{
    // Before OnInitDialog has run there are no pages, and -1 is reported for both.
    args_.reservedIndex = main_ ? main_->ReservedIndex() : -1;
    args_.reservedLinkedIndex = linked_ ? linked_->ReservedIndex() : -1;
    CDialog::OnCancel();
}
