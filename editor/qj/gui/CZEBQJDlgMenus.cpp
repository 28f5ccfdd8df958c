// The menus grid, the menu types and the partition combo of the QJ panel
// dialog.
#include "CZEBQJDlg.h"

#include "CMenuPropertySheet.h"
#include "CMyPropertySheet.h"
#include "CCfgLayout.h"
#include "CCfgQJ32Editor.h"
#include "CGridCellCombo.h"
#include "CGridWidget.h"
#include "CQJPanelFaceFrame.h"
#include "Format.h"
#include "GridNotify.h"
#include "QJKeyRules.h"
#include "QJMenuRules.h"
#include "QJTypedText.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QRadioButton>

namespace
{

constexpr uint32_t kCellBackground = 0xE0FFFF;
constexpr uint32_t kHeaderBackground = 0xC0C0C0;
constexpr uint32_t kHeaderText = 0x640000;
constexpr uint32_t kRowHeaderText = 0x8E3838;
constexpr uint32_t kBlack = 0x000000;
constexpr int kNameLength = 20;

// Strips spaces only, not tabs. For "  AB " first is 2 and the last non-space is 3, so two
// characters are kept; a text of nothing but spaces becomes empty.
std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

// Shared by both grids. The row and column counts must be set before the call, since it writes
// into row 0 for each text given.
void CZEBQJDlg::SetupHeaders(CGridCtrl& grid, const std::vector<std::string>& texts)
{
    grid.GetDefaultCell(false, false)->SetBackClr(kCellBackground);
    grid.SetGridLines(GVL_BOTH);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    // The bold font is a copy, so the grid's own font stays regular for the other cells.
    LogFont bold{grid.GetFont()};
    bold.font.setBold(true);
    const QFontMetrics metrics(grid.GetFont());
    for (size_t col = 0; col < texts.size(); ++col)
    {
        const int c = static_cast<int>(col);
        grid.SetItemText(0, c, texts[col]);
        grid.SetItemFont(0, c, &bold);
        grid.SetItemFormat(0, c, (grid.GetItemFormat(0, c) | DT_CENTER) & ~DT_SINGLELINE);
        grid.SetItemBkColour(0, c, kHeaderBackground);
        grid.SetItemFgColour(0, c, kHeaderText);
    }
    // Twice the font height leaves room for a header that breaks onto a second line.
    grid.SetRowHeight(0, metrics.height() * 2);
}

void CZEBQJDlg::SetupMenusGrid()
{
    CGridCtrl& grid = MenusGrid();
    grid.SetEditable(true);
    grid.SetRowCount(QJMenuRules::kMenuRows + 1);
    grid.SetColumnCount(3);
    SetupHeaders(grid, {"Menu", "Name ", "Layout "});
    const QFontMetrics metrics(grid.GetFont());
    grid.SetColumnWidth(0, kCellPadding + metrics.horizontalAdvance("Menu 32 "));
    grid.SetColumnWidth(1, kCellPadding + metrics.horizontalAdvance(QString("Name") + QString(16, ' ')));
    grid.SetColumnWidth(2, kCellPadding + metrics.horizontalAdvance(QString("8x1,8x1 and nav") + QString(6, ' ')));
    for (int row = 1; row <= QJMenuRules::kMenuRows; ++row)
    {
        grid.SetItemText(row, 0, Format("Menu %d", row));
        grid.SetItemFgColour(row, 0, kRowHeaderText);
        for (int col = 0; col < 3; ++col)
            grid.SetItemFormat(row, col, grid.GetItemFormat(row, col) | DT_CENTER);
        // The cell has to become a combo cell before it is fetched, or the cast below would give
        // null and the row would get no layout choices.
        grid.SetCellType(row, 2, CGridCellCombo::kClassName);
        if (auto* combo = dynamic_cast<CGridCellCombo*>(grid.GetCell(row, 2)))
        {
            combo->SetOptions(QJMenuRules::LayoutChoices(layouts_, row));
            // A drop-down list takes no typed text, which suits OnLayoutChosen, where the cell's
            // text is matched against the layout names.
            combo->SetStyle(CBS_DROPDOWNLIST);
        }
    }
}

// Leaves currentMenu_ at the first slot's menu, or null if that one is not in use. Callers that
// want another row chosen must set currentMenu_ and call ShowMenu afterwards.
void CZEBQJDlg::FillMenusGrid()
{
    CGridCtrl& grid = MenusGrid();
    grid.ClearCells(grid.GetRowCount() - 1, grid.GetColumnCount() - 1);
    currentMenu_ = nullptr;
    const CCfgPanelQJ32* panel = model_->GetFirstPanel();
    if (panel == nullptr)
        return;
    for (int slot = 0; slot < QJMenuRules::kMenuRows; ++slot)
    {
        CCfgMenu* menu = panel->Menu(slot);
        for (int col = 1; col <= 2; ++col)
        {
            grid.SetItemBkColour(slot + 1, col, kCellBackground);
            grid.SetItemFgColour(slot + 1, col, kBlack);
        }
        // The colours are set before this test so that rows of unused menus are painted too.
        if (menu == nullptr || !menu->used)
            continue;
        grid.SetItemText(slot + 1, 1, menu->name);
        if (const CCfgLayout* layout = LayoutOf(menu))
            grid.SetItemText(slot + 1, 2, layout->name);
        // Row 1 is selected below, so only slot 0 can be the current menu.
        if (slot == 0)
            currentMenu_ = menu;
    }
    grid.ResetSelectedRange();
    grid.SetSelectedRange(1, 1, 1, 2);
    grid.SetFocusCell(1, 1);
    grid.EnsureVisible(1, 1);
    // With no current menu this ends in ShowNoKeys, which empties the buttons grid.
    ShowMenu(currentMenu_);
    menusGrid_->viewport()->update();
}

const CCfgLayout* CZEBQJDlg::LayoutOf(const CCfgMenu* menu) const
{
    const int index = LayoutIndexOf(menu);
    return index < 0 ? nullptr : layouts_[static_cast<size_t>(index)];
}

// A menu stores its layout's number, not its place in layouts_. With layouts numbered 3 and 7, a
// menu with layout 7 gives index 1; a negative or unknown number gives -1.
int CZEBQJDlg::LayoutIndexOf(const CCfgMenu* menu) const
{
    if (menu == nullptr || menu->layout < 0)
        return -1;
    for (size_t index = 0; index < layouts_.size(); ++index)
        if (layouts_[index]->number == menu->layout)
            return static_cast<int>(index);
    return -1;
}

// Row 1 is slot 0; the header row, rows past kMenuRows and a missing panel give null.
CCfgMenu* CZEBQJDlg::MenuAtRow(int row) const
{
    const CCfgPanelQJ32* panel = model_->GetFirstPanel();
    return panel != nullptr && row >= 1 && row <= QJMenuRules::kMenuRows ? panel->Menu(row - 1) : nullptr;
}

// A null menu stands for the current one. The partitions are then shown from currentMenu_, not
// from the argument, so callers set currentMenu_ to the same menu first.
void CZEBQJDlg::ShowMenu(CCfgMenu* menu)
{
    if (menu == nullptr)
        menu = currentMenu_;
    menuSheet_->ShowMenu(menu);
    const int layoutIndex = LayoutIndexOf(menu);
    if (layoutIndex >= 0)
    {
        // The combo must hold the new layout's partitions before its first item is chosen.
        ShowLayoutPartitions(layoutIndex);
        SelectPartitionItem(0);
        return;
    }
    ShowNoKeys();
}

// A menu without a layout has no keys: no row is chosen and the button
// sheet shows no key, least of all one of the menu or panel shown before.
void CZEBQJDlg::ShowNoKeys()
{
    // Cleared first, so that KeyAtRow gives null for the rows recoloured below and no colour of an
    // earlier key remains.
    currentPartition_ = nullptr;
    Control<QComboBox>(kPartition)->clear();
    ResetPartitionMode();
    CGridCtrl& grid = ButtonsGrid();
    grid.ClearCells(grid.GetRowCount() - 1, grid.GetColumnCount() - 1);
    grid.ResetSelectedRange();
    grid.SetFocusCell(-1, -1);
    currentKey_ = 1;
    for (int row = 1; row <= QJKeyRules::kKeyRows; ++row)
        RefreshKeyRow(row);
    buttonsGrid_->viewport()->update();
    buttonSheet_->ResetActivePage();
    buttonSheet_->SelectPage(0);
    face_.ClearLayout();
    faceFrame_->update();
}

void CZEBQJDlg::ShowLayoutPartitions(int layoutIndex)
{
    if (layoutIndex < 0 || layoutIndex >= static_cast<int>(layouts_.size()))
        return;
    const CCfgLayout& layout = *layouts_[static_cast<size_t>(layoutIndex)];
    auto* combo = Control<QComboBox>(kPartition);
    combo->clear();
    for (size_t p = 0; p < layout.m_validpartition.size(); ++p)
    {
        const CCfgLayout::partition& partition = layout.m_validpartition[p];
        // Skipped partitions make position and index differ: if partition 0 is a navigation one,
        // partition 1 becomes item 0 with data 1. Code that needs the partition must therefore
        // read the item's data.
        if (partition.used && !partition.navigation)
            combo->addItem(QString::fromStdString(partition.name), static_cast<int>(p));
    }
    face_.ShowLayout(layout);
    combo->setCurrentIndex(0);
    // A single partition leaves nothing to choose, so the combo is disabled.
    combo->setEnabled(combo->count() != 1);
    faceFrame_->update();
}

// The argument is a position in the combo, not a partition index; a position outside it changes
// nothing.
void CZEBQJDlg::SelectPartitionItem(int item)
{
    auto* combo = Control<QComboBox>(kPartition);
    if (item < 0 || item >= combo->count())
        return;
    combo->setCurrentIndex(item);
    ShowPartition(currentMenu_, combo->itemData(item).toInt());
}

void CZEBQJDlg::OnPartitionChanged()
{
    auto* combo = Control<QComboBox>(kPartition);
    if (combo->currentIndex() >= 0)
        ShowPartition(currentMenu_, combo->currentData().toInt());
    faceFrame_->update();
}

// When the row has no menu, currentMenu_ becomes null but the sheets and keys on screen are not
// redrawn.
void CZEBQJDlg::SelectMenuRow(int row)
{
    currentMenu_ = MenuAtRow(row);
    if (currentMenu_ != nullptr)
        ShowMenu(currentMenu_);
}

std::intptr_t CZEBQJDlg::OnMenusNotify(const GridNotify& notify)
{
    switch (notify.header.code)
    {
    case NM_CLICK:
    case GVN_SELCHANGED:
        if (notify.row > 0)
            SelectMenuRow(notify.row);
        return 0;
    case GVN_ENDEDITCELL:
        // Only the Layout column is handled here; an edited name arrives as GVN_ENDLABELEDIT.
        if (notify.column == 2)
            OnLayoutChosen(notify.row);
        return 0;
    case GVN_ENDLABELEDIT:
        OnMenuNameEdited(notify.row);
        return 0;
    case GVN_CUTCELLS:
    case GVN_COPYCELLS:
        if (const CCfgPanelQJ32* panel = model_->GetFirstPanel())
            menuClipboard_.Take(*panel, notify.row, notify.column, notify.header.code == GVN_CUTCELLS);
        return 0;
    case GVN_PASTECELLS:
        return PasteMenus(notify.row);
    case GVN_INSERTROWS:
        // For inserted and deleted rows the column field carries the number of rows, not a column.
        InsertMenus(notify.row, notify.column);
        return 0;
    case GVN_DELETEROWS:
        DeleteMenus(notify.row, notify.column);
        return 0;
    default:
        return 0;
    }
}

void CZEBQJDlg::PaintClearedMenuRow(int row)
{
    for (const int column : {1, 2})
    {
        MenusGrid().SetItemBkColour(row, column, kCellBackground);
        MenusGrid().SetItemFgColour(row, column, 0x000000);
    }
    menusGrid_->viewport()->update();
}

// The layout is found by the name shown in the cell; a text that matches no layout leaves the
// menu's layout and its use unchanged.
void CZEBQJDlg::OnLayoutChosen(int row)
{
    currentMenu_ = MenuAtRow(row);
    if (currentMenu_ == nullptr)
        return;
    const std::string text = MenusGrid().GetItemText(row, 2);
    for (size_t index = 0; index < layouts_.size(); ++index)
        if (layouts_[index]->name == text)
        {
            // A menu put in use here, before it was named, is stored too.
            if (currentMenu_->uniqueId == -1)
                model_->GiveMenuIds(*currentMenu_);
            currentMenu_->layout = layouts_[index]->number;
            currentMenu_->used = true;
            ShowMenu(currentMenu_);
            return;
        }
}

void CZEBQJDlg::OnMenuNameEdited(int row)
{
    CCfgMenu* menu = MenuAtRow(row);
    currentMenu_ = menu;
    const std::string text = Trimmed(MenusGrid().GetItemText(row, 1));
    // An empty text for a menu whose id the model reports as released stops here; going on would
    // mark the menu as used again.
    if (menu == nullptr || (menu->uniqueId >= 0 && model_->IsReleased(menu->uniqueId) && text.empty()))
        return;
    if (!QJTypedText::Taken("menu name", text))
    {
        // A refused text is replaced in the cell by the name the menu still has, or by nothing if
        // it is not in use.
        MenusGrid().SetItemText(row, 1, menu->used ? menu->name : std::string());
        return;
    }
    // An id of -1 marks a menu that has none yet, so it goes through the model before the name is
    // stored.
    if (menu->uniqueId == -1)
        model_->NameNewMenu(*menu, text);
    menu->used = true;
    menu->name = text;
    // The menu page shows the name typed, not the one it had.
    menuSheet_->ShowMenu(menu);
    RefreshFunctionTree();
}

// Returns 1 if a menu was pasted, otherwise 0.
std::intptr_t CZEBQJDlg::PasteMenus(int row)
{
    CCfgPanelQJ32* panel = model_->GetFirstPanel();
    if (panel == nullptr || menuClipboard_.Size() == 0)
        return 0;
    CCfgMenu* last = menuClipboard_.Paste(*model_, *panel, row);
    FillMenusGrid();
    if (last != nullptr)
    {
        // FillMenusGrid has just put currentMenu_ back to the first slot, so the last pasted menu
        // is made current after it.
        currentMenu_ = last;
        ShowMenu(last);
        RefreshFunctionTree();
    }
    return last != nullptr ? 1 : 0;
}

void CZEBQJDlg::InsertMenus(int row, int count)
{
    CCfgPanelQJ32* panel = model_->GetFirstPanel();
    if (panel == nullptr || !QJMenuClipboard::InsertRows(*model_, *panel, row, count))
        return;
    FillMenusGrid();
    // The grid was refilled and the menus may have moved, so the row's menu is looked up again
    // instead of keeping the earlier pointer.
    currentMenu_ = MenuAtRow(row);
    ShowMenu(currentMenu_);
    RefreshFunctionTree();
}

void CZEBQJDlg::DeleteMenus(int row, int count)
{
    CCfgPanelQJ32* panel = model_->GetFirstPanel();
    if (panel == nullptr || !QJMenuClipboard::DeleteRows(*model_, *panel, row, count))
        return;
    // The refill comes before the lookup because it resets currentMenu_ to the first slot's menu.
    FillMenusGrid();
    currentMenu_ = MenuAtRow(row);
    ShowMenu(currentMenu_);
    RefreshFunctionTree();
    currentKey_ = row;
}

void CZEBQJDlg::FillMenuTypes()
{
    auto* combo = Control<QComboBox>(kMenuType);
    combo->clear();
    for (const auto& [text, data] : QJMenuRules::MenuTypes(modelText_))
        combo->addItem(QString::fromStdString(text), data);
    combo->setCurrentIndex(0);
}

// Normal menus are chosen in the menus grid; for the two navigation menus the grid is hidden and
// currentMenu_ points to the dialog's own menu instead, so the partition and key code works on it
// unchanged.
void CZEBQJDlg::OnMenuTypeChanged()
{
    const int type = Control<QComboBox>(kMenuType)->currentData().toInt();
    const bool normal = type == QJMenuRules::kNormalMenus;
    // Soft partitions are offered for normal menus only.
    Control(kSoft)->setEnabled(normal);
    menusGrid_->setVisible(normal);
    if (normal)
    {
        // The header row or no selection gives 0 or less, which becomes row 1, so a menu row is
        // looked up in either case.
        const int row = std::max(MenusGrid().GetSelectedCellRange().GetMinRow(), 1);
        SelectMenuRow(row);
        SetFunctionTreeMode(type);
        return;
    }
    Control<QRadioButton>(kFixed)->setChecked(true);
    if (model_->GetFirstPanel() == nullptr)
        return;
    // The model sets the navigation menu up before it is shown, since ShowMenu reads its layout at
    // once.
    if (type == QJMenuRules::kNavigationMenu)
        model_->SetupNavigationMenu();
    else
        model_->SetupSecondNavigationMenu();
    currentMenu_ = type == QJMenuRules::kNavigationMenu ? navigationMenu_ : secondNavigationMenu_;
    ShowMenu(currentMenu_);
    SetFunctionTreeMode(type);
}
