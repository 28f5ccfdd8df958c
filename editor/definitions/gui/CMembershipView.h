#pragma once

#include "CDialog.h"

#include <memory>

class CMembershipPage;
class CPropertySheet;
class IDefinitionViewHost;

// The bins or categories view: a title, the buttons of its name editors,
// "DONE" and a sheet with the source page and the destination page. It is
// a child window of the working view, opened and left with its tab.
class CMembershipView : public CDialog
{
public:
    // What differs between the two views.
    struct Setup
    {
        const DialogTemplate& dialogTemplate;
        int titleId;
        int placeholderId;
        const char* leaveSourceQuestion;
        const char* leaveDestQuestion;
        const char* doneSourceQuestion;
        const char* doneDestQuestion;
    };

    ~CMembershipView() override;

    // Creates the view as a child window of the working view.
    void CreateIn(QWidget& workingView);
    // The tab of the view was chosen: both grids are refilled.
    void OpenView();
    // Another tab was chosen: changed pages may be saved first.
    void LeaveView();
    // "DONE": changed pages are saved or put back, then the main view.
    void OnDone();
    // A page holds marks or names not stored yet.
    bool HoldsUnsavedMarks() const;

    CPropertySheet& Sheet() const { return *sheet_; }
    CMembershipPage& SourcePage() const { return *source_; }
    CMembershipPage& DestPage() const { return *dest_; }

protected:
    CMembershipView(int resourceId, const Setup& setup, IDefinitionViewHost& host);
    // The derived view creates its sheet and pages in its constructor.
    void Attach(std::unique_ptr<CPropertySheet> sheet, std::unique_ptr<CMembershipPage> source,
                std::unique_ptr<CMembershipPage> dest);

    bool OnInitDialog() override;
    void OnOK() override;
    void paintEvent(QPaintEvent* event) override;

    IDefinitionViewHost& Host() const { return host_; }
    // After a name editor ended with OK: both grids show the new columns
    // and the active page counts as changed. The names reach the store,
    // and so change the document, when the page's marks are saved.
    void AfterNameEditor(bool changed);
    virtual void EnableNameButtons(bool enabled) = 0;

private:
    void AskLeaving(int pageIndex, CMembershipPage& page, const char* question);

    const Setup setup_;
    IDefinitionViewHost& host_;
    std::unique_ptr<CMembershipPage> source_;
    std::unique_ptr<CMembershipPage> dest_;
    std::unique_ptr<CPropertySheet> sheet_;
};
