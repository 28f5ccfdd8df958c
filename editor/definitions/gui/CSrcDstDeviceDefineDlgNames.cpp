// The two name rows of the device group definition dialog: group name,
// extension, extension size and the "Maximum value" preview.
#include "CSrcDstDeviceDefineDlg.h"

#include "CConfNameFormatter.h"
#include "CJR4Editor.h"
#include "DefinitionText.h"
#include "DeviceGroupDefineArgs.h"
#include "DeviceNameParts.h"
#include "UpperCaseEdit.h"
#include "Win1252.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <cstdlib>

namespace
{

using DefinitionText::Trimmed;

std::string TextOf(const QLineEdit& edit)
{
    return ToWin1252(edit.text());
}

int Length(const std::string& text)
{
    return static_cast<int>(text.size());
}

} // namespace

// The handlers keep a reference to the row, so it must live as long as the dialog, as row8_ and
// row4_ do. Passing a local copy would leave them dangling.
void CSrcDstDeviceDefineDlg::ConnectRow(NameRow& row)
{
    UpperCaseEdit::Apply(*row.extension);
    connect(row.group, &QComboBox::activated, this, [this, &row] { OnGroupSelected(row); });
    connect(row.group, &QComboBox::editTextChanged, this, [this, &row] { OnGroupTyped(row); });
    connect(row.extension, &QLineEdit::textChanged, this, [this, &row] { OnExtensionChanged(row); });
    connect(row.size, &QLineEdit::textChanged, this, [this, &row] { OnSizeChanged(row); });
    // The spin box only writes its position into the size field. The field's own textChanged then
    // runs OnSizeChanged, so typed and spun sizes pass the same limits.
    connect(row.spin, &QSpinBox::valueChanged, this, [&row](int position) { SetSize(row, std::to_string(position)); });
}

int CSrcDstDeviceDefineDlg::TableOf(const NameRow& row) const
{
    return row.width == width8 ? CJR4GroupTables::kGroupTable : CJR4GroupTables::kGroup4Table;
}

// Looks in the 8 or 4 character group table, depending on the row. The size is written only on a
// hit; on a miss the caller's value stays.
bool CSrcDstDeviceDefineDlg::FindGroup(const NameRow& row, const std::string& name, int& size) const
{
    GroupName group;
    if (!args_.model->FindGroupByName(name, group, TableOf(row)))
        return false;
    size = group.extensionSize;
    return true;
}

int CSrcDstDeviceDefineDlg::SizeOf(const NameRow& row)
{
    const std::string text = TextOf(*row.size);
    // An empty field gives -1, which keeps "no size" apart from a real 0. Text that does not start
    // with a number gives 0.
    return text.empty() ? -1 : std::atoi(text.c_str());
}

void CSrcDstDeviceDefineDlg::SetSize(NameRow& row, const std::string& text)
{
    // Equal text is not written again, as setText would move the cursor and drop the selection.
    if (TextOf(*row.size) != text)
        row.size->setText(FromWin1252(text));
}

// An existing group fixes its extension size.
void CSrcDstDeviceDefineDlg::OnGroupSelected(NameRow& row)
{
    const std::string name = Trimmed(ToWin1252(row.group->currentText()), CConfNameFormatter::trimLeading);
    int size = 0;
    // The size goes in before OnExtensionChanged, which refits the extension to the newly chosen
    // group. A name the model does not know leaves the size field and spin box as they were.
    if (FindGroup(row, name, size))
    {
        SetSize(row, std::to_string(size));
        row.size->setReadOnly(true);
        row.spin->setEnabled(false);
        OnExtensionChanged(row);
    }
    ShowMaximumValue(row);
}

void CSrcDstDeviceDefineDlg::OnGroupTyped(NameRow& row)
{
    const QString typed = row.group->currentText();
    int size = 0;
    // MatchFixedString ignores case, so "cam" matches a listed "CAM"; the model is then asked for
    // the upper-case form. Both the list and the model must know the name before its size gets
    // locked.
    if (row.group->findText(typed, Qt::MatchFixedString) >= 0 && FindGroup(row, ToWin1252(typed.toUpper()), size))
    {
        SetSize(row, std::to_string(size));
        row.size->setReadOnly(true);
        row.spin->setEnabled(false);
    }
    else
    {
        row.size->setReadOnly(false);
        row.spin->setEnabled(true);
        // Clearing already runs OnSizeChanged, which reads the empty field as 0 and may write a
        // size of its own. The SetSize at the end of this branch puts in the size fitted to the
        // typed group.
        row.size->clear();
        const DeviceNameParts::TypedGroup fitted =
            DeviceNameParts::ApplyTypedNewGroup(ToWin1252(typed), TextOf(*row.extension), row.width);
        if (fitted.group != ToWin1252(typed))
        {
            // Without the blocker, writing the fitted name would emit editTextChanged and enter
            // this method again.
            const QSignalBlocker quiet(row.group);
            row.group->setEditText(FromWin1252(fitted.group));
        }
        SetSize(row, std::to_string(fitted.size));
    }
    ShowMaximumValue(row);
}

void CSrcDstDeviceDefineDlg::OnExtensionChanged(NameRow& row)
{
    const std::string group = Trimmed(ToWin1252(row.group->currentText()), CConfNameFormatter::trimTrailing);
    const std::string typed = Trimmed(TextOf(*row.extension), CConfNameFormatter::trimTrailing);
    const std::string extension = DeviceNameParts::FitExtension(group, typed, row.width);
    if (extension != TextOf(*row.extension))
    {
        // The fitted text goes in silently, or textChanged would call this method a second time
        // from within itself.
        const QSignalBlocker quiet(row.extension);
        row.extension->setText(FromWin1252(extension));
    }
    // For a group not in the list the size follows the extension, so "01" gives 2. A listed group
    // keeps the size set when it was picked.
    if (row.group->findText(FromWin1252(group), Qt::MatchFixedString) < 0)
        SetSize(row, std::to_string(Length(extension)));
    ShowMaximumValue(row);
}

// The size stays between the extension's length and the room the group
// name leaves; the one write it makes needs no second pass.
void CSrcDstDeviceDefineDlg::OnSizeChanged(NameRow& row)
{
    if (fittingSize_)
        return;
    // An empty field counts as 0 here. If the fitted size is 0 as well, nothing is written and the
    // field stays empty.
    const int size = std::max(SizeOf(row), 0);
    const std::string group = ToWin1252(row.group->currentText());
    const int fitted = DeviceNameParts::FitSize(group, TextOf(*row.extension), size, row.width);
    if (fitted != size)
    {
        // setText emits textChanged at once, so the nested call meets this flag and returns. It
        // must be set before the write and dropped straight after, or later edits would be
        // ignored.
        fittingSize_ = true;
        SetSize(row, std::to_string(fitted));
        fittingSize_ = false;
    }
    ShowMaximumValue(row);
}

void CSrcDstDeviceDefineDlg::ShowMaximumValue(NameRow& row)
{
    row.maximum->clear();
    const std::string group = Trimmed(ToWin1252(row.group->currentText()), CConfNameFormatter::trimTrailing);
    // An empty size field reaches MaximumValue as -1, not as 0.
    row.maximum->setText(
        FromWin1252(DeviceNameParts::MaximumValue(group, TextOf(*row.extension), row.width, SizeOf(row))));
}
