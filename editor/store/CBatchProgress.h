#pragma once

#include <chrono>
#include <memory>
#include <string>

class IStatusProgress;

// The progress of the batch update in the first status pane: a bar beside
// the label while the main window has a status bar, else the label alone
// as the pane's text. The update steps it once per device, and painting
// each step cost more than the work it reports, so a stepped label is shown
// at most every 50 ms; what is left unshown is shown when the progress
// ends, so that the bar ends at the value it always reached.
class CBatchProgress
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kPaintInterval = std::chrono::milliseconds(50);

    // The bar's range is 0 to the number of devices.
    explicit CBatchProgress(int devices);
    // Destroying the bar gives the pane back its idle text.
    ~CBatchProgress();
    CBatchProgress(const CBatchProgress&) = delete;
    CBatchProgress& operator=(const CBatchProgress&) = delete;

    void Step(const std::string& label);
    // The label at once, with the bar back at its start; the next step
    // shows at once too.
    void Restart(const std::string& label);
    // What is left unshown, at once.
    void ShowPending();

private:
    void ShowLabel(const std::string& label);

    std::unique_ptr<IStatusProgress> bar_;
    std::string label_;
    int steps_ = 0;
    bool pending_ = false;
    Clock::time_point shown_;
};
