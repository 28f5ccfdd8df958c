#include "CDialog.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

namespace
{

constexpr int kEarlyList = 1100;
constexpr int kName = 1101;
constexpr int kApply = 1102;
constexpr int kLateList = 1103;

// A group box round two lists, a text whose rectangle runs under the name
// field and a button, in the order a template gives them: frame and text
// first, as templates usually list them.
constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, IDC_STATIC, "Devices", {5, 5, 150, 90}},
    {ControlKind::Static, IDC_STATIC, "Name of the device:", {5, 100, 120, 10}},
    {ControlKind::Edit, kName, "", {60, 100, 95, 14}},
    {ControlKind::PushButton, kApply, "Apply", {10, 60, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Stacking", 170, 125, kControls};

// Makes one list before building the template, as dialogs that keep their
// controls as members do, and one after it.
class EarlyControlDialog : public CDialog
{
public:
    EarlyControlDialog() : CDialog(0)
    {
        NewList(kEarlyList, {10, 15, 60, 40});
        Build(kTemplate);
        NewList(kLateList, {80, 15, 60, 70});
    }

private:
    void NewList(int id, const DialogRect& rect)
    {
        auto* list = new QListWidget(this);
        list->setObjectName(ControlName(id));
        list->setGeometry(DialogUnits::ToPixels(rect));
    }
};

// The widget the mouse finds at a point of the control, in the dialog.
QWidget* UnderMouse(QWidget& dialog, QWidget& control, QPoint point)
{
    return dialog.childAt(control.mapTo(&dialog, point));
}

} // namespace

TEST(CDialogStacking, EveryControlTakesTheMouseOverItsWholeAreaWheneverItWasMade)
{
    EarlyControlDialog dialog;
    dialog.show();
    for (int id : {kEarlyList, kName, kApply, kLateList})
    {
        QWidget* control = dialog.findChild<QWidget*>(CDialog::ControlName(id));
        ASSERT_NE(control, nullptr) << id;
        const QRect area = control->rect();
        for (QPoint point : {area.center(), area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()})
        {
            QWidget* found = UnderMouse(dialog, *control, point);
            EXPECT_TRUE(found == control || control->isAncestorOf(found))
                << "control " << id << " at " << point.x() << "," << point.y() << " gives "
                << (found == nullptr ? std::string("the dialog") : found->metaObject()->className());
        }
    }
}

TEST(CDialogStacking, AClickOnAGroupBoxBesideItsControlsReachesTheDialog)
{
    EarlyControlDialog dialog;
    dialog.show();
    // Inside the frame, below the button and left of the late list.
    const QPoint empty = DialogUnits::ToPixels(DialogRect{10, 80, 20, 5}).center();
    EXPECT_EQ(dialog.childAt(empty), nullptr);
}
