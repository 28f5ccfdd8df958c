/*
 * Lets the user pick a group and then one of its devices, and shows the resulting primary and
 * secondary names. The decisions lie in choice_: the handlers pass it the picked device or the
 * pressed button and show the names again only when it returns true. The groups are filled once on
 * opening, while the devices are refilled for each group picked. Both ways out tell choice_ first,
 * by Accept or Cancel, and then end the dialog.
 */
#include "CLinkDeviceDlg.h"

#include "MessageBox.h"
#include "Win1252.h"
#include "XButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace
{
constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Groups", {7, 7, 80, 8}},
    {ControlKind::ListBox, CLinkDeviceDlg::kGroups, "", {7, 17, 90, 120}},
    {ControlKind::Static, IDC_STATIC, "Device Names", {103, 7, 80, 8}},
    {ControlKind::ListBox, CLinkDeviceDlg::kDevices, "", {103, 17, 90, 120}},
    {ControlKind::Static, CLinkDeviceDlg::kPrimaryLabel, "Primary", {205, 17, 80, 10}},
    {ControlKind::Static, IDC_STATIC, "Device Name: ", {205, 31, 58, 8}},
    {ControlKind::Edit, CLinkDeviceDlg::kPrimaryName, "", {265, 29, 60, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, CLinkDeviceDlg::kLinkTo, ">> Link to >>", {225, 50, 70, 10}},
    {ControlKind::Static, CLinkDeviceDlg::kSecondaryLabel, "Secondary", {205, 66, 80, 10}},
    {ControlKind::Static, IDC_STATIC, "Device Name: ", {205, 80, 58, 8}},
    {ControlKind::Edit, CLinkDeviceDlg::kSecondaryName, "", {265, 78, 60, 12}, ControlStyle::kReadOnly},
    {ControlKind::PushButton, CLinkDeviceDlg::kSwap, "<< >>", {265, 96, 60, 14}},
    {ControlKind::PushButton, CLinkDeviceDlg::kClear, "CLEAR", {203, 123, 42, 14}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, IDOK, "OK", {249, 123, 38, 14}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {291, 123, 40, 14}, ControlStyle::kOwnerDraw},
};
constexpr DialogTemplate kTemplate{"Device Link Configuration", 338, 144, kControls};

// Works on a copy of the widget's palette, so its other colours stay as they were.
void Colour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}
} // namespace

// fields_ refers to the caller's object, which must outlive the dialog. The lists can be looked up
// and connected only after Build has made the controls.
CLinkDeviceDlg::CLinkDeviceDlg(LinkDeviceFields& fields, QWidget* parent)
    : CDialog(kResourceId, parent), fields_(fields), choice_(fields)
{
    Build(kTemplate, &XButton::MakePush);
    XButton::ShadeDialogButtons(*this);
    groups_ = Control<QListWidget>(kGroups);
    devices_ = Control<QListWidget>(kDevices);
    connect(groups_, &QListWidget::currentRowChanged, this, [this] { OnGroupSelected(); });
    connect(devices_, &QListWidget::currentRowChanged, this, [this] { OnDeviceSelected(); });
}

void CLinkDeviceDlg::StyleTexts()
{
    QFont bold("Arial", 9, QFont::Bold);
    for (int id : {kLinkTo, kPrimaryLabel, kSecondaryLabel})
        Control(id)->setFont(bold);
    Colour(Control(kLinkTo), QColor(255, 0, 0));
    Colour(Control(kPrimaryLabel), QColor(65, 106, 255));
    Colour(Control(kSecondaryLabel), QColor(65, 106, 255));
}

bool CLinkDeviceDlg::OnInitDialog()
{
    // An empty caption keeps the title given by the template.
    if (!fields_.caption.empty())
        setWindowTitle(FromWin1252(fields_.caption));
    StyleTexts();
    ShowNames();
    for (const CLinkDeviceChoice::Entry& group : choice_.Groups())
    {
        // Naming the list as parent appends the item and gives the list ownership of it. The user
        // role carries the group's number, which OnGroupSelected reads back to fetch the devices.
        auto* item = new QListWidgetItem(FromWin1252(group.text), groups_);
        item->setData(Qt::UserRole, group.data);
    }
    return true;
}

void CLinkDeviceDlg::ShowNames()
{
    Control<QLineEdit>(kPrimaryName)->setText(FromWin1252(choice_.Primary()));
    Control<QLineEdit>(kSecondaryName)->setText(FromWin1252(choice_.Secondary()));
}

void CLinkDeviceDlg::OnGroupSelected()
{
    const QListWidgetItem* group = groups_->currentItem();
    // For a list type other than sources or destinations the device list is left as it is, so no
    // device can be picked.
    if (!group ||
        (fields_.listType != LinkDeviceFields::kSources && fields_.listType != LinkDeviceFields::kDestinations))
        return;
    // Clearing the list can change its current row and so call OnDeviceSelected; the flag makes
    // that call return early, so that a change of group never chooses a device by itself.
    filling_ = true;
    devices_->clear();
    for (const CLinkDeviceChoice::Entry& device : choice_.DevicesOfGroup(group->data(Qt::UserRole).toInt()))
    {
        auto* item = new QListWidgetItem(FromWin1252(device.text), devices_);
        item->setData(Qt::UserRole, device.data);
    }
    filling_ = false;
}

void CLinkDeviceDlg::OnDeviceSelected()
{
    const QListWidgetItem* device = devices_->currentItem();
    if (filling_ || !device)
        return;
    if (choice_.ChooseDevice(ToWin1252(device->text()), device->data(Qt::UserRole).toInt()))
        ShowNames();
}

void CLinkDeviceDlg::OnCommand(int id)
{
    // The id is tested before the call, so CLEAR never swaps and a press of another button changes
    // nothing.
    if ((id == kClear && choice_.Clear()) || (id == kSwap && choice_.Swap()))
        ShowNames();
}

void CLinkDeviceDlg::OnOK()
{
    choice_.Accept();
    EndDialog(IDOK);
}

void CLinkDeviceDlg::OnCancel()
{
    choice_.Cancel();
    EndDialog(IDCANCEL);
}
