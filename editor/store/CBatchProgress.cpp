/*
 * Steps are gathered in label_, steps_ and pending_, and ShowPending turns them into one label
 * change and one bar move. When no bar could be made or created, the same label goes to the status
 * pane through the application instead.
 */
#include "CBatchProgress.h"

#include "CVarcApp.h"
#include "IStatusProgress.h"

#include <QColor>

namespace
{

constexpr int kPane = 0;
constexpr int kSize = 100;
constexpr int kStep = 4;

} // namespace

CBatchProgress::CBatchProgress(int devices) : bar_(IStatusProgress::Make())
{
    if (bar_ == nullptr)
        return;
    if (!bar_->Create(" ", kSize, devices, kPane))
    {
        bar_.reset();
        return;
    }
    bar_->SetBarColour(QColor(255, 125, 100));
    bar_->SetStep(kStep);
}

CBatchProgress::~CBatchProgress()
{
    ShowPending();
    if (bar_ == nullptr)
        ShowLabel("");
}

void CBatchProgress::Step(const std::string& label)
{
    label_ = label;
    ++steps_;
    pending_ = true;
    if (Clock::now() - shown_ >= kPaintInterval)
        ShowPending();
}

void CBatchProgress::Restart(const std::string& label)
{
    label_ = label;
    steps_ = 0;
    pending_ = true;
    ShowPending();
    // Comes after ShowPending, which has just stamped shown_ with the current time and would
    // otherwise hold the next step back.
    shown_ = Clock::time_point();
    if (bar_ == nullptr)
        return;
    bar_->SetPos(0);
    bar_->SetStep(kStep);
}

void CBatchProgress::ShowLabel(const std::string& label)
{
    if (bar_ != nullptr)
        bar_->SetText(label);
    else if (CVarcApp* app = CVarcApp::Instance())
        app->SetStatusPaneText(kPane, label);
}

void CBatchProgress::ShowPending()
{
    if (!pending_)
        return;
    ShowLabel(label_);
    // Restart zeroes steps_ first, so its label shows without moving the bar.
    if (bar_ != nullptr && steps_ > 0)
        bar_->StepBy(steps_);
    steps_ = 0;
    pending_ = false;
    shown_ = Clock::now();
}
