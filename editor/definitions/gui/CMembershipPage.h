#pragma once

#include "CMembershipGrid.h"
#include "CPropertyPage.h"
#include "IGridOwner.h"
#include "MembershipSide.h"

#include <QImage>

#include <vector>

class CGridWidget;
class IDefinitionViewHost;

// A page of the bins or categories view: the grid of one side's
// memberships with its "Save" and "Cancel" buttons. Marks change by clicks
// and Enter; "Save" writes them into the model and stores the model;
// leaving a changed page asks whether to save.
class CMembershipPage : public CPropertyPage, public IGridOwner
{
public:
    // What differs between the four pages.
    struct Setup
    {
        const DialogTemplate& dialogTemplate;
        int gridId;
        int saveId;
        int cancelId;
        MembershipSide::Kind kind;
        const char* cornerText;
        const char* leavingQuestion;
    };

    static constexpr const char* kSourceCorner = "Source  \nDevice  ";
    static constexpr const char* kDestCorner = "Destination\nDevice    ";

    CMembershipPage(int resourceId, const Setup& setup, IDefinitionViewHost& host);
    ~CMembershipPage() override;

    void FillGrid();
    void SaveMembership();
    void ClearMarks() { marks_.ClearMarks(); }
    bool IsModified() const { return modified_; }
    // Sets the flag and enables "Save" (or clears and disables).
    void SetPageModified(bool modified);
    // The stored marks again, unchanged.
    void ShowStored();
    CGridWidget& GridWidget() const { return *grid_; }
    CMembershipGrid& Marks() { return marks_; }

    bool OnKillActive() override;
    std::intptr_t OnGridNotify(int controlId, const GridNotify& notify) override;
    void OnOK() override;
    void OnCancel() override;

protected:
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnSave();
    void OnCancelButton();
    static std::vector<QImage> MemberPictures();

    const Setup setup_;
    IDefinitionViewHost& host_;
    CGridWidget* grid_;
    CMembershipGrid marks_;
    std::vector<QImage> pictures_;
    bool modified_ = false;
};
