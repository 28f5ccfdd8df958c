#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

class QAbstractItemView;
class QFileDialog;
class QMenu;
class QMessageBox;
class QWidget;

// A user who gives the editor random input from a seed: a step every few
// milliseconds from whichever event loop runs (the main loop, a box's, a
// dialog's, a menu's), on the window that takes input then: clicks,
// double-clicks, right-clicks and drags on its controls, keys and typed
// text, menu choices, boxes answered with any of their buttons, dialogs
// closed by any of their buttons, now and then File > Save and File > Exit.
// Each step is written on the standard output before it is taken, so that a
// crash shows what led to it; a window that reaches off the screen is
// written as a failure.
class RandomUser
{
public:
    // The files that the user gives a file dialog lie in the folder; the user
    // lets go of the editor once `stopping` holds.
    RandomUser(std::uint64_t seed, std::string folder, std::function<bool()> stopping);

    // The first step; every step plans the next before it acts, so that
    // steps go on inside the event loop of a box or menu that it opens.
    void Start();
    // No more steps.
    void Stop();

private:
    void Step();
    void Act();
    void Say(const std::string& step);
    void CheckWindowsOnScreen();

    QWidget* TargetWindow();
    void UseMenu(QMenu& menu);
    void UsePopup(QWidget& popup);
    void AnswerBox(QMessageBox& box);
    void AnswerFileDialog(QFileDialog& chooser);
    void UseDialog(QWidget& dialog);
    void UseMainWindow(QWidget& window);
    void UseControls(QWidget& window);
    void CloseDialog(QWidget& dialog);
    void OpenMenuOfBar(QWidget& window);
    void ChooseMenuItem(QWidget& window, int id, const char* name);

    enum class Clicks
    {
        kSingle,
        kDouble,
        kRight,
    };
    void Click(QWidget& window, Clicks clicks);
    void Drag(QWidget& window);
    void PressKey(QWidget& window);
    void TypeText(QWidget& window);

    std::vector<QWidget*> Controls(QWidget& window) const;
    QWidget* AnyControl(QWidget& window);
    // A point of the control, most often the middle of one of its items.
    QPoint PointIn(QWidget& control);
    QPoint ItemPoint(QAbstractItemView& view);
    QString RandomText();
    int Below(int bound);
    bool Chance(int percent);

    std::mt19937_64 random_;
    std::string folder_;
    std::function<bool()> stopping_;
    QObject planner_;
    bool stopped_ = false;
    std::uint64_t steps_ = 0;
};
