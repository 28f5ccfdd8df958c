#pragma once

#include "CWorkingViewPage.h"

#include <functional>
#include <memory>

class CKorEditor;
class CWorkingView;

// A panel editor (KOR, DYM, ZEB) as the page of its models: the view's one
// instance of the editor, opened on the tab's device, drawing its face
// over the whole view and taking button releases and drops; leaving the
// tab keeps the unfinished edit as the device's edit copy.
class CPanelEditorPage : public CWorkingViewPage
{
public:
    // Runs before every open: hands the editor the grids the view has just
    // made for the model.
    using BeforeOpen = std::function<void(CKorEditor& editor, CWorkingView& view)>;

    CPanelEditorPage(CWorkingView& view, std::unique_ptr<CKorEditor> editor, BeforeOpen beforeOpen = {});
    ~CPanelEditorPage() override;

    CVarcEditor* Editor() override;
    void Open(const OpenRequest& request) override;
    int Leave() override;
    void Draw(QPainter& painter) override;
    QSize SmallestView() const override;
    void OnButtonUp(unsigned flags, QPoint point) override;
    void ClearDefaultDestination() override;

    CKorEditor& PanelEditor() { return *editor_; }

private:
    CWorkingView& view_;
    std::unique_ptr<CKorEditor> editor_;
    BeforeOpen beforeOpen_;
};
