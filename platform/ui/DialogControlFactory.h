#pragma once

#include "DialogControl.h"

#include <QString>

class QPushButton;
class QWidget;

// Builds the widget of one template line on its parent: the kind's widget
// with the text, named after the control id ("id1037") so that tests find
// it, placed in dialog units, styled as the line says.
class DialogControlFactory
{
public:
    // Makes the push buttons of dialogs that draw their own buttons.
    using ButtonMaker = QPushButton* (*)(const QString& caption, QWidget& parent);

    // Push buttons styled kOwnerDraw come from the maker when one is given.
    static QWidget* Create(const DialogControl& control, QWidget& parent, ButtonMaker makeButton = nullptr);
    static QString ControlName(int id);

private:
    static QWidget* CreateWidget(const DialogControl& control, QWidget& parent, ButtonMaker makeButton);
    static QWidget* CreateEdit(const DialogControl& control, QWidget& parent);
    static QWidget* CreateStatic(const DialogControl& control, QWidget& parent);
    static QWidget* CreateComboBox(const DialogControl& control, QWidget& parent);
};
