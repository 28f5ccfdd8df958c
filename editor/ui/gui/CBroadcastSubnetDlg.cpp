/*
 * Lets the user type a broadcast address or pick one from a list of candidates. A pick is copied
 * into the edit field, and DoDataExchange moves only that field to and from address, so the list
 * reaches the caller only through the field. The caller sets candidates before the dialog opens,
 * because OnInitDialog reads them once.
 */
#include "CBroadcastSubnetDlg.h"

#include "MessageBox.h"
#include "SettingsLists.h"

#include <QLineEdit>
#include <QListWidget>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static,
     IDC_STATIC,
     "The editor polls the devices on the network with the standard UDP broadcast. On a PC with more than one "
     "network card the operating system chooses the card the broadcast leaves from.",
     {7, 7, 290, 26}},
    {ControlKind::Static,
     IDC_STATIC,
     "The broadcast address is normally all 255s (255.255.255.255); a subnet broadcast address such as "
     "192.168.4.255 also works.",
     {7, 36, 290, 18}},
    {ControlKind::Static, IDC_STATIC, "Subnet Broadcast Address", {7, 62, 112, 10}},
    {ControlKind::Edit, CBroadcastSubnetDlg::kAddress, "", {122, 60, 90, 14}},
    {ControlKind::ListBox, CBroadcastSubnetDlg::kCandidates, "", {7, 80, 205, 70}},
    {ControlKind::PushButton, IDOK, "OK", {247, 60, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {247, 78, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Subnet Broadcast IP Address", 304, 157, kControls};

} // namespace

CBroadcastSubnetDlg::CBroadcastSubnetDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
    auto* list = Control<QListWidget>(kCandidates);
    connect(list, &QListWidget::currentTextChanged, this,
            [this](const QString& text)
            {
                // Qt reports an empty text when the list has no current item, for example after it
                // is cleared; a typed address must survive that.
                if (!text.isEmpty())
                    Control<QLineEdit>(kAddress)->setText(text);
            });
}

bool CBroadcastSubnetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SettingsLists::FillCandidates(*Control<QListWidget>(kCandidates), candidates);
    return true;
}

void CBroadcastSubnetDlg::DoDataExchange(bool saveAndValidate)
{
    ExchangeText(saveAndValidate, kAddress, address);
}
