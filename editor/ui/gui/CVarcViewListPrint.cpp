// The source/destination list printout of the view.
#include "CVarcView.h"

#include "CDeviceListCtrl.h"
#include "MessageBox.h"
#include "CMainWinTab.h"
#include "CPrintListDlg.h"
#include "CPrintedTable.h"
#include "CSrcDestEditorPage.h"
#include "CSrcDestPanel.h"
#include "CSrcDestPrintRows.h"
#include "CVarcAppData.h"
#include "CVarcSettings.h"
#include "CWorkingView.h"

#include <QPainter>
#include <QPrinter>

#include <ctime>

CSrcDestEditorPage* CVarcView::SrcDestPage() const
{
    // The page is looked up by its mode, not by the current tab; the result is null when no page
    // has that key or the page is of another class.
    return dynamic_cast<CSrcDestEditorPage*>(tabs_->WorkingView().PageForMode("srcdesteditor"));
}

bool CVarcView::BeginListPrinting(QPaintDevice& device)
{
    CSrcDestEditorPage* page = SrcDestPage();
    if (page == nullptr)
        return false;
    CDeviceListCtrl& list = page->Panel().List();
    CSrcDestEditor& editor = page->SrcDestEditor();
    // Both tables are kept in members because PrintListPage reads them after this method has
    // returned. They are made anew for each job, so the list's current rows and the current
    // longNames_ are used.
    printedList_ = std::make_unique<CPrintedTable>(list);
    printRows_ = std::make_unique<CSrcDestPrintRows>(list, editor, editor.Model(), longNames_);
    CListPrintout::Options options;
    options.destinations = !list.IsSourceList();
    options.longNames = longNames_;
    options.destColumnSize = TheSettings().printDestinationColumnSize;
    const auto* printer = dynamic_cast<const QPrinter*>(&device);
    // Only a QPrinter can report landscape; any other paint device is laid out as portrait.
    options.landscape = printer != nullptr && printer->pageLayout().orientation() == QPageLayout::Landscape;
    listLayout_ = CListPrintout::Begin(device, *printedList_, *printRows_, options);
    return listLayout_.PageCount() > 0;
}

void CVarcView::PrintListPage(QPainter& painter, int page)
{
    // BeginListPrinting makes both tables, so a page asked for before it draws nothing.
    if (!printedList_ || !printRows_)
        return;
    // The mode comes from the options stored at the start of the job, so the title agrees with the
    // layout even if the editor has changed its mode since.
    const int mode = listLayout_.options.destinations ? CDeviceListModel::kDestinations : CDeviceListModel::kSources;
    CListPrintout::PrintListPage(painter, listLayout_, page, *printedList_, *printRows_,
                                 CPrintPageFrame::HeaderTitle("srcdesteditor", mode, -1, DataStoreDirectory()),
                                 CPrintPageFrame::FooterDate(std::time(nullptr)));
}

bool CVarcView::PrintListDocument(QPrinter& printer, QPainter& painter)
{
    // Stops before any page is drawn when there is no list page or the layout has no pages; the
    // caller still ends the painter.
    if (!BeginListPrinting(printer))
        return false;
    for (int page = 1; page <= ListPageCount(); ++page)
    {
        if (page > 1)
            printer.newPage();
        PrintListPage(painter, page);
    }
    return true;
}

// The printing options come before a preview of the list; a direct print
// keeps the last preview's choice.
bool CVarcView::AskListOptions()
{
    CSrcDestEditorPage* page = SrcDestPage();
    // Without the list page the dialog opens as for sources.
    const int mode = page != nullptr ? page->SrcDestEditor().Mode() : CDeviceListModel::kSources;
    CPrintListDlg dialog(mode, this);
    // Cleared before the dialog opens, so cancelling also resets the choice: a direct print after
    // a cancelled preview uses short names.
    longNames_ = false;
    if (dialog.DoModal() != IDOK)
        return false;
    longNames_ = dialog.LongNames();
    return true;
}
