/*
 * Passes a working view's page calls on to the one panel editor it owns, adding the view's
 * rectangle for drawing and a repaint after opening.
 */
#include "CPanelEditorPage.h"

#include "CKorEditor.h"
#include "CWorkingView.h"

CPanelEditorPage::CPanelEditorPage(CWorkingView& view, std::unique_ptr<CKorEditor> editor, BeforeOpen beforeOpen)
    : view_(view), editor_(std::move(editor)), beforeOpen_(std::move(beforeOpen))
{
}

// Defined here, where CKorEditor is a complete type, as unique_ptr needs for deleting it.
CPanelEditorPage::~CPanelEditorPage() = default;

CVarcEditor* CPanelEditorPage::Editor()
{
    // The page keeps ownership, so the pointer is good only while the page lives.
    return editor_.get();
}

// The controller's model is loaded anew, so that the face shows the
// installation as it is now.
void CPanelEditorPage::Open(const OpenRequest& request)
{
    // The hook is optional, and calling an empty std::function would throw.
    if (beforeOpen_)
        beforeOpen_(*editor_, view_);
    editor_->OpenDevice(request.caption, request.model, request.selector, 1, 1);
    view_.update();
}

int CPanelEditorPage::Leave()
{
    editor_->StoreEditSession();
    editor_->ResetStandardButtons();
    return 1;
}

void CPanelEditorPage::Draw(QPainter& painter)
{
    editor_->DrawPanel(painter, view_.rect());
}

QSize CPanelEditorPage::SmallestView() const
{
    return {editor_->SmallestFaceWidth(), editor_->SmallestFaceHeight()};
}

void CPanelEditorPage::OnButtonUp(unsigned flags, QPoint point)
{
    editor_->OnPanelLButtonUp(flags, point.x(), point.y());
}

void CPanelEditorPage::ClearDefaultDestination()
{
    editor_->ClearDefaultDestination();
}
