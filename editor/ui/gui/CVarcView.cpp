#include "CVarcView.h"

#include "CMainWinTab.h"
#include "CVarcApp.h"
#include "CWorkingView.h"

CVarcView::CVarcView(const CWorkingViewTable& table, QWidget* parent)
    : QWidget(parent), tabs_(new CMainWinTab(table, this))
{
}

void CVarcView::OnInitialUpdate()
{
    tabs_->WorkingView().OnInitialUpdate();
    CVarcApp* app = CVarcApp::Instance();
    if (app == nullptr)
        return;
    app->mainTab = tabs_;
    if (app->tabList.GetCount() == 0)
        app->BuildTabList();
    app->FillMainTabs();
}

void CVarcView::resizeEvent(QResizeEvent*)
{
    tabs_->setGeometry(rect());
}
