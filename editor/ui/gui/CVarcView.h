#pragma once

#include "CListPrintout.h"
#include "CPanelLabelPrintout.h"

#include <QWidget>

#include <memory>
#include <string>

class CMainWinTab;
class CPrintedTable;
class IPrintedList;
class CSrcDestEditorPage;
class CSrcDestPrintRows;
class CWorkingViewTable;
class QPrinter;

// The document's one view: on screen it holds the main tab strip over its
// whole client area; it also runs the printing of the current view. Every
// page carries the shared header and footer; the list, tie-line and panel
// bodies are drawn by their printouts.
class CVarcView : public QWidget
{
public:
    static constexpr int ID_FILE_PRINT = 57607;
    static constexpr int ID_FILE_PRINT_PREVIEW = 57609;
    static constexpr int ID_FILE_PRINT_SETUP = 57606;

    explicit CVarcView(const CWorkingViewTable& table, QWidget* parent = nullptr);
    ~CVarcView() override;

    CMainWinTab& TabStrip() { return *tabs_; }
    // Makes the working view's windows and fills the tabs; the application
    // reaches the strip from now on.
    void OnInitialUpdate();

    // Whether the view prints anything: "mainview" and "viewprogdev" do
    // not, nor a panel of a labelled model without a key in use.
    bool OnPreparePrinting(const std::string& view) const;
    // Prints every page of the current view to the printer, without asking.
    bool PrintDocument(QPrinter& printer);
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    // The printer the print commands share (page setup changes it).
    QPrinter& Printer();

    // Panel label printout: one page of the key labels the label dialog
    // last confirmed.
    void BeginPanelPrinting(QPaintDevice& device);
    void PrintPanelPage(QPainter& painter);
    void PrintPanelGrid(QPainter& painter);

    // Source/destination list printout: the editor's list with the options
    // of the last preview; false when there is nothing to print.
    bool BeginListPrinting(QPaintDevice& device);
    void PrintListPage(QPainter& painter, int page);
    int ListPageCount() const { return listLayout_.PageCount(); }
    void SetLongNames(bool longNames) { longNames_ = longNames; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::string DataStoreDirectory() const;
    // Whether the printer's output file is one of the open installation's
    // files, which the print must not replace; the user is told.
    bool RefusesOutputFile(QPrinter& printer) const;
    bool PanelHasKeysToPrint(const std::string& view) const;
    // The label dialog before a panel's preview: whether the user
    // confirmed it.
    bool ConfirmPanelLabels(const std::string& view) const;
    CSrcDestEditorPage* SrcDestPage() const;
    bool PrintListDocument(QPrinter& printer, QPainter& painter);
    bool AskListOptions();
    static bool TieLineSelectionPrintable();
    bool PrintTieLineDocument(QPrinter& printer, QPainter& painter);
    // Prints one list's pages after pagesBefore pages; whether any page is
    // printed now.
    bool PrintTieLineList(QPrinter& printer, QPainter& painter, const IPrintedList* list, int selection,
                          const std::string& title, bool pagesBefore);

    CMainWinTab* tabs_;
    std::unique_ptr<QPrinter> printer_;
    CPanelLabelPrintout::Layout panelLayout_;
    std::unique_ptr<CPrintedTable> printedList_;
    std::unique_ptr<CSrcDestPrintRows> printRows_;
    CListPrintout::Layout listLayout_;
    bool longNames_ = false;
};
