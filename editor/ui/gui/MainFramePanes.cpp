#include "MainFramePanes.h"

#include "CActiveDevView.h"
#include "CDataView.h"
#include "CDestView.h"
#include "CDestViewChck.h"
#include "CFunctionQJView.h"
#include "CFunctionView.h"
#include "CMainFrame.h"
#include "CSrcView.h"
#include "CSrcViewChck.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"

#include <QTreeWidget>

namespace
{

QWidget* PlainTree(QWidget& bar)
{
    auto* tree = new QTreeWidget(&bar);
    tree->setHeaderHidden(true);
    return tree;
}

QWidget* ActiveDevices(QWidget& bar)
{
    auto* view = new CActiveDevView(&bar);
    view->OnInitialUpdate();
    return view;
}

// The function panes list the program's function definitions, which the
// application loads; without one they stay plain trees. The QJ pane is
// filled for the kind of the QJ panel that opens.
QWidget* ButtonFunctions(QWidget& bar)
{
    CVarcApp* app = CVarcApp::Instance();
    if (app == nullptr)
        return PlainTree(bar);
    auto* view = new CFunctionView(app->functionDefs, TheAppData(), &bar);
    view->OnInitialUpdate();
    return view;
}

QWidget* ControlFunctions(QWidget& bar)
{
    CVarcApp* app = CVarcApp::Instance();
    return app != nullptr ? new CFunctionQJView(app->qjFunctionDefs, TheAppData(), &bar) : PlainTree(bar);
}

// The working view of the main window the bar belongs to; null when the
// bar stands alone.
CWorkingView* WorkingViewOf(QWidget& bar)
{
    auto* frame = dynamic_cast<CMainFrame*>(bar.parentWidget());
    return frame != nullptr ? &frame->WorkingView() : nullptr;
}

template <class Pane>
QWidget* DevicePane(QWidget& bar)
{
    auto* view = new Pane(WorkingViewOf(bar), &bar);
    view->OnInitialUpdate();
    return view;
}

} // namespace

PaneViewCreator MainFramePaneView(CPaneVisibility::Pane pane)
{
    switch (pane)
    {
    case CPaneVisibility::kButtonFunctions:
        return ButtonFunctions;
    case CPaneVisibility::kControlFunctions:
        return ControlFunctions;
    case CPaneVisibility::kActiveDevices:
        return ActiveDevices;
    case CPaneVisibility::kSources:
        return DevicePane<CSrcView>;
    case CPaneVisibility::kDestinations:
        return DevicePane<CDestView>;
    case CPaneVisibility::kDataStoreDevices:
        return DevicePane<CDataView>;
    case CPaneVisibility::kSourcesChecked:
        return DevicePane<CSrcViewChck>;
    case CPaneVisibility::kDestinationsChecked:
        return DevicePane<CDestViewChck>;
    default:
        return PlainTree;
    }
}
