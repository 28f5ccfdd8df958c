/*
 * Shows the devices that match a typed filter and hands back the names of those selected. The
 * filter field and the "Absolute" box both lead to FillList, which rebuilds the whole list from
 * the tables using the current match mode. The opener sets labels, texts and match mode before
 * running the dialog; OnInitDialog then starts with an empty filter. OnOK collects the selected
 * names, to be read through Results. The window's placement is restored on opening and stored on
 * destruction.
 */
#include "CSrcDstSelKeyDlg.h"

#include "MessageBox.h"
#include "PickerWindowPlacement.h"
#include "QJDevicePicking.h"
#include "Win1252.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace
{
// The statics have no text of their own; SetLabels and SetTexts fill them.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, CSrcDstSelKeyDlg::kCurrentLabel, "", {7, 7, 75, 8}},
    {ControlKind::Static, CSrcDstSelKeyDlg::kCurrentDevice, "", {85, 7, 110, 8}},
    {ControlKind::Static, CSrcDstSelKeyDlg::kFunctionLabel, "", {7, 19, 75, 8}},
    {ControlKind::Static, CSrcDstSelKeyDlg::kCurrentFunction, "", {85, 19, 110, 8}},
    {ControlKind::Static, CSrcDstSelKeyDlg::kNewFunctionLabel, "", {7, 31, 75, 8}},
    {ControlKind::Static, CSrcDstSelKeyDlg::kNewFunction, "", {85, 31, 110, 8}},
    {ControlKind::Static, CSrcDstSelKeyDlg::kFilterLabel, "", {7, 47, 75, 8}},
    {ControlKind::Edit, CSrcDstSelKeyDlg::kFilter, "", {85, 45, 80, 12}},
    {ControlKind::CheckBox, CSrcDstSelKeyDlg::kAbsolute, "Absolute", {175, 46, 60, 10}},
    {ControlKind::ListBox, CSrcDstSelKeyDlg::kDevices, "", {7, 63, 307, 175}},
    {ControlKind::PushButton, IDOK, "OK", {210, 7, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {264, 7, 50, 14}},
};
constexpr DialogTemplate kTemplate{"", 321, 245, kControls};
} // namespace

CSrcDstSelKeyDlg::CSrcDstSelKeyDlg(const IQJDeviceTables& tables, int kind, QWidget* parent)
    : CDialog(kResourceId, parent), tables_(tables), kind_(kind)
{
    Build(kTemplate);
    setMinimumSize(QJDevicePicking::kMinimumSide, QJDevicePicking::kMinimumSide);
    devices_ = Control<QListWidget>(kDevices);
    devices_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The list is rebuilt at each change of the filter text, not just when typing is done.
    connect(Control<QLineEdit>(kFilter), &QLineEdit::textChanged, this,
            [this](const QString& text) { FillList(ToWin1252(text)); });
    // clicked, unlike toggled, does not fire on setChecked, so setting the box in OnInitDialog
    // does not run OnAbsolute.
    connect(Control<QCheckBox>(kAbsolute), &QCheckBox::clicked, this, [this] { OnAbsolute(); });
}

CSrcDstSelKeyDlg::~CSrcDstSelKeyDlg()
{
    // Storing in the destructor covers OK, Cancel and any other way of closing.
    PickerWindowPlacement::Store(*this);
}

void CSrcDstSelKeyDlg::SetLabels(const std::string& current, const std::string& filter, const std::string& function,
                                 const std::string& newFunction)
{
    Control<QLabel>(kCurrentLabel)->setText(FromWin1252(current));
    Control<QLabel>(kFilterLabel)->setText(FromWin1252(filter));
    Control<QLabel>(kFunctionLabel)->setText(FromWin1252(function));
    Control<QLabel>(kNewFunctionLabel)->setText(FromWin1252(newFunction));
}

void CSrcDstSelKeyDlg::SetTexts(const std::string& currentDevice, const std::string& currentFunction,
                                const std::string& newFunction)
{
    Control<QLabel>(kCurrentDevice)->setText(FromWin1252(currentDevice));
    Control<QLabel>(kCurrentFunction)->setText(FromWin1252(currentFunction));
    Control<QLabel>(kNewFunction)->setText(FromWin1252(newFunction));
}

bool CSrcDstSelKeyDlg::OnInitDialog()
{
    Control<QLineEdit>(kFilter)->clear();
    // The explicit fill is needed because clearing an already empty field emits no textChanged.
    FillList(std::string());
    Control<QCheckBox>(kAbsolute)->setChecked(matchMode_ == 1);
    PickerWindowPlacement::Restore(*this);
    return true;
}

// Each item is created with the list as parent, so the list owns it and clear() deletes it. A
// rebuild therefore also drops the user's selection.
void CSrcDstSelKeyDlg::FillList(const std::string& filter)
{
    devices_->clear();
    for (const QJDevicePicking::Entry& entry : QJDevicePicking::FilterDevices(tables_, kind_, filter, matchMode_))
        (new QListWidgetItem(FromWin1252(entry.text), devices_))->setData(Qt::UserRole, entry.data);
}

void CSrcDstSelKeyDlg::OnAbsolute()
{
    // The mode must be set before the filter is cleared, since clearing may refill the list at
    // once. The call below covers a filter that was already empty.
    matchMode_ = Control<QCheckBox>(kAbsolute)->isChecked() ? 1 : 0;
    Control<QLineEdit>(kFilter)->clear();
    FillList(std::string());
}

// Names come out in list order, not in the order they were clicked. Old results are dropped first,
// and OK with nothing selected gives an empty result.
void CSrcDstSelKeyDlg::OnOK()
{
    results_.clear();
    for (int row = 0; row < devices_->count(); ++row)
        if (devices_->item(row)->isSelected())
            results_.push_back(ToWin1252(devices_->item(row)->text()));
    EndDialog(IDOK);
}

// The list's left edge serves as the margin on the right and at the bottom too. With a width of
// 600, a margin of 10 and buttons 80 wide, the list becomes 580 wide, Cancel moves to 510 and OK
// to 420. Cancel has to move first, because OK is placed from its new position.
void CSrcDstSelKeyDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    const int margin = devices_->x();
    devices_->resize(width() - 2 * margin, height() - devices_->y() - margin);
    Control(IDCANCEL)->move(width() - margin - Control(IDCANCEL)->width(), Control(IDCANCEL)->y());
    Control(IDOK)->move(Control(IDCANCEL)->x() - margin - Control(IDOK)->width(), Control(IDOK)->y());
}
