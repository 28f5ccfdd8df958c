/*
 * Checks the translation between the short codes of the JR4 text and the names held in the model,
 * for router formats, level types and router models. Formats and types are looked up in both
 * directions and give "Undefined" when there is no match. Router models behave differently: an
 * unknown name becomes a default code, while an unknown code is passed through.
 */
#include "CJR4SignalCodes.h"

#include <gtest/gtest.h>

TEST(JR4SignalCodes, RouterFormatsRoundTripAndUnknownsBecomeUndefined)
{
    const std::pair<const char*, const char*> table[] = {
        {"AA", "Analog Audio"},  {"AV", "Analog Video"}, {"DA", "Digital Audio"},
        {"DV", "Digital Video"}, {"HD", "HD Video"},     {"DATA", "Data"},
    };
    for (const auto& [code, name] : table)
    {
        EXPECT_EQ(CJR4SignalCodes::RouterTypeToCode(name), code);
        EXPECT_EQ(CJR4SignalCodes::RouterTypeFromCode(code), name);
    }
    // Red is a level type, not a router format, so the two tables cannot stand in for each other.
    EXPECT_EQ(CJR4SignalCodes::RouterTypeToCode("Red"), "Undefined");
    EXPECT_EQ(CJR4SignalCodes::RouterTypeFromCode("Undefined"), "Undefined");
    // Codes are matched by case.
    EXPECT_EQ(CJR4SignalCodes::RouterTypeFromCode("dv"), "Undefined");
}

TEST(JR4SignalCodes, LevelTypesCoverAllFifteenCodes)
{
    const std::pair<const char*, const char*> table[] = {
        {"AA", "Analog Audio"},
        {"AAR", "Analog Audio Right"},
        {"AAL", "Analog Audio Left"},
        {"DA", "Digital Audio"},
        {"AV", "Analog Video"},
        {"DV", "Digital Video"},
        {"DVE", "Embedded Digital Video"},
        {"HD", "HD Video"},
        {"RED", "Red"},
        {"GRN", "Green"},
        {"BLU", "Blue"},
        {"OTHR", "Other"},
        {"DATA", "Data (Auto-disconnect)"},
        {"DATAM", "Data (Manual-disconnect)"},
        {"AES", "AES Audio"},
    };
    for (const auto& [code, name] : table)
    {
        EXPECT_EQ(CJR4SignalCodes::LevelTypeToCode(name), code);
        EXPECT_EQ(CJR4SignalCodes::LevelTypeFromCode(code), name);
    }
    // Levels split data into automatic and manual disconnect, so the plain router name Data has no
    // level code.
    EXPECT_EQ(CJR4SignalCodes::LevelTypeToCode("Data"), "Undefined");
    EXPECT_EQ(CJR4SignalCodes::LevelTypeFromCode("XX"), "Undefined");
}

TEST(JR4SignalCodes, RouterModels)
{
    EXPECT_EQ(CJR4SignalCodes::RouterModelToCode("Quorvale 400"), "Q400");
    EXPECT_EQ(CJR4SignalCodes::RouterModelToCode("Quorvale 300"), "Q300");
    EXPECT_EQ(CJR4SignalCodes::RouterModelToCode(""), "Q300");
    EXPECT_EQ(CJR4SignalCodes::RouterModelToCode("Other"), "Q300");
    EXPECT_EQ(CJR4SignalCodes::RouterModelFromCode("Q300"), "Quorvale 300");
    EXPECT_EQ(CJR4SignalCodes::RouterModelFromCode("Q400"), "Quorvale 400");
    // An unknown code comes back as its own name, and turning such a name into a code gives Q300,
    // so it does not survive a round trip.
    EXPECT_EQ(CJR4SignalCodes::RouterModelFromCode("Q999"), "Q999");
}
