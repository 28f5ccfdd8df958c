/*
 * Shows running transfers, their total progress and general messages. Reports arrive as
 * CStatusRecordEvent objects in event(), which picks a handler by message number. Transfer and
 * import reports become row texts through ProgStatusRules, go into the device list under their id,
 * and then refresh the total, which is the average the list computes. General status texts go to
 * the message list instead. Only transfer reports are also passed on to the application, through
 * TellApplication().
 */
#include "DlgProgDevStatus.h"

#include "CStatusRecordEvent.h"
#include "CVarcApp.h"
#include "DevMgrCBMsgDownloadUpdate.h"
#include "ImportProgressRecord.h"
#include "MessageBox.h"
#include "ProgMultiColListBox.h"
#include "ProgStatusRules.h"
#include "Win1252.h"

#include <QHeaderView>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Total Progress", {30, 18, 82, 8}},
    {ControlKind::ProgressBar, DlgProgDevStatus::kTotalProgress, "", {127, 15, 349, 14}},
    {ControlKind::GroupBox, IDC_STATIC, "Operation Status", {30, 35, 446, 198}},
    {ControlKind::ListView, DlgProgDevStatus::kDevices, "", {40, 50, 426, 153}},
    {ControlKind::PushButton, DlgProgDevStatus::kRemove, "Remove", {227, 210, 50, 14}},
    {ControlKind::GroupBox, IDC_STATIC, "Messages", {30, 237, 446, 117}},
    {ControlKind::ListBox, DlgProgDevStatus::kMessages, "", {40, 246, 426, 99}},
    {ControlKind::PushButton, IDOK, "OK", {499, 7, 50, 14}, ControlStyle::kHidden | ControlStyle::kDisabled},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {499, 24, 50, 14}, ControlStyle::kHidden | ControlStyle::kDisabled},
};
constexpr DialogTemplate kTemplate{"", 556, 361, kControls};

struct Column
{
    const char* title;
    int width;
};
constexpr Column kColumns[] = {{"Device", 100}, {"Operation", 90}, {"Result", 75}, {"Progress", 100}, {"Message", 250}};

constexpr int kConfiguredReason = 0;
constexpr int kImportedReason = 4;

// What the application keeps of a transfer's outcome: a failed device,
// and the update state of a device that was programmed or read back.
void TellApplication(ProgStatusRules::Outcome outcome, const std::string& device, int operation)
{
    CVarcApp* app = CVarcApp::Instance();
    if (app == nullptr || device.empty())
        return;
    // A failure is reported whatever the operation was, but a completion only for a configuration
    // or an import encoding. Any other outcome or operation leaves the application's data as it
    // is.
    if (outcome == ProgStatusRules::Outcome::kFailed)
        app->NotifyDescriptionChanged(-1, device, 1);
    else if (outcome == ProgStatusRules::Outcome::kCompleted && operation == ControllerStatus::kConfiguration)
        app->UpdateDeviceDescription(device, 0, kConfiguredReason);
    else if (outcome == ProgStatusRules::Outcome::kCompleted && operation == ControllerStatus::kImportEncoding)
        app->UpdateDeviceDescription(device, 1, kImportedReason);
}

} // namespace

DlgProgDevStatus::DlgProgDevStatus(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
    total_ = Control<QProgressBar>(kTotalProgress);
    messages_ = Control<QListWidget>(kMessages);
    // The list makes itself a child of the table, so Qt deletes it with the table and this class
    // must not.
    devices_ = new ProgMultiColListBox(*Control<QTableWidget>(kDevices));
    connect(Control<QPushButton>(kRemove), &QPushButton::clicked, this, [this] { OnRemove(); });
    InitControls();
}

void DlgProgDevStatus::InitControls()
{
    auto* table = Control<QTableWidget>(kDevices);
    table->setColumnCount(int(std::size(kColumns)));
    for (int column = 0; column < int(std::size(kColumns)); ++column)
    {
        table->setHorizontalHeaderItem(column, new QTableWidgetItem(kColumns[column].title));
        table->setColumnWidth(column, kColumns[column].width);
    }
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    devices_->SetProgressColumn(ProgStatusRules::kProgressColumn);
    total_->setRange(0, 100);
    total_->setValue(0);
}

void DlgProgDevStatus::Clear()
{
    // The stored lines and the list widget are emptied together, because AddMessageLine trims the
    // widget to the number of stored lines.
    messageLines_.clear();
    messages_->clear();
    devices_->Clear();
    total_->setValue(0);
}

std::vector<std::string> DlgProgDevStatus::Messages() const
{
    return {messageLines_.begin(), messageLines_.end()};
}

int DlgProgDevStatus::TotalProgress() const
{
    return total_->value();
}

bool DlgProgDevStatus::event(QEvent* event)
{
    if (event->type() != CStatusRecordEvent::EventType())
        return CDialog::event(event);
    const auto& report = static_cast<const CStatusRecordEvent&>(*event);
    // An event without a record is consumed here, since Get() dereferences the record without a
    // check.
    if (!report.HasRecord())
        return true;
    // Get() casts from void without checking the type. The message number alone says what the
    // record is, so a sender must pair kDeviceManagerReport with a DevMgrCBMsg and kImportProgress
    // with an ImportProgressRecord.
    if (report.Message() == CStatusRecordEvent::kDeviceManagerReport)
        OnDeviceManagerReport(report.Get<DevMgrCBMsg>());
    else if (report.Message() == CStatusRecordEvent::kImportProgress)
        OnImportProgress(report.Get<ImportProgressRecord>());
    return true;
}

void DlgProgDevStatus::OnDeviceManagerReport(const DevMgrCBMsg& message)
{
    if (message.GetKind() == DevMgrCBMsg::kGeneralStatus)
    {
        if (const std::optional<std::string> line =
                ProgStatusRules::MessageLine(message.GetFirstText(), message.GetText()))
            AddMessageLine(*line);
        return;
    }
    if (message.GetKind() != DevMgrCBMsg::kDownloadUpdate)
        return;
    // The downcast relies on the kind test above; a message of another kind must not get this far.
    const ControllerStatus& status = static_cast<const DevMgrCBMsgDownloadUpdate&>(message).GetStatus();
    const ProgStatusRules::RowUpdate update = ProgStatusRules::TransferRow(message.GetFirstText(), status);
    devices_->SetRow(status.transferId, update.texts);
    // The total is computed from the rows, so it is refreshed only after the row has its new
    // texts.
    ShowTotal();
    TellApplication(update.outcome, ProgStatusRules::DeviceName(message.GetText()), status.operation);
}

void DlgProgDevStatus::OnImportProgress(const ImportProgressRecord& record)
{
    // A negative row id names no row, so such a record changes neither the list nor the total.
    if (record.rowId < 0)
        return;
    devices_->SetRow(record.rowId, ProgStatusRules::ImportRow(record).texts);
    ShowTotal();
}

void DlgProgDevStatus::AddMessageLine(const std::string& line)
{
    ProgStatusRules::AddMessage(messageLines_, line);
    messages_->addItem(FromWin1252(line));
    // AddMessage may have dropped old lines from the deque, and the widget follows from the top.
    // If it now shows 4 items for 3 stored lines, item 0 goes. takeItem hands over ownership,
    // hence the delete.
    while (messages_->count() > int(messageLines_.size()))
        delete messages_->takeItem(0);
    // Making the last item current also selects it, so the selection is cleared again once the
    // list has scrolled to it.
    messages_->setCurrentRow(messages_->count() - 1);
    messages_->scrollToBottom();
    messages_->clearSelection();
}

void DlgProgDevStatus::OnRemove()
{
    devices_->RemoveSelected();
}

void DlgProgDevStatus::ShowTotal()
{
    total_->setValue(devices_->GetAverageProgress());
}
