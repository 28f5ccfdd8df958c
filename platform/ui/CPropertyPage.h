#pragma once

#include "CDialog.h"

class CPropertySheet;

// One tab of a property sheet: a dialog built from its template and shown
// inside the sheet. Its OnInitDialog runs when it is first activated; the
// sheet asks it before it is left (OnKillActive), has it commit its changes
// on OK and Apply (OnApply) and drop them on Cancel (OnReset). The sheet
// does not own its pages; a page that is destroyed first leaves its sheet.
class CPropertyPage : public CDialog
{
public:
    explicit CPropertyPage(int resourceId);
    ~CPropertyPage() override;

    // Creates the page inside another window instead of a sheet, as a page
    // that holds child pages shows them.
    void CreateInside(QWidget& parent);

    // Marks the page changed, which enables the sheet's Apply, or unchanged.
    void SetModified(bool modified = true);

    // The page is becoming the active one.
    virtual void OnSetActive();
    // The page is about to be left, or OK or Apply was pressed: takes the
    // values from the controls. False keeps the page active and the sheet
    // open.
    virtual bool OnKillActive();
    // Commits the page's changes on OK or Apply (by default OnOK); false
    // keeps the sheet open.
    virtual bool OnApply();
    // Drops the page's changes on Cancel; by default OnCancel.
    virtual void OnReset();
    // A page never ends itself: OK and Cancel of the sheet, and the page's
    // own IDOK and IDCANCEL buttons, only commit or drop its changes.
    void OnOK() override;
    void OnCancel() override;

private:
    friend class CPropertySheet;

    CPropertySheet* sheet_ = nullptr;
};
