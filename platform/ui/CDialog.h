#pragma once

#include "DialogControl.h"
#include "DialogControlFactory.h"

#include <QDialog>

#include <string>
#include <vector>

// Base of the modal dialogs. A dialog builds its controls from its constant
// template (one Build call), each named after its control id ("id1037") so
// that tests find it, and its modal run returns the Windows result codes:
// IDOK, IDCANCEL or a dialog's own command id. The close box and Escape
// count as Cancel.
class CDialog : public QDialog
{
public:
    explicit CDialog(int resourceId, QWidget* parent = nullptr);

    int ResourceId() const { return resourceId_; }

    // Runs the dialog's initialisation once, without showing it.
    void Create();
    // Shows the dialog modally and returns its result code.
    int DoModal();
    void EndDialog(int result);
    // Moves values between the controls and the members.
    void UpdateData(bool saveAndValidate = true);

    static QString ControlName(int id);

    // Enter on the default button and the close box or Escape.
    void accept() override;
    void reject() override;

protected:
    virtual bool OnInitDialog();
    virtual void DoDataExchange(bool saveAndValidate);
    virtual void OnOK();
    virtual void OnCancel();
    // A button other than OK and Cancel was pressed.
    virtual void OnCommand(int id);

    // Caption, size and every control of the template; push buttons route
    // to OnOK, OnCancel or OnCommand. Dialogs with buttons of their own
    // drawing give the maker of the buttons their template styles
    // kOwnerDraw.
    void Build(const DialogTemplate& dialogTemplate, DialogControlFactory::ButtonMaker makeButton = nullptr);
    QWidget* Control(int id) const;
    template <class Widget>
    Widget* Control(int id) const
    {
        return findChild<Widget*>(ControlName(id));
    }

    // Text exchange with an edit field or a static text.
    void ExchangeText(bool saveAndValidate, int id, std::string& value);

    // Makes the dialog a plain child widget of the parent, as property pages
    // and embedded sheets are: not modal, and Enter and Escape go on to the
    // window that holds it instead of ending the embedded dialog.
    void EmbedIn(QWidget& parent);
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RouteButton(QWidget* button, int id);
    static void LayUnderControls(const std::vector<QWidget*>& widgets);

    int resourceId_;
    bool created_ = false;
    bool embedded_ = false;
};
