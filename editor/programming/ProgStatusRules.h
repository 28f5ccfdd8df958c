#pragma once

#include "ProgStatusRows.h"

#include <deque>
#include <optional>
#include <string>

struct ControllerStatus;
struct ImportProgressRecord;

// What the programming status panel makes of a report: the row texts of a
// transfer or an import, what the application hears of its outcome, and
// the general message lines, of which the last 50 stay.
class ProgStatusRules
{
public:
    static constexpr int kProgressColumn = 3;
    static constexpr size_t kMostMessages = 50;

    enum class Outcome
    {
        kNone,
        kFailed,
        kCompleted
    };

    struct RowUpdate
    {
        ProgStatusRows::Texts texts;
        Outcome outcome = Outcome::kNone;
    };

    static std::string OperationText(int operation);
    // A null title or name reads as empty.
    static RowUpdate TransferRow(const char* fileTitle, const ControllerStatus& status);
    static RowUpdate ImportRow(const ImportProgressRecord& record);
    // The line of a general message: "first second", "first [No message]",
    // "second"; none without either text.
    static std::optional<std::string> MessageLine(const char* first, const char* second);
    static void AddMessage(std::deque<std::string>& lines, const std::string& line);
    // The device a transfer report names, without its leading blanks.
    static std::string DeviceName(const char* text);

private:
    static void SetResult(RowUpdate& update, int percent, bool failedAtZero);
};
