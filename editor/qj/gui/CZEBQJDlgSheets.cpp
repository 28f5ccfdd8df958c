// The QJ panel dialog's property sheets: where they sit and what their
// messages change in the grids.
#include "CZEBQJDlg.h"

#include "CCfgMenu.h"
#include "CGridCtrl.h"
#include "CGridWidget.h"
#include "CCfgLayout.h"
#include "CCfgPartition.h"
#include "CCfgQJ32Editor.h"
#include "CMenuPropertySheet.h"
#include "CMyPropertySheet.h"
#include "QJKeyRules.h"
#include "QJKeyTexts.h"
#include "QJMenuRules.h"

namespace
{

// The sheets overlap the sheet place's top-left corner by this much.
constexpr int kSheetOverlap = 7;
// Partition keys show their partition and command, not device names.
constexpr int kPartitionCommandFunction = 36;

} // namespace

void CZEBQJDlg::CreateSheets()
{
    menuSheet_ = std::make_unique<CMenuPropertySheet>(&sheetMessages_);
    menuSheet_->CreateChild(*this);
    buttonSheet_ = std::make_unique<CMyPropertySheet>(&sheetMessages_);
    buttonSheet_->SetPartitionSource([this] { return LayoutPartitionItems(); });
    buttonSheet_->CreateChild(*this);
    RouteDeviceChoices();
    PlaceSheets();
}

void CZEBQJDlg::PlaceSheets()
{
    if (menuSheet_ == nullptr)
        return;
    const QPoint place = Control(kSheetFrame)->pos() - QPoint(kSheetOverlap, kSheetOverlap);
    menuSheet_->move(place);
    buttonSheet_->move(place.x(), menuSheet_->geometry().bottom() + 1 - kSheetOverlap);
}

void CZEBQJDlg::ShowKeyAttributes(int row)
{
    buttonSheet_->SetController(model_->Installation());
    buttonSheet_->ShowAttributes(KeyAtRow(row), model_->GetFirstPanel(), row, false);
}

bool CZEBQJDlg::ShowSelectedKeys()
{
    const CCellRange range = ButtonsGrid().GetSelectedCellRange();
    if (range.GetMaxRow() <= range.GetMinRow())
        return false;
    std::vector<CCfgControls*> keys;
    int commonType = -1;
    for (int row = std::max(range.GetMinRow(), 1); row <= std::min(range.GetMaxRow(), QJKeyRules::kKeyRows); ++row)
    {
        CCfgControls* key = KeyAtRow(row);
        if (key == nullptr)
            continue;
        commonType = keys.empty() || key->function == commonType ? key->function : -2;
        keys.push_back(key);
    }
    buttonSheet_->SetController(model_->Installation());
    buttonSheet_->SetSelection(keys, model_->GetFirstPanel(), range.GetMinRow(), range.GetMaxRow(), commonType);
    ButtonsGrid().SetSelectedRange(range.GetMinRow(), 0, range.GetMaxRow(), 3);
    return true;
}

std::vector<QJAttributeLists::Item> CZEBQJDlg::LayoutPartitionItems() const
{
    std::vector<QJAttributeLists::Item> items;
    const CCfgLayout* layout = LayoutOf(currentMenu_);
    if (layout == nullptr)
        return items;
    for (int index = 0; index < static_cast<int>(layout->m_validpartition.size()); ++index)
    {
        const CCfgLayout::partition& slot = layout->m_validpartition[static_cast<std::size_t>(index)];
        if (slot.used && !slot.navigation)
            items.push_back({slot.name, index});
    }
    return items;
}

std::intptr_t CZEBQJDlg::OnSheetMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    switch (message)
    {
    case CMenuPropertySheet::kMenuNameChanged:
        OnSheetMenuNamed(static_cast<int>(lParam));
        break;
    case QJAttributeEditor::kRowsChanged:
        for (int row = std::max(static_cast<int>(wParam), 1);
             row <= std::min(static_cast<int>(lParam), QJKeyRules::kKeyRows); ++row)
            RedrawKeyRow(row);
        buttonsGrid_->viewport()->update();
        break;
    case QJAttributeEditor::kColourChanged:
    case QJAttributeEditor::kStickyChanged:
    case QJAttributeEditor::kNameSizeChanged:
    case QJAttributeEditor::kSecondOptionChanged:
    case QJAttributeEditor::kPressedOnLoadChanged:
        CopyAttributeToSelection(message, wParam, lParam);
        break;
    default:
        break;
    }
    return 0;
}

// The sheet named the menu of the row. A menu not in use when its row was
// chosen is made here, ids and all, as a name typed in the row's Name cell
// makes it; otherwise it would be named but neither shown nor stored.
void CZEBQJDlg::OnSheetMenuNamed(int row)
{
    CCfgMenu* menu = MenuAtRow(row);
    if (menu == nullptr)
        return;
    if (menu->uniqueId == -1)
        model_->GiveMenuIds(*menu);
    menu->used = true;
    MenusGrid().SetItemText(row, 1, menu->name);
    menusGrid_->viewport()->update();
    if (menuSheet_->NamesNewMenu())
        RefreshFunctionTree();
}

// A key's Entry and Optional cells after the sheet changed its devices.
void CZEBQJDlg::RedrawKeyRow(int row)
{
    CCfgControls* key = KeyAtRow(row);
    if (key == nullptr)
        return;
    std::string entry;
    std::string optional;
    if (key->function == kPartitionCommandFunction)
    {
        const QJKeyRowTexts shown = QJKeyTexts(*model_, model_->Installation(), LayoutOf(currentMenu_)).For(*key);
        entry = shown.entry;
        optional = shown.optional;
    }
    else if (key->function >= 0)
    {
        entry = key->deviceName;
        optional = key->secondDeviceName;
    }
    ButtonsGrid().SetItemText(row, 2, entry);
    ButtonsGrid().SetItemText(row, 3, optional);
    RefreshKeyRow(row);
}

// The key the sheet shows holds the change already; a selection of several
// rows gets it too.
void CZEBQJDlg::CopyAttributeToSelection(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    const CCellRange range = ButtonsGrid().GetSelectedCellRange();
    const bool recolour = message != QJAttributeEditor::kNameSizeChanged;
    if (range.GetMaxRow() <= range.GetMinRow())
    {
        if (recolour)
            RefreshKeyRow(currentKey_);
        buttonsGrid_->viewport()->update();
        return;
    }
    currentPartition_ = ComboPartition();
    const int value = static_cast<int>(lParam);
    for (int row = std::max(range.GetMinRow(), 1); row <= std::min(range.GetMaxRow(), QJKeyRules::kKeyRows); ++row)
    {
        CCfgControls* key = KeyAtRow(row);
        if (key == nullptr)
            continue;
        QJAttributeEditor::ApplyPosted(*key, message, static_cast<int>(wParam), value);
        buttonSheet_->ShowAttributes(key, model_->GetFirstPanel(), row, true);
        currentKey_ = row;
        if (recolour)
            RefreshKeyRow(row);
    }
    buttonsGrid_->viewport()->update();
}
