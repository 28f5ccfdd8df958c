#pragma once

#include "FilePicks.h"
#include "RefusedFileWatch.h"
#include "SavedGenerationCheck.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

class CMainFrame;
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
// Now and then it aims at a command that changes the installation outside
// the File menu (a device's rename, duplicate, description, copy, paste and
// delete, the crosspoint lists, the JR-4 import) and follows its menus there.
// A dialog that asks for a file to read is given now and then an odd one
// (see FilePicks) or one of the installation's own files.
// Each step is written on the standard output before it is taken, so that a
// crash shows what led to it; the open document's state is written when it
// changes ("document <path> changed 0|1"). Written as failures: a
// window that reaches off the screen, a document that says nothing is
// unsaved while its store is not the saved generation (see
// SavedGenerationCheck), and a change made by a refused file (see
// RefusedFileWatch), each with the step that did it.
class RandomUser
{
public:
    // The files that the user gives a file dialog lie in the folder, the odd
    // ones are made in `picks`; the user lets go of the editor once
    // `stopping` holds.
    RandomUser(std::uint64_t seed, std::string folder, const std::filesystem::path& picks,
               std::function<bool()> stopping);

    // The first step; every step plans the next before it acts, so that
    // steps go on inside the event loop of a box or menu that it opens.
    void Start();
    // No more steps.
    void Stop();
    // The text on one line, each line break written as a backslash and "n".
    static std::string OneLine(const std::string& text);

private:
    void Step();
    void Act();
    void Say(const std::string& step);
    void Fail(const std::string& what);
    void CheckWindowsOnScreen();
    // What the last step broke, written as a failure once.
    void CheckLastStep();
    void ReportState();

    QWidget* TargetWindow();
    void UseMenu(QMenu& menu);
    void UsePopup(QWidget& popup);
    void AnswerBox(QMessageBox& box);
    void AnswerFileDialog(QFileDialog& chooser);
    void GiveOddFile(QFileDialog& chooser);
    std::string AnyFileOfTheInstallation();
    void UseDialog(QWidget& dialog);
    void UseMainWindow(QWidget& window);
    void UseControls(QWidget& window);
    void CloseDialog(QWidget& dialog);
    void OpenMenuOfBar(QWidget& window);
    void ChooseMenuItem(QWidget& window, int id, const char* name);
    // Opens the menu that holds the command: the bar's menu, or a device's
    // menu in the overview; the menus that follow go there.
    void AimAtCommand(QWidget& window);
    void RightClickDevice(QWidget& window);
    void ShowOverview(CMainFrame& frame);
    // The item of the menu that leads to the aimed command, if any.
    QAction* AimedItem(QMenu& menu) const;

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
    FilePicks picks_;
    RefusedFileWatch refused_;
    SavedGenerationCheck savedGeneration_;
    // The command aimed at (a menu id), 0 for none.
    int aimedAt_ = 0;
    std::string lastStep_;
    std::string lastState_;
    bool failed_ = false;
    std::function<bool()> stopping_;
    QObject planner_;
    bool stopped_ = false;
    std::uint64_t steps_ = 0;
};
