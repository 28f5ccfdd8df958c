/*
 * Checks the row texts and outcomes that ProgStatusRules derives from transfer and import
 * progress, and how it builds and stores message lines. A row has five text columns, and message
 * lines collect in a deque of limited length.
 */
#include "ControllerStatus.h"
#include "ImportProgressRecord.h"
#include "ProgStatusRules.h"

#include <gtest/gtest.h>

TEST(ProgStatusRules, TransferAndImportRows)
{
    // A percentage of -1 is a failure and is shown as it is, 0 and 99 are in progress, and 150
    // counts as completed and is shown as 100.
    const struct
    {
        int percent;
        const char* progress;
        const char* result;
        ProgStatusRules::Outcome outcome;
    } cases[] = {{-1, "-1", "Failed", ProgStatusRules::Outcome::kFailed},
                 {0, "0", "In progress", ProgStatusRules::Outcome::kNone},
                 {99, "99", "In progress", ProgStatusRules::Outcome::kNone},
                 {150, "100", "Completed", ProgStatusRules::Outcome::kCompleted}};
    for (const auto& c : cases)
    {
        ControllerStatus status{7, ControllerStatus::kVerify, c.percent, std::string(120, 'x')};
        const ProgStatusRules::RowUpdate update = ProgStatusRules::TransferRow("studio", status);
        EXPECT_EQ(update.texts[1], "Verify");
        EXPECT_EQ(update.texts[2], c.result);
        EXPECT_EQ(update.texts[3], c.progress);
        // The message of 120 letters is cut to 100.
        EXPECT_EQ(update.texts[4]->size(), 100u);
        EXPECT_EQ(update.outcome, c.outcome);
    }
    // An import with 0 has failed, whereas a transfer at 0 is still in progress.
    const auto failed = ProgStatusRules::ImportRow({"Studio", 0, 999, 4});
    EXPECT_EQ(failed.texts[1], "Load Encoding");
    EXPECT_EQ(failed.texts[2], "Failed");
    const auto profile = ProgStatusRules::ImportRow({"Router", 100, ImportProgressRecord::kHardwareProfileCode, 5});
    EXPECT_EQ(profile.texts[1], "Load HWProfile");
    EXPECT_EQ(profile.texts[4], "Completed");
    EXPECT_EQ(ProgStatusRules::OperationText(9), "");
}

TEST(ProgStatusRules, MessageLinesKeepTheLastFifty)
{
    EXPECT_EQ(ProgStatusRules::MessageLine("X", nullptr), "X [No message]");
    EXPECT_EQ(ProgStatusRules::MessageLine(nullptr, "ready"), "ready");
    EXPECT_EQ(ProgStatusRules::MessageLine("src", "ready"), "src ready");
    // With neither source nor text there is no line at all.
    EXPECT_FALSE(ProgStatusRules::MessageLine(nullptr, nullptr));
    std::deque<std::string> lines;
    for (int line = 1; line <= 51; ++line)
        ProgStatusRules::AddMessage(lines, std::to_string(line));
    EXPECT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines.front(), "2");
    EXPECT_EQ(ProgStatusRules::DeviceName("  Studio"), "Studio");
    EXPECT_EQ(ProgStatusRules::DeviceName(nullptr), "");
}
