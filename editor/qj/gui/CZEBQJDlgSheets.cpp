// The QJ panel dialog's property sheets: where they sit and what their
// messages change in the grids.
#include "CZEBQJDlg.h"

#include "CCfgMenu.h"
#include "CGridCtrl.h"
#include "CGridWidget.h"
#include "CMenuPropertySheet.h"
#include "QJMenuRules.h"

namespace
{

// The sheets overlap the sheet place's top-left corner by this much.
constexpr int kSheetOverlap = 7;

} // namespace

void CZEBQJDlg::CreateSheets()
{
    menuSheet_ = std::make_unique<CMenuPropertySheet>(&sheetMessages_);
    menuSheet_->CreateChild(*this);
    PlaceSheets();
}

void CZEBQJDlg::PlaceSheets()
{
    if (menuSheet_ == nullptr)
        return;
    const QPoint place = Control(kSheetFrame)->pos() - QPoint(kSheetOverlap, kSheetOverlap);
    menuSheet_->move(place);
}

std::intptr_t CZEBQJDlg::OnSheetMessage(unsigned message, std::uintptr_t, std::intptr_t lParam)
{
    if (message == CMenuPropertySheet::kMenuNameChanged)
    {
        const int row = static_cast<int>(lParam);
        if (row >= 1 && row <= QJMenuRules::kMenuRows && currentMenu_ != nullptr)
        {
            MenusGrid().SetItemText(row, 1, currentMenu_->name);
            menusGrid_->update();
        }
    }
    return 0;
}
