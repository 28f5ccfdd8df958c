#include "CDialog.h"

#include "MessageBox.h"
#include "Win1252.h"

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
    done(result);
}

void CDialog::UpdateData(bool saveAndValidate)
{
    DoDataExchange(saveAndValidate);
}

QRect CDialog::ToPixels(const DialogRect& rect)
{
    return QRect(rect.x * 6 / 4, rect.y * 13 / 8, rect.cx * 6 / 4, rect.cy * 13 / 8);
}

QString CDialog::ControlName(int id)
{
    return QStringLiteral("id%1").arg(id);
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

void CDialog::SetCaption(const std::string& caption)
{
    setWindowTitle(FromWin1252(caption));
}

void CDialog::SetSize(int cx, int cy)
{
    const QRect pixels = ToPixels(DialogRect{0, 0, cx, cy});
    setFixedSize(pixels.width(), pixels.height());
}

QPushButton* CDialog::AddButton(int id, const std::string& text, const DialogRect& rect)
{
    auto* button = new QPushButton(FromWin1252(text), this);
    Place(button, id, rect);
    connect(button, &QPushButton::clicked, this,
            [this, id]
            {
                if (id == IDOK)
                    OnOK();
                else if (id == IDCANCEL)
                    OnCancel();
                else
                    OnCommand(id);
            });
    return button;
}

QLabel* CDialog::AddStatic(int id, const std::string& text, const DialogRect& rect)
{
    auto* label = new QLabel(FromWin1252(text), this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(label, id, rect);
    return label;
}

QLineEdit* CDialog::AddEdit(int id, const DialogRect& rect)
{
    auto* edit = new QLineEdit(this);
    Place(edit, id, rect);
    return edit;
}

void CDialog::Place(QWidget* control, int id, const DialogRect& rect)
{
    control->setParent(this);
    // Statics without an id of their own (-1) stay unnamed.
    if (id >= 0)
        control->setObjectName(ControlName(id));
    control->setGeometry(ToPixels(rect));
}

QWidget* CDialog::Control(int id) const
{
    return findChild<QWidget*>(ControlName(id));
}

void CDialog::ExchangeText(bool saveAndValidate, int id, std::string& value)
{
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

void CDialog::accept()
{
    OnOK();
}

void CDialog::reject()
{
    OnCancel();
}
