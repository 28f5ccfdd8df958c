// The tie-line and pool printouts of the view.
#include "CVarcView.h"

#include "CTieLinePrintout.h"
#include "IPrintedList.h"
#include "MessageBox.h"
#include "TieLinePrintLists.h"

#include <QPainter>
#include <QPrinter>

#include <ctime>

namespace
{
constexpr int kPrintAll = 2;
}

bool CVarcView::TieLineSelectionPrintable()
{
    const int selection = TheTieLinePrintLists().selection;
    // Selections 0, 1 and 2 pass; a negative one or 3 gets the message, and PrintDocument then
    // stops before the painter begins.
    if (selection >= 0 && selection <= kPrintAll)
        return true;
    ShowMessageBox("You can only print Pools and Tielines in this tab", MB_OK);
    return false;
}

// "Print All" prints the pool list, then the tie-line list, in one job.
bool CVarcView::PrintTieLineDocument(QPrinter& printer, QPainter& painter)
{
    const TieLinePrintLists& lists = TheTieLinePrintLists();
    const std::string title = CPrintPageFrame::HeaderTitle("JR4-REV-02", 0, lists.selection, DataStoreDirectory());
    bool printed = false;
    // Selection 0 skips the pools, 1 skips the tie lines and 2 skips neither. The result of the
    // first list goes into the second call, which then knows whether the first sheet is already
    // used.
    if (lists.selection != 0)
        printed = PrintTieLineList(printer, painter, lists.pools, 1, title, printed);
    if (lists.selection != 1)
        printed = PrintTieLineList(printer, painter, lists.tieLines, 0, title, printed);
    return printed;
}

bool CVarcView::PrintTieLineList(QPrinter& printer, QPainter& painter, const IPrintedList* list, int selection,
                                 const std::string& title, bool pagesBefore)
{
    // A list that is not there adds no pages, so the answer for the earlier list is passed on
    // unchanged.
    if (list == nullptr)
        return pagesBefore;
    const CTieLinePrintout::Layout layout = CTieLinePrintout::Begin(printer, *list, selection);
    for (int page = 1; page <= layout.PageCount(); ++page)
    {
        // With two pool pages followed by one tie-line page, newPage runs before pool page 2 and
        // before tie-line page 1: three sheets and no blank one.
        if (pagesBefore || page > 1)
            printer.newPage();
        CTieLinePrintout::PrintTieLinePage(painter, layout, page, *list, title,
                                           CPrintPageFrame::FooterDate(std::time(nullptr)));
    }
    return pagesBefore || layout.PageCount() > 0;
}
