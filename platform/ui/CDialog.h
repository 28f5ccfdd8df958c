#pragma once

#include <QDialog>
#include <QRect>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

// Position and size of a control in dialog units, as dialog templates give
// them: one unit is 6/4 px across and 13/8 px down.
struct DialogRect
{
    int x;
    int y;
    int cx;
    int cy;
};

// Base of the modal dialogs. A dialog builds its controls in code, each
// named after its control id ("id1037") so that tests find it, and its
// modal run returns the original result codes: IDOK, IDCANCEL or a
// dialog's own command id. The close box and Escape count as Cancel.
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

    static QRect ToPixels(const DialogRect& rect);
    static QString ControlName(int id);

protected:
    virtual bool OnInitDialog();
    virtual void DoDataExchange(bool saveAndValidate);
    virtual void OnOK();
    virtual void OnCancel();
    // A button other than OK and Cancel was pressed.
    virtual void OnCommand(int id);

    void SetCaption(const std::string& caption);
    void SetSize(int cx, int cy);
    QPushButton* AddButton(int id, const std::string& text, const DialogRect& rect);
    QLabel* AddStatic(int id, const std::string& text, const DialogRect& rect);
    QLineEdit* AddEdit(int id, const DialogRect& rect);
    // Adopts a control built by the dialog: names it and places it.
    void Place(QWidget* control, int id, const DialogRect& rect);
    QWidget* Control(int id) const;

    // Text exchange with an edit field or a static text.
    void ExchangeText(bool saveAndValidate, int id, std::string& value);

public:
    // Enter on the default button and the close box or Escape.
    void accept() override;
    void reject() override;

private:
    int resourceId_;
    bool created_ = false;
};
