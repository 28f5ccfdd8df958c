#pragma once

#include <QColor>

#include <functional>
#include <memory>
#include <string>

// A progress bar in a pane of the main window's status bar, for the long
// operations of the document and the data store: the label as the pane's
// text, the bar beside it. Clearing or destroying it gives the pane back its
// idle text. The window side installs the factory; without one there is no
// bar.
class IStatusProgress
{
public:
    using Factory = std::function<std::unique_ptr<IStatusProgress>()>;

    virtual ~IStatusProgress() = default;

    // size: percent of the pane's width after the label. False without a
    // status bar or without that pane.
    virtual bool Create(const std::string& label, int size, int maximum, int pane) = 0;
    virtual void SetText(const std::string& label) = 0;
    virtual void SetPos(int position) = 0;
    virtual void SetStep(int step) = 0;
    virtual void StepIt() = 0;
    // As many steps as StepIt would take one by one, shown once.
    virtual void StepBy(int steps) = 0;
    virtual QColor SetBarColour(const QColor& colour) = 0;
    virtual void Clear() = 0;

    // The previous factory.
    static Factory SetFactory(Factory factory);
    // A new bar, not yet created; null without a factory.
    static std::unique_ptr<IStatusProgress> Make();
};
