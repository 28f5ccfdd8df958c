#pragma once

#include <string>

// What the source/destination editor does with its window: the list's
// focus and visibility, a running in-place edit and the save progress in
// the status bar. The working view's panel implements it; editors without
// a window have none.
class ISrcDestView
{
public:
    virtual ~ISrcDestView() = default;

    virtual void FocusList() = 0;
    virtual void ShowList(bool shown) = 0;
    virtual void EndInPlaceEdit() = 0;
    virtual void ScrollToRow(int row) = 0;
    // The check box " Validate 4 char names": what it shows, and showing.
    virtual bool IsValidationChecked() const = 0;
    virtual void ShowValidationChecked(bool checked) = 0;
    // Save progress: a label per step; false when there is no status bar.
    virtual bool BeginProgress() = 0;
    virtual void StepProgress(const std::string& label) = 0;
    virtual void EndProgress() = 0;
};
