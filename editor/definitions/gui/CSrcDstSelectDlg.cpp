/*
 * Lets the user pick one device by first choosing its group. A change of group refills the device
 * list, and a change of device makes ReadSelection copy group, device and their ids into the
 * chosen fields and the label. A double click passes the device to the assign callback without
 * closing the dialog. Opening preselects the group and device known beforehand, and relies on the
 * group's selection signal to have the device list filled in time. The window's placement is
 * restored on opening and stored on destruction.
 */
#include "CSrcDstSelectDlg.h"

#include "CVarcAppData.h"
#include "MessageBox.h"
#include "PickerWindowPlacement.h"
#include "QJDevicePicking.h"
#include "Win1252.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace
{
constexpr DialogControl kControls[] = {
    {ControlKind::Static, CSrcDstSelectDlg::kCurrentLabel, "", {7, 7, 75, 9}},
    {ControlKind::Static, CSrcDstSelectDlg::kCurrentDevice, "", {85, 7, 110, 9}},
    {ControlKind::Static, CSrcDstSelectDlg::kNewLabel, "", {7, 19, 75, 9}},
    {ControlKind::Static, CSrcDstSelectDlg::kNewDevice, "", {85, 19, 110, 9}},
    {ControlKind::ListBox, CSrcDstSelectDlg::kGroups, "", {7, 33, 160, 154}},
    {ControlKind::ListBox, CSrcDstSelectDlg::kDevices, "", {173, 33, 323, 154}},
    {ControlKind::PushButton, IDOK, "OK", {392, 7, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {446, 7, 50, 14}},
};
constexpr DialogTemplate kTemplate{"", 503, 194, kControls};

// The id of an entry travels in Qt::UserRole; EntriesOf, OnGroupSelected and ReadSelection read it
// from there.
void Fill(QListWidget& list, const std::vector<QJDevicePicking::Entry>& entries)
{
    list.clear();
    for (const QJDevicePicking::Entry& entry : entries)
        (new QListWidgetItem(FromWin1252(entry.text), &list))->setData(Qt::UserRole, entry.data);
}

// Rebuilt from the rows on show, in their order, so that an index found by FindPrefix is also the
// row to select.
std::vector<QJDevicePicking::Entry> EntriesOf(const QListWidget& list)
{
    std::vector<QJDevicePicking::Entry> entries;
    for (int row = 0; row < list.count(); ++row)
        entries.push_back({ToWin1252(list.item(row)->text()), list.item(row)->data(Qt::UserRole).toInt()});
    return entries;
}
} // namespace

CSrcDstSelectDlg::CSrcDstSelectDlg(const IQJDeviceTables& tables, int kind, QWidget* parent)
    : CDialog(kResourceId, parent), tables_(tables), kind_(kind)
{
    Build(kTemplate);
    setMinimumSize(QJDevicePicking::kMinimumSide, QJDevicePicking::kMinimumSide);
    groups_ = Control<QListWidget>(kGroups);
    devices_ = Control<QListWidget>(kDevices);
    // Has to be connected before OnInitDialog selects a group, as this is what fills the device
    // list.
    connect(groups_, &QListWidget::currentRowChanged, this, [this] { OnGroupSelected(); });
    connect(devices_, &QListWidget::currentRowChanged, this, [this] { ReadSelection(); });
    connect(devices_, &QListWidget::itemDoubleClicked, this, [this] { OnDeviceDoubleClick(); });
}

CSrcDstSelectDlg::~CSrcDstSelectDlg()
{
    PickerWindowPlacement::Store(*this);
}

void CSrcDstSelectDlg::SetLabels(const std::string& current, const std::string& chosen)
{
    Control<QLabel>(kCurrentLabel)->setText(FromWin1252(current));
    Control<QLabel>(kNewLabel)->setText(FromWin1252(chosen));
}

void CSrcDstSelectDlg::SetCurrentDevice(const std::string& text)
{
    currentDevice_ = text;
    Control<QLabel>(kCurrentDevice)->setText(FromWin1252(text));
}

bool CSrcDstSelectDlg::OnInitDialog()
{
    Control<QLabel>(kNewDevice)->clear();
    SetCurrentDevice(currentDevice_);
    Fill(*groups_, QJDevicePicking::GroupEntries(tables_, kind_, currentGroupId_, chosenGroup_));
    const int group = QJDevicePicking::FindPrefix(EntriesOf(*groups_), chosenGroup_);
    // A group that is not found comes back negative and falls to row 0. Selecting the row runs
    // OnGroupSelected at once, so the device search below already sees that group's devices.
    groups_->setCurrentRow(std::max(group, 0));
    const int device = QJDevicePicking::FindPrefix(EntriesOf(*devices_), currentDevice_);
    // Without a match no device is preselected, unlike the group, which falls back to the first
    // row.
    if (device >= 0)
        devices_->setCurrentRow(device);
    PickerWindowPlacement::Restore(*this);
    return true;
}

void CSrcDstSelectDlg::OnGroupSelected()
{
    const QListWidgetItem* group = groups_->currentItem();
    // The device list depends on the id stored with the group, not on its text.
    if (group)
        Fill(*devices_, QJDevicePicking::DevicesOfGroup(tables_, kind_, group->data(Qt::UserRole).toInt()));
}

// Reads both lists together so that group and device belong to the same moment. With no current
// item the text is empty and the id -1.
void CSrcDstSelectDlg::ReadSelection()
{
    const QListWidgetItem* group = groups_->currentItem();
    const QListWidgetItem* device = devices_->currentItem();
    chosenGroup_ = group ? ToWin1252(group->text()) : std::string();
    chosenGroupId_ = group ? group->data(Qt::UserRole).toInt() : -1;
    chosenDevice_ = device ? ToWin1252(device->text()) : std::string();
    chosenDeviceIndex_ = device ? device->data(Qt::UserRole).toInt() : -1;
    Control<QLabel>(kNewDevice)->setText(FromWin1252(chosenDevice_));
}

// The working view's assign reads the drag kind to know the device's list.
void CSrcDstSelectDlg::OnDeviceDoubleClick()
{
    // Needed although currentRowChanged does the same: a double click on the row that is already
    // current sends no such signal, and the previous double click left chosenDevice_ empty.
    ReadSelection();
    TheAppData().dragKind = kind_ == kSourceKind ? CVarcAppData::kDragSources : CVarcAppData::kDragDestinations;
    // The callback is optional; without one the double click assigns nothing.
    if (assign_)
        assign_(chosenDevice_);
    chosenDevice_.clear();
}

// The group list keeps its share of the template's width, 160 of 503, multiplied first so integer
// division does not give 0. At a width of 1006 it is 320 wide; with a margin of 14 it ends at 333,
// and the device list starts at 347 and is 645 wide, which leaves 14 on the right.
void CSrcDstSelectDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    const int margin = groups_->x();
    const int listHeight = height() - groups_->y() - margin;
    groups_->setGeometry(groups_->x(), groups_->y(), width() * 160 / 503, listHeight);
    devices_->setGeometry(groups_->geometry().right() + margin, devices_->y(),
                          width() - groups_->geometry().right() - 2 * margin, listHeight);
    // Cancel moves first, since OK takes its place from Cancel's new left edge.
    Control(IDCANCEL)->move(width() - margin - Control(IDCANCEL)->width(), Control(IDCANCEL)->y());
    Control(IDOK)->move(Control(IDCANCEL)->x() - margin - Control(IDOK)->width(), Control(IDOK)->y());
}
