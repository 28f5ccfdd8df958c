// The keyboard shortcuts of the QJ panel dialog. The system-wide hot keys
// of the original become window shortcuts, live while a panel is open: an
// enabled one runs its hot-key action, a disabled one the main window's
// command of the same keys.
#include "CZEBQJDlg.h"

#include "CGridWidget.h"
#include "CVarcSettings.h"
#include "QJDeviceChoice.h"
#include "QJHotKeyTable.h"
#include "QJKeyRules.h"

#include <QComboBox>
#include <QShortcut>

void CZEBQJDlg::BuildHotKeys()
{
    std::array<int, QJHotKeyTable::kCount> enables{};
    std::copy(TheSettings().hotKeyEnables.begin(), TheSettings().hotKeyEnables.end(), enables.begin());
    hotKeys_ = QJHotKeyTable::Build(enables);
}

void CZEBQJDlg::SetHotKeyEnables(const std::array<int, QJHotKeyTable::kCount>& enables)
{
    hotKeys_ = QJHotKeyTable::Build(enables);
}

void CZEBQJDlg::RegisterHotKeys()
{
    if (hotKeysRegistered_)
        return;
    const auto& entries = QJHotKeyTable::Entries();
    for (int entry = 0; entry < QJHotKeyTable::kCount; ++entry)
    {
        auto* shortcut = new QShortcut(QKeySequence(entries[static_cast<size_t>(entry)].sequence), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, entry] { OnHotKey(entry); });
        shortcuts_.push_back(shortcut);
    }
    hotKeysRegistered_ = true;
}

void CZEBQJDlg::UnregisterHotKeys()
{
    for (QShortcut* shortcut : shortcuts_)
        delete shortcut;
    shortcuts_.clear();
    hotKeysRegistered_ = false;
}

void CZEBQJDlg::OnHotKey(int entry)
{
    // The hot-key actions and the commands differ only in focus details of
    // the attribute sheet; both step, focus and pick alike here.
    RunShortcutCommand(QJHotKeyTable::Entries()[static_cast<size_t>(entry)].command);
}

bool CZEBQJDlg::RunShortcutCommand(int command)
{
    switch (command)
    {
    case 32887:
    case 32888:
        FocusGrid(command == 32887);
        return true;
    case 32880:
    case 32881:
    case 32882:
    case 32883:
        ShowPartitionItem(command - 32880);
        return true;
    case 32885:
    case 32886:
        StepKeyRow(command == 32885);
        return true;
    case QJHotKeyTable::kSourcePickerCommand:
    case QJHotKeyTable::kDestinationPickerCommand:
        OpenDevicePicker(command == QJHotKeyTable::kSourcePickerCommand ? QJDeviceChoice::kSource
                                                                        : QJDeviceChoice::kDestination);
        return true;
    case 32879:
    case 32884:
        return ComboPartition() != nullptr;
    default:
        return false;
    }
}

void CZEBQJDlg::FocusGrid(bool buttons)
{
    if (ComboPartition() == nullptr)
        return;
    CGridWidget* widget = buttons ? buttonsGrid_ : menusGrid_;
    CGridCtrl& grid = widget->Grid();
    const CCellRange range = grid.GetSelectedCellRange();
    const int first = std::max(range.GetMinRow(), 1);
    grid.SetSelectedRange(first, buttons ? 1 : 0, std::max(range.GetMaxRow(), first), buttons ? 3 : 1);
    grid.SetFocusCell(first, 1);
    widget->setFocus();
}

void CZEBQJDlg::ShowPartitionItem(int item)
{
    auto* combo = Control<QComboBox>(kPartition);
    if (currentMenu_ == nullptr || combo->count() <= item)
        return;
    combo->setFocus();
    SelectPartitionItem(item);
    ButtonsGrid().SetFocusCell(1, 1);
    buttonsGrid_->setFocus();
}

void CZEBQJDlg::StepKeyRow(bool down)
{
    if (ComboPartition() == nullptr)
        return;
    const int first = std::max(ButtonsGrid().GetSelectedCellRange().GetMinRow(), 1);
    const int row = QJHotKeyTable::StepRow(first, down);
    SelectKeyRows(row, row);
    buttonsGrid_->viewport()->update();
}
