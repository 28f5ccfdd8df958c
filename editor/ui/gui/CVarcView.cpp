/*
 * Hosts the main tabs and runs the print commands for the view named by TheAppData().currentView.
 * Printing and preview both end in PrintDocument, which checks the view and then picks the panel,
 * list or tie-line printout, or else prints a page of header and footer alone. The commands share
 * one QPrinter, made on first use, so a page setup carries over to later jobs. OnInitialUpdate has
 * to run before the application can reach the tabs.
 */
#include "CVarcView.h"

#include "CInstallationFiles.h"
#include "CMainWinTab.h"
#include "CPrintedTable.h"
#include "CSrcDestPrintRows.h"
#include "CPrintPageFrame.h"
#include "CQvlDataStore.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CVarcEditor.h"
#include "CViewModeRules.h"
#include "CWorkingView.h"
#include "Win1252.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace
{

constexpr int kPageCount = 1;
// In logical units of the page, as the printouts size their fonts.
constexpr int kFontHeight = 10;

// The device panels print their key labels; the lists and tie lines print
// through their own printouts.
bool IsPanelView(const std::string& view)
{
    // The list view is ruled out by name first, because having an editor key is enough to count as
    // a panel here.
    return view != "srcdesteditor" && (!CViewModeRules::EditorKey(view).empty() || CViewModeRules::IsQJModel(view));
}

} // namespace

CVarcView::CVarcView(const CWorkingViewTable& table, QWidget* parent)
    : QWidget(parent), tabs_(new CMainWinTab(table, this))
{
}

CVarcView::~CVarcView() = default;

void CVarcView::OnInitialUpdate()
{
    // The working view embeds its pages and connects their editors before the tabs that show them
    // are filled.
    tabs_->WorkingView().OnInitialUpdate();
    CVarcApp* app = CVarcApp::Instance();
    if (app == nullptr)
        return;
    app->mainTab = tabs_;
    // A tab list that already has entries is kept; it is built only when empty.
    if (app->tabList.GetCount() == 0)
        app->BuildTabList();
    app->FillMainTabs();
}

void CVarcView::resizeEvent(QResizeEvent*)
{
    // The strip is in no layout, so it has to be resized by hand to cover the view.
    tabs_->setGeometry(rect());
}

bool CVarcView::OnPreparePrinting(const std::string& view) const
{
    return view != "mainview" && view != "viewprogdev" && PanelHasKeysToPrint(view);
}

bool CVarcView::PanelHasKeysToPrint(const std::string& view) const
{
    // Views that need no keys pass even without an editor; for the others, no current editor
    // counts as no keys.
    if (!CPanelLabelPrintout::NeedsKeysToPrint(view))
        return true;
    const CVarcEditor* editor = tabs_->WorkingView().CurrentEditor();
    return editor != nullptr && editor->keyList.GetButtonCount() > 0;
}

bool CVarcView::ConfirmPanelLabels(const std::string& view) const
{
    if (!IsPanelView(view))
        return true;
    CVarcApp* app = CVarcApp::Instance();
    CVarcDoc* document = app != nullptr ? app->GetDocument() : nullptr;
    // Without an application or document the labels count as unconfirmed, so a panel's preview
    // does not open.
    return document != nullptr && document->EditDeviceLabels();
}

std::string CVarcView::DataStoreDirectory() const
{
    CVarcApp* app = CVarcApp::Instance();
    CVarcDoc* document = app != nullptr ? app->GetDocument() : nullptr;
    return document != nullptr ? document->dataStore.GetDirectory() : std::string();
}

// A printout into a file chosen in the print dialog (its overwrite question
// answered Yes) would otherwise leave the installation without its document,
// its lock or its store: nothing is printed, and the file is forgotten so
// that the next print asks for another.
bool CVarcView::RefusesOutputFile(QPrinter& printer) const
{
    if (!CInstallationFiles::Refuses(ToWin1252(printer.outputFileName()), "Nothing was printed", "print to"))
        return false;
    printer.setOutputFileName(QString());
    return true;
}

// One job of frame pages; the page bodies come with the printouts.
bool CVarcView::PrintDocument(QPrinter& printer)
{
    const std::string view = TheAppData().currentView;
    // All checks come before the painter begins, because beginning on a printer starts the job and
    // may open its output file. The tie-line check runs only for its own view, since it shows a
    // message box when it fails.
    if (!OnPreparePrinting(view) || (view == "JR4-REV-02" && !TieLineSelectionPrintable()) ||
        RefusesOutputFile(printer))
        return false;
    QFont font("Arial");
    font.setPixelSize(kFontHeight);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    if (IsPanelView(view))
    {
        // PrintPanelPage draws from the layout measured here, so the order of the two calls
        // matters.
        BeginPanelPrinting(printer);
        PrintPanelPage(painter);
        return painter.end();
    }
    if (view == "srcdesteditor")
    {
        const bool printed = PrintListDocument(printer, painter);
        // end() stands first so that the painter is closed even when nothing was printed; the job
        // succeeds only if both are true.
        return painter.end() && printed;
    }
    if (view == "JR4-REV-02")
    {
        const bool printed = PrintTieLineDocument(printer, painter);
        return painter.end() && printed;
    }
    const CPrintPageFrame::Geometry geometry =
        CPrintPageFrame::Measure(printer, font, CPrintPageFrame::kPanelExtraWidth);
    const std::string title = CPrintPageFrame::HeaderTitle(view, 0, -1, DataStoreDirectory());
    for (int page = 1; page <= kPageCount; ++page)
    {
        // A printer starts on its first page, so newPage belongs between pages only; calling it
        // before page 1 would put out a blank sheet.
        if (page > 1)
            printer.newPage();
        CPrintPageFrame::PrintPageHeader(painter, geometry, font, -4 * geometry.cw, title, CVarcApp::kTitle);
        CPrintPageFrame::PrintPageFooter(painter, geometry, font, page, kPageCount,
                                         CPrintPageFrame::FooterDate(std::time(nullptr)));
    }
    return painter.end();
}

QPrinter& CVarcView::Printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void CVarcView::OnFilePrint()
{
    if (!OnPreparePrinting(TheAppData().currentView))
        return;
    QPrintDialog dialog(&Printer(), this);
    // Unlike the preview, a direct print opens no label dialog: a panel prints with the labels as
    // they stand.
    if (dialog.exec() == QDialog::Accepted)
        PrintDocument(Printer());
}

void CVarcView::OnFilePrintPreview()
{
    const std::string view = TheAppData().currentView;
    // The silent check comes first, so no dialog opens for a view that prints nothing; cancelling
    // either dialog gives up the preview.
    if (!OnPreparePrinting(view) || (view == "srcdesteditor" && !AskListOptions()) || !ConfirmPanelLabels(view))
        return;
    QPrintPreviewDialog preview(&Printer(), this);
    // The preview asks for its pages again whenever its settings change, so PrintDocument can run
    // several times. That is why the options are asked for above and not inside it.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { PrintDocument(*printer); });
    preview.exec();
}

void CVarcView::OnFilePrintSetup()
{
    QPageSetupDialog dialog(&Printer(), this);
    dialog.exec();
}
