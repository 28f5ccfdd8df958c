// The keyboard shortcuts of the QJ panel dialog: the panel's hot keys and
// the main window's accelerators of the same keys are one set of window
// shortcuts, live while a panel is open wherever the focus is in the main
// window. An enabled key runs its hot-key action, a disabled one the main
// window's command of the same key; the main window's menu shows the keys
// without taking them.
#include "CZEBQJDlg.h"

#include "CGridWidget.h"
#include "CMenuPropertySheet.h"
#include "CMyPropertySheet.h"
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
        shortcut->setContext(Qt::WindowShortcut);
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
        FocusSheet(command == 32879);
        return true;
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

// The attribute sheet of the keys or of the menu shows its first page and
// takes the focus.
void CZEBQJDlg::FocusSheet(bool keys)
{
    if (ComboPartition() == nullptr)
        return;
    CPropertySheet& sheet = keys ? static_cast<CPropertySheet&>(*buttonSheet_) : *menuSheet_;
    sheet.SetActivePage(0);
    for (QWidget* widget = sheet.nextInFocusChain(); widget != &sheet; widget = widget->nextInFocusChain())
    {
        if (sheet.isAncestorOf(widget) && widget->isVisible() && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) != 0)
        {
            widget->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
    sheet.setFocus(Qt::ShortcutFocusReason);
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
