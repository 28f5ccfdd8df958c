#pragma once

#include "CUButton.h"

#include <QPushButton>

// An editor's command button on the working view: a push button drawn by
// its CUButton in the pressed, hover and normal looks; the CUButton also
// holds the command context that decides what a click does.
class CUButtonWidget : public QPushButton
{
public:
    CUButtonWidget(const QString& text, QWidget* parent);

    CUButton& Command() { return command_; }
    const CUButton& Command() const { return command_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    CUButton command_;
};
