// The panel label printout of the view.
#include "CVarcView.h"

#include "CVarcAppData.h"
#include "LabelPanel.h"
#include "LabelPrintTable.h"

#include <ctime>

void CVarcView::BeginPanelPrinting(QPaintDevice& device)
{
    // The layout is kept for PrintPanelPage and PrintPanelGrid, which only read it; call this
    // first, with the device they will paint on.
    panelLayout_ = CPanelLabelPrintout::Begin(device, LabelPrintTable::Instance());
}

void CVarcView::PrintPanelPage(QPainter& painter)
{
    // One copy of the view name serves both the labels and the header title, so the two agree on
    // the page.
    const std::string view = TheAppData().currentView;
    CPanelLabelPrintout::PrintPanelPage(painter, panelLayout_, LabelPrintTable::Instance(), view,
                                        LabelPanel::Current().deviceName,
                                        CPrintPageFrame::HeaderTitle(view, 0, -1, DataStoreDirectory()),
                                        CPrintPageFrame::FooterDate(std::time(nullptr)));
}

void CVarcView::PrintPanelGrid(QPainter& painter)
{
    // Draws from the same layout and label table as the full page, but passes no header title or
    // footer date.
    CPanelLabelPrintout::PrintPanelGrid(painter, panelLayout_, LabelPrintTable::Instance(), TheAppData().currentView,
                                        LabelPanel::Current().deviceName);
}
