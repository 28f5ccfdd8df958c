#include "CMembershipView.h"

#include "CJR4Editor.h"
#include "CMembershipPage.h"
#include "CPropertySheet.h"
#include "IDefinitionViewHost.h"
#include "MessageBox.h"
#include "XButton.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

CMembershipView::CMembershipView(int resourceId, const Setup& setup, IDefinitionViewHost& host)
    : CDialog(resourceId), setup_(setup), host_(host)
{
    Build(setup.dialogTemplate, &XButton::MakePush);
    XButton::ShadeDialogButtons(*this);
}

CMembershipView::~CMembershipView()
{
    // The pages leave the sheet before it goes.
    source_.reset();
    dest_.reset();
    sheet_.reset();
}

void CMembershipView::Attach(std::unique_ptr<CPropertySheet> sheet, std::unique_ptr<CMembershipPage> source,
                             std::unique_ptr<CMembershipPage> dest)
{
    sheet_ = std::move(sheet);
    source_ = std::move(source);
    dest_ = std::move(dest);
    sheet_->AddPage(*source_);
    sheet_->AddPage(*dest_);
}

bool CMembershipView::OnInitDialog()
{
    sheet_->CreateChild(*this);
    auto* title = Control<QLabel>(setup_.titleId);
    QFont titleFont("Arial");
    titleFont.setPointSize(16);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setStyleSheet("color: #0000FF; background: transparent;");
    return true;
}

void CMembershipView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(0xD8, 0xE4, 0xEC));
    background.setColorAt(1, QColor(0x8E, 0xA4, 0xB4));
    painter.fillRect(rect(), background);
}

void CMembershipView::CreateIn(QWidget& workingView)
{
    EmbedIn(workingView);
    Create();
    show();
}

// Marks left changed by the last visit are settled (their leaving
// questions) on the model they were made on before the model is read
// again: the grids and every save work on the controller's stored text.
void CMembershipView::OpenView()
{
    Create();
    sheet_->SetActivePage(1);
    sheet_->SetActivePage(0);
    host_.JR4Editor().LoadController();
    EnableNameButtons(!host_.JR4Editor().FindControllerName().empty());
    sheet_->SetActivePage(1);
    source_->FillGrid();
    sheet_->SetActivePage(0);
    dest_->FillGrid();
}

// The question closed without an answer (a stop closes it) stores the
// marks: they are the user's work.
void CMembershipView::AskLeaving(int pageIndex, CMembershipPage& page, const char* question)
{
    sheet_->SetActivePage(pageIndex);
    if (page.IsModified() && ShowMessageBox(question, MB_YESNO | MB_YESKEEPSWORK) == IDYES)
        page.SaveMembership();
}

void CMembershipView::LeaveView()
{
    AskLeaving(1, *source_, setup_.leaveSourceQuestion);
    AskLeaving(0, *dest_, setup_.leaveDestQuestion);
}

// A page answered No shows its stored marks again and is no longer
// changed, so that no later question can store an emptied grid.
void CMembershipView::OnDone()
{
    const std::pair<CMembershipPage*, const char*> sides[] = {{source_.get(), setup_.doneSourceQuestion},
                                                              {dest_.get(), setup_.doneDestQuestion}};
    int pageIndex = 1;
    for (const auto& [page, question] : sides)
    {
        sheet_->SetActivePage(pageIndex--);
        if (!page->IsModified())
            continue;
        if (ShowMessageBox(question, MB_YESNO) == IDYES)
            page->SaveMembership();
        else
            page->ShowStored();
    }
    host_.ReturnToMainView();
}

void CMembershipView::OnOK()
{
    OnDone();
}

bool CMembershipView::HoldsUnsavedMarks() const
{
    return source_->IsModified() || dest_->IsModified();
}

void CMembershipView::AfterNameEditor(bool changed)
{
    if (!changed)
        return;
    host_.SetSourceDestChanged(true);
    const bool sourceActive = sheet_->GetActiveIndex() == 0;
    CMembershipPage& first = sourceActive ? *source_ : *dest_;
    CMembershipPage& second = sourceActive ? *dest_ : *source_;
    first.FillGrid();
    second.FillGrid();
    first.SetPageModified(true);
}
