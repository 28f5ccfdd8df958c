/*
 * Turns one template line into a Qt widget in two stages. A switch on the kind builds the widget
 * with the properties only that kind has; the shared stage then applies name, geometry, enabled
 * state and visibility. The factory keeps no state between calls, and the widgets it constructs
 * itself are children of the given parent, so Qt deletes them with it.
 */
#include "DialogControlFactory.h"

#include "HeaderTextFit.h"
#include "Win1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>

namespace
{

bool Has(const DialogControl& control, unsigned style)
{
    // With several bits in style, one set bit is enough; it does not test for all of them.
    return (control.style & style) != 0;
}

QString TextOf(const DialogControl& control)
{
    // The null check comes first because a std::string must not be built from a null pointer.
    return control.text == nullptr ? QString() : FromWin1252(control.text);
}

} // namespace

QWidget* DialogControlFactory::Create(const DialogControl& control, QWidget& parent, ButtonMaker makeButton)
{
    QWidget* widget = CreateWidget(control, parent, makeButton);
    // Statics sharing IDC_STATIC stay unnamed; otherwise many widgets would answer to "id-1".
    if (control.id != IDC_STATIC)
        widget->setObjectName(ControlName(control.id));
    // For example {7, 7, 50, 14} in dialog units becomes x 11, y 11, width 75 and height 23 in
    // pixels.
    widget->setGeometry(DialogUnits::ToPixels(control.rect));
    widget->setEnabled(!Has(control, ControlStyle::kDisabled));
    // Only an explicit hide keeps a child hidden when its parent is shown later.
    if (Has(control, ControlStyle::kHidden))
        widget->hide();
    return widget;
}

QString DialogControlFactory::ControlName(int id)
{
    return QStringLiteral("id%1").arg(id);
}

QWidget* DialogControlFactory::CreateWidget(const DialogControl& control, QWidget& parent, ButtonMaker makeButton)
{
    switch (control.kind)
    {
    case ControlKind::PushButton:
        // Without a maker an owner-drawn button falls back to a plain QPushButton.
        if (makeButton != nullptr && Has(control, ControlStyle::kOwnerDraw))
            return makeButton(TextOf(control), parent);
        return new QPushButton(TextOf(control), &parent);
    case ControlKind::Static:
        return CreateStatic(control, parent);
    case ControlKind::Edit:
        return CreateEdit(control, parent);
    case ControlKind::CheckBox:
        return new QCheckBox(TextOf(control), &parent);
    case ControlKind::RadioButton:
        return new QRadioButton(TextOf(control), &parent);
    case ControlKind::GroupBox:
        return new QGroupBox(TextOf(control), &parent);
    case ControlKind::ComboBox:
        return CreateComboBox(control, parent);
    case ControlKind::ListBox:
        return new QListWidget(&parent);
    case ControlKind::ListView:
    {
        auto* list = new QTableWidget(&parent);
        // The list has no columns yet; the fitting happens later, on show and on header changes.
        HeaderTextFit::Install(*list);
        return list;
    }
    case ControlKind::ProgressBar:
        return new QProgressBar(&parent);
    }
    // Reached only for a value outside the enumerators, so that Create still has a widget to work
    // on.
    return new QWidget(&parent);
}

QWidget* DialogControlFactory::CreateEdit(const DialogControl& control, QWidget& parent)
{
    // This branch returns first, so kNumber has no effect on a multi-line edit.
    if (Has(control, ControlStyle::kMultiLine))
    {
        auto* text = new QPlainTextEdit(TextOf(control), &parent);
        text->setReadOnly(Has(control, ControlStyle::kReadOnly));
        return text;
    }
    auto* edit = new QLineEdit(TextOf(control), &parent);
    edit->setReadOnly(Has(control, ControlStyle::kReadOnly));
    // The star also accepts an empty text, so the field can be cleared. The edit owns the
    // validator, which checks typing but not text set by code.
    if (Has(control, ControlStyle::kNumber))
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    return edit;
}

QWidget* DialogControlFactory::CreateStatic(const DialogControl& control, QWidget& parent)
{
    auto* label = new QLabel(TextOf(control), &parent);
    const bool oneLine = Has(control, ControlStyle::kCenterVertical);
    label->setWordWrap(!oneLine);
    label->setAlignment(Qt::AlignLeft | (oneLine ? Qt::AlignVCenter : Qt::AlignTop));
    return label;
}

QWidget* DialogControlFactory::CreateComboBox(const DialogControl& control, QWidget& parent)
{
    auto* combo = new QComboBox(&parent);
    combo->setEditable(!Has(control, ControlStyle::kDropDownList));
    return combo;
}
