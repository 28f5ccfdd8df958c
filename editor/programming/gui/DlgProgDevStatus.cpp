#include "DlgProgDevStatus.h"

#include "CStatusRecordEvent.h"
#include "Format.h"
#include "ImportProgressRecord.h"
#include "Win1252.h"

#include <QListWidget>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Programming status", {7, 7, 200, 10}},
    {ControlKind::ListBox, DlgProgDevStatus::kMessages, "", {7, 20, 400, 200}},
};
constexpr DialogTemplate kTemplate{"Programming Status", 414, 227, kControls};

std::string ImportRowText(const ImportProgressRecord& record)
{
    const char* step = record.code == ImportProgressRecord::kHardwareProfileCode ? "Load HWProfile" : "Load Encoding";
    return Format("%s  %s  %d%%", step, record.deviceName.c_str(), record.percent);
}

} // namespace

DlgProgDevStatus::DlgProgDevStatus(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
    messages_ = Control<QListWidget>(kMessages);
}

void DlgProgDevStatus::Clear()
{
    messages_->clear();
}

std::vector<std::string> DlgProgDevStatus::Rows() const
{
    std::vector<std::string> rows;
    for (int row = 0; row < messages_->count(); ++row)
        rows.push_back(ToWin1252(messages_->item(row)->text()));
    return rows;
}

void DlgProgDevStatus::AddRow(const std::string& text)
{
    messages_->addItem(FromWin1252(text));
}

bool DlgProgDevStatus::event(QEvent* event)
{
    if (event->type() != CStatusRecordEvent::EventType())
        return CDialog::event(event);
    const auto& report = static_cast<const CStatusRecordEvent&>(*event);
    if (report.Message() == CStatusRecordEvent::kDeviceManagerReport)
        ++deviceManagerReports_;
    else if (const auto& record = report.Get<ImportProgressRecord>(); record.rowId >= 0)
        AddRow(ImportRowText(record));
    return true;
}
