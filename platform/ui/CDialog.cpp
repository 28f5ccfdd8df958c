/*
 * Runs template-built dialogs on top of QDialog. Create calls OnInitDialog once, which by default
 * fills the controls through DoDataExchange; DoModal then enters exec, and clicks, Escape and the
 * close box arrive at OnOK, OnCancel or OnCommand. The default OnOK reads the controls back before
 * EndDialog makes exec return the result code. Controls are found by the object name made from
 * their id, so the dialog keeps no pointers to them.
 */
#include "CDialog.h"

#include "DialogControlFactory.h"
#include "MessageBox.h"
#include "TextRoom.h"
#include "Win1252.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CDialog::CDialog(int resourceId, QWidget* parent) : QDialog(parent), resourceId_(resourceId)
{
    setModal(true);
}

void CDialog::Create()
{
    if (created_)
        return;
    // Set before the call, so that a Create made from within OnInitDialog returns at once instead
    // of initialising again.
    created_ = true;
    OnInitDialog();
}

int CDialog::DoModal()
{
    Create();
    return exec();
}

void CDialog::EndDialog(int result)
{
    // Calls done, not accept or reject: those are overridden here to call OnOK and OnCancel, which
    // would lead straight back to this method.
    done(result);
}

void CDialog::UpdateData(bool saveAndValidate)
{
    DoDataExchange(saveAndValidate);
}

QString CDialog::ControlName(int id)
{
    return DialogControlFactory::ControlName(id);
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(bool) {}

void CDialog::OnOK()
{
    UpdateData(true);
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnCommand(int) {}

void CDialog::Build(const DialogTemplate& dialogTemplate, DialogControlFactory::ButtonMaker makeButton)
{
    setWindowTitle(FromWin1252(dialogTemplate.caption));
    setFixedSize(DialogUnits::X(dialogTemplate.cx), DialogUnits::Y(dialogTemplate.cy));
    std::vector<QWidget*> texts;
    std::vector<QWidget*> frames;
    for (const DialogControl& control : dialogTemplate.controls)
    {
        QWidget* widget = DialogControlFactory::Create(control, *this, makeButton);
        if (control.kind == ControlKind::PushButton)
            RouteButton(widget, control.id);
        else if (control.kind == ControlKind::Static)
            texts.push_back(widget);
        else if (control.kind == ControlKind::GroupBox)
            frames.push_back(widget);
    }
    for (QWidget* text : texts)
        TextRoom::Give(*static_cast<QLabel*>(text));
    // Each call puts its widgets beneath everything else, so the frames, lowered second, end up
    // below the texts.
    LayUnderControls(texts);
    LayUnderControls(frames);
    for (QWidget* frame : frames)
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// A group box or text lying over a control takes the control's clicks, and
// some dialogs make controls of their own before building the template:
// frames and texts go to the bottom of the stacking order, frames lowest,
// each kind in its template order. A frame is decoration only, so a click
// on it reaches the dialog as a click beside it does.
void CDialog::LayUnderControls(const std::vector<QWidget*>& widgets)
{
    // Going backwards keeps the template order: for A, B the loop lowers B and then A, which
    // leaves A at the bottom and B above it.
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget)
        (*widget)->lower();
}

void CDialog::RouteButton(QWidget* button, int id)
{
    connect(static_cast<QPushButton*>(button), &QPushButton::clicked, this,
            [this, id]
            {
                if (id == IDOK)
                    OnOK();
                else if (id == IDCANCEL)
                    OnCancel();
                else
                    OnCommand(id);
            });
}

QWidget* CDialog::Control(int id) const
{
    return findChild<QWidget*>(ControlName(id));
}

void CDialog::ExchangeText(bool saveAndValidate, int id, std::string& value)
{
    // A missing control or one of another kind fails both casts, and the value stays as it was.
    QWidget* control = Control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
    {
        if (saveAndValidate)
            value = ToWin1252(edit->text());
        else
            edit->setText(FromWin1252(value));
    }
    else if (auto* label = qobject_cast<QLabel*>(control))
    {
        if (saveAndValidate)
            value = ToWin1252(label->text());
        else
            label->setText(FromWin1252(value));
    }
}

void CDialog::EmbedIn(QWidget& parent)
{
    embedded_ = true;
    setModal(false);
    // The new flags turn the dialog window into an ordinary child. Changing the parent also hides
    // the widget, so it has to be shown again.
    setParent(&parent, Qt::Widget);
}

void CDialog::keyPressEvent(QKeyEvent* event)
{
    const bool dialogKey =
        event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // An ignored key event travels on to the parent widget, while QDialog would press the default
    // button or reject.
    if (embedded_ && dialogKey)
        event->ignore();
    else
        QDialog::keyPressEvent(event);
}

void CDialog::accept()
{
    OnOK();
}

void CDialog::reject()
{
    OnCancel();
}
