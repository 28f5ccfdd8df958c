#pragma once

#include "CWorkingViewPage.h"

#include <functional>
#include <memory>

// An embedded dialog as a page of the working view: the view shows its
// window in the page's modes; opening and leaving call the given steps.
template <class Dialog>
class CDialogPage : public CWorkingViewPage
{
public:
    using OpenStep = std::function<void(Dialog&, const OpenRequest&)>;
    using LeaveStep = std::function<int(Dialog&)>;

    explicit CDialogPage(std::unique_ptr<Dialog> dialog, OpenStep open = {}, LeaveStep leave = {})
        : dialog_(std::move(dialog)), open_(std::move(open)), leave_(std::move(leave))
    {
    }

    Dialog& Get() { return *dialog_; }
    const Dialog& Get() const { return *dialog_; }
    QWidget* Window() override { return dialog_.get(); }
    void Open(const OpenRequest& request) override
    {
        if (open_)
            open_(*dialog_, request);
    }
    int Leave() override { return leave_ ? leave_(*dialog_) : 1; }

private:
    std::unique_ptr<Dialog> dialog_;
    OpenStep open_;
    LeaveStep leave_;
};
