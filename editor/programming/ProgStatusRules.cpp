/*
 * Turns a controller status or an import record into the texts and outcome of one status row. Both
 * row builders size the texts to the full column count and let SetResult derive the progress text,
 * the state text and the outcome from the percentage. The functions keep no state of their own;
 * AddMessage works on the caller's deque.
 */
#include "ProgStatusRules.h"

#include "ControllerStatus.h"
#include "ImportProgressRecord.h"

namespace
{

constexpr size_t kMostMessageText = 100;

} // namespace

std::string ProgStatusRules::OperationText(int operation)
{
    switch (operation)
    {
    case ControllerStatus::kWaiting:
        return "Waiting";
    case ControllerStatus::kConfiguration:
        return "Configuration";
    case ControllerStatus::kUpgrade:
        return "Upgrade";
    case ControllerStatus::kVerify:
        return "Verify";
    case ControllerStatus::kImportEncoding:
        return "Import Encoding";
    case ControllerStatus::kImportHwProfile:
        return "Import HWProfile";
    default:
        return "";
    }
}

// Below 0 a transfer fails (an import at 0 already); the progress cell
// then keeps its value.
void ProgStatusRules::SetResult(RowUpdate& update, int percent, bool failedAtZero)
{
    if (percent < 0 || (failedAtZero && percent == 0))
    {
        // ProgStatusRows::SetProgress ignores "-1", which is how the last percentage stays in the
        // cell and in the total.
        update.texts[kProgressColumn] = "-1";
        update.texts[2] = "Failed";
        update.outcome = Outcome::kFailed;
    }
    else if (percent < 100)
    {
        // The outcome stays kNone here, so a running transfer reports neither success nor failure.
        update.texts[kProgressColumn] = std::to_string(percent);
        update.texts[2] = "In progress";
    }
    else
    {
        update.texts[kProgressColumn] = "100";
        update.texts[2] = "Completed";
        update.outcome = Outcome::kCompleted;
    }
}

ProgStatusRules::RowUpdate ProgStatusRules::TransferRow(const char* fileTitle, const ControllerStatus& status)
{
    RowUpdate update;
    update.texts.resize(ProgStatusRows::kColumns);
    update.texts[0] = fileTitle != nullptr ? fileTitle : "";
    update.texts[1] = OperationText(status.operation);
    // A transfer at 0 percent is in progress, whereas ImportRow passes true and has 0 read as
    // failed.
    SetResult(update, status.percent, false);
    // Cuts the text to its first 100 bytes; a shorter text comes through whole.
    update.texts[4] = status.text.substr(0, kMostMessageText);
    return update;
}

ProgStatusRules::RowUpdate ProgStatusRules::ImportRow(const ImportProgressRecord& record)
{
    RowUpdate update;
    update.texts.resize(ProgStatusRows::kColumns);
    update.texts[0] = record.deviceName;
    update.texts[1] = record.code == ImportProgressRecord::kHardwareProfileCode ? "Load HWProfile" : "Load Encoding";
    SetResult(update, record.percent, true);
    // Has to follow SetResult, which writes the state text copied here.
    update.texts[4] = update.texts[2];
    return update;
}

std::optional<std::string> ProgStatusRules::MessageLine(const char* first, const char* second)
{
    if (first == nullptr && second == nullptr)
        return std::nullopt;
    const std::string prefix = first != nullptr ? std::string(first) + " " : "";
    return prefix + (second != nullptr ? second : "[No message]");
}

void ProgStatusRules::AddMessage(std::deque<std::string>& lines, const std::string& line)
{
    lines.push_back(line);
    // The new line goes in before the trim, so the 51st pushes out the oldest.
    while (lines.size() > kMostMessages)
        lines.pop_front();
}

std::string ProgStatusRules::DeviceName(const char* text)
{
    const std::string name = text != nullptr ? text : "";
    const size_t first = name.find_first_not_of(' ');
    // Trailing blanks stay: "  A1 " gives "A1 ". A text of blanks alone gives an empty name.
    return first == std::string::npos ? std::string() : name.substr(first);
}
