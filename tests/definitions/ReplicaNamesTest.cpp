/*
 * Checks how many copies of a device can be numbered and what names the copies get.
 * ComputeHeadroom derives the room from the digits at the end of the two names, and MakeNames
 * counts up within it and reports when it runs out. The dialog rules add the limit on the number
 * of devices and a reason for the user when no copy is possible.
 */
#include "ReplicaNames.h"
#include "ReplicateDialogRules.h"
#include "ScriptedMessageBoxResponder.h"

#include <gtest/gtest.h>

TEST(ReplicaNames, HeadroomOfTheNumbers)
{
    struct Case
    {
        std::string number8;
        std::string number4;
        int allowed;
    };
    // The room is the highest number of the same width minus the present one, and the smaller of
    // the two names decides: 001 alone would leave 998, but 01 holds it to 99 - 1 = 98. A single
    // letter counts up to F, so A leaves 5 and F none.
    for (const Case& c : std::vector<Case>{{"01", "01", 98},
                                           {"001", "01", 98},
                                           {"9", "", 0},
                                           {"A", "", 5},
                                           {"01", "", 98},
                                           {"", "", 0},
                                           {"F", "", 0}})
        EXPECT_EQ(ReplicaNames::ComputeHeadroom(c.number8, c.number4).allowed, c.allowed)
            << c.number8 << "/" << c.number4;
}

TEST(ReplicaNames, NamesCountUpInTheirWidthAndStopAtTheCeiling)
{
    ReplicaNames::Parts parts{"CAM   ", "08", "C", "8"};
    std::vector<ReplicaNames::NamePair> names;
    // The responder is not handed to MakeNames, yet it collects the text of the message box, so it
    // has to exist before the call.
    ScriptedMessageBoxResponder boxes;
    // The short number 8 leaves room for one copy. The first copy becomes 09 and 9, the second is
    // refused with a message, and the name already made stays in the list.
    EXPECT_FALSE(ReplicaNames::MakeNames(parts, 3, ReplicaNames::ComputeHeadroom("08", "8"), names));
    EXPECT_EQ(names, (std::vector<ReplicaNames::NamePair>{{"CAM   09", "C  9"}}));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Device CAM   10 cannot be created. Max Number of devices "
                                                      "allowed by grpIndex reached. Replication stopped."});
    // The prefix is put in capitals and padded so that the number ends at the full width: three
    // letters, four blanks and one digit make eight.
    EXPECT_EQ(ReplicaNames::Merge("vtr", "7", 8), "VTR    7");
}

TEST(ReplicateDialogRules, CapacityAndDeviceLimit)
{
    EXPECT_EQ(ReplicateDialogRules::Capacity("01", "01"), 98);
    EXPECT_EQ(ReplicateDialogRules::Capacity("001", "01"), 98);
    EXPECT_EQ(ReplicateDialogRules::Capacity("A", ""), 5);
    EXPECT_EQ(ReplicateDialogRules::Capacity("", ""), 0);
    // The limit is 3072 devices: 3070 leaves room for 2, and the flag takes one more place. A
    // result of -1 means that the request fits and needs no cut, whereas 0 means that no copy
    // fits.
    EXPECT_EQ(ReplicateDialogRules::AllowedByDeviceLimit(3070, 5, false), 2);
    EXPECT_EQ(ReplicateDialogRules::AllowedByDeviceLimit(3070, 5, true), 1);
    EXPECT_EQ(ReplicateDialogRules::AllowedByDeviceLimit(3072, 1, false), 0);
    EXPECT_EQ(ReplicateDialogRules::AllowedByDeviceLimit(3070, 2, false), -1);
}

TEST(ReplicateDialogRules, ARefusalOfEveryCopySaysWhy)
{
    const struct
    {
        const char* number8;
        const char* number4;
        const char* why;
    } cases[] = {
        {"01", "", ": its 4-character name ends without a number to count up"},
        {"", "7", ": its 8-character name ends without a number to count up"},
        {"", "", ": its names end without a number to count up"},
        {"99", "1", ": the numbers of its names are already the highest their digits hold"},
        {"F", "", ": the numbers of its names are already the highest their digits hold"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ReplicateDialogRules::Capacity(c.number8, c.number4), 0) << c.number8 << "/" << c.number4;
        EXPECT_EQ(ReplicateDialogRules::WhyNoCopies(c.number8, c.number4), c.why) << c.number8 << "/" << c.number4;
    }
}
