#pragma once

#include "DialogControl.h"

#include <QString>

class QWidget;

// Builds the widget of one template line on its parent: the kind's widget
// with the text, named after the control id ("id1037") so that tests find
// it, placed in dialog units, styled as the line says.
class DialogControlFactory
{
public:
    static QWidget* Create(const DialogControl& control, QWidget& parent);
    static QString ControlName(int id);

private:
    static QWidget* CreateWidget(const DialogControl& control, QWidget& parent);
    static QWidget* CreateEdit(const DialogControl& control, QWidget& parent);
    static QWidget* CreateStatic(const DialogControl& control, QWidget& parent);
    static QWidget* CreateComboBox(const DialogControl& control, QWidget& parent);
};
