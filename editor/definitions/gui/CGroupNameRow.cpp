/*
 * Keeps a group, an extension, the extension's size and an up-down consistent while the user edits
 * them. A typed extension is fitted to the size and width, and a typed size cuts the extension and
 * moves the up-down. An up-down step is checked against both text lengths and, if refused, falls
 * back to position_. Changes made by code do not come back as edits: setText does not emit
 * textEdited, and the up-down's signals are blocked.
 */
#include "CGroupNameRow.h"

#include "CDialog.h"
#include "DeviceNameRules.h"
#include "UpperCaseEdit.h"
#include "Win1252.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

// The dialog is the Qt parent of this object and of the up-down and deletes both. The row must be
// made after the dialog's controls, since findChild gives null for a missing one.
CGroupNameRow::CGroupNameRow(QWidget& dialog, const Ids& ids, int width, const DialogRect& upDownRect)
    : QObject(&dialog), group_(dialog.findChild<QComboBox*>(CDialog::ControlName(ids.group))),
      extension_(dialog.findChild<QLineEdit*>(CDialog::ControlName(ids.extension))),
      size_(dialog.findChild<QLineEdit*>(CDialog::ControlName(ids.size))), upDown_(new QSpinBox(&dialog)), width_(width)
{
    upDown_->setObjectName(CDialog::ControlName(ids.upDown));
    upDown_->setGeometry(DialogUnits::ToPixels(upDownRect));
    UpperCaseEdit::Apply(*group_);
    UpperCaseEdit::Apply(*extension_);
    connect(extension_, &QLineEdit::textEdited, this, [this] { OnExtensionEdited(); });
    connect(size_, &QLineEdit::textEdited, this, [this] { OnSizeEdited(); });
    connect(upDown_, &QSpinBox::valueChanged, this, [this](int position) { OnUpDown(position); });
}

std::string CGroupNameRow::Group() const
{
    return ToWin1252(group_->currentText());
}

std::string CGroupNameRow::Extension() const
{
    return ToWin1252(extension_->text());
}

int CGroupNameRow::Size() const
{
    bool number = false;
    const int size = size_->text().toInt(&number);
    return number ? size : -1;
}

void CGroupNameRow::SetGroup(const std::string& group)
{
    group_->setEditText(FromWin1252(group));
}

void CGroupNameRow::SetExtension(const std::string& extension)
{
    extension_->setText(FromWin1252(extension));
}

void CGroupNameRow::SetSize(int size)
{
    size_->setText(QString::number(size));
    const QSignalBlocker quiet(upDown_);
    upDown_->setValue(size);
    // Read back instead of taken from size, because the spin box clamps to its range: with a range
    // of 0 to 4, a size of 7 gives position 4.
    position_ = upDown_->value();
}

void CGroupNameRow::ClearSize()
{
    size_->clear();
}

void CGroupNameRow::EnableSize(bool enabled)
{
    size_->setReadOnly(!enabled);
    upDown_->setEnabled(enabled);
}

void CGroupNameRow::SetUpDownRange(int maximum, int position)
{
    // setRange can move the value by itself, so the blocker has to cover both calls.
    const QSignalBlocker quiet(upDown_);
    upDown_->setRange(0, maximum);
    upDown_->setValue(position);
    position_ = position;
}

void CGroupNameRow::OnExtensionEdited()
{
    const std::string typed = Extension();
    const std::string fitted = DeviceNameRules::FitExtension(typed, Size(), static_cast<int>(Group().size()), width_);
    // Only a changed text is written, because setText moves the cursor to the end and would
    // disturb typing in the middle.
    if (fitted != typed)
        SetExtension(fitted);
    if (onChanged)
        onChanged();
}

void CGroupNameRow::OnSizeEdited()
{
    const int size = Size();
    const std::string extension = Extension();
    // A size of 2 cuts "ABCD" to "AB". An empty or non-numeric size gives -1 and leaves the
    // extension and the up-down alone.
    if (size >= 0 && static_cast<int>(extension.size()) > size)
        SetExtension(extension.substr(0, static_cast<size_t>(size)));
    if (size >= 0)
    {
        const QSignalBlocker quiet(upDown_);
        upDown_->setValue(size);
        position_ = upDown_->value();
    }
    if (onChanged)
        onChanged();
}

void CGroupNameRow::OnUpDown(int position)
{
    const auto extensionLength = static_cast<int>(Extension().size());
    const auto groupLength = static_cast<int>(Group().size());
    if (!DeviceNameRules::ExtensionSizeAllowed(position, extensionLength, groupLength, width_))
    {
        const QSignalBlocker quiet(upDown_);
        // The box already shows the refused value and has to be set back; without the blocker that
        // would run OnUpDown again.
        upDown_->setValue(position_);
        return;
    }
    position_ = position;
    size_->setText(QString::number(position));
    if (onChanged)
        onChanged();
}
