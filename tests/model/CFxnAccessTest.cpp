/*
 * These tests feed definition texts to a reader and check the colours, groups and functions it
 * collects. Panel definitions and QJ definitions use different keys, so the mode is chosen before
 * the text is parsed or loaded. Lookups go by name, by opcode with group, or by position, and a
 * failed one yields a marker value or an empty text. Much of the input is malformed on purpose, to
 * fix what is skipped and what falls back to a default.
 */
#include "CFxnAccess.h"
#include "CFxnFxn.h"
#include "CPanelQJ32Fxn.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

namespace
{

// One text mixes good and bad input: colours with too few or too many values, stray lines, an
// unknown section and keys without values. Adding a valid section here changes the counts and
// positions the test expects.
const std::string kDefinitions = "#define RED (RGB(255,0,0)), 2, Red\r\n"
                                 "#define DARK (RGB(1,2,3))\r\n"
                                 "#define FIVE (RGB(4,5,6)), 7\r\n"
                                 "#define WIDE (RGB(256,257,511)), 9, Wide\r\n"
                                 "not a colour\r\n"
                                 "[FUNCTION_GROUP_DEF]\r\nGROUPNAME=Control\r\nGROUPNUM=3\r\n"
                                 "[FUNCTION_DEF]\r\n"
                                 "# a comment\r\n"
                                 "FUNCTIONNAME=\"Take \"now\"\"\r\n"
                                 "GROUPNUM=3\r\nFUNCTIONOPCODE=12abc\r\nFUNCTIONLABEL=TAKE\r\n"
                                 "FUNCTIONTEXTCOLOR=DARK\r\nFUNCTIONBUTTONCOLOR=RED\r\nDUAL_BUTTON=YES\r\n"
                                 "[FUNCTION_DEF]\r\nUNKNOWN=1\r\n"
                                 "[FUNCTION_DEF]\r\nFUNCTIONNAME =Spaced\r\nGROUPNUM=\r\nFUNCTIONOPCODE= \r\n"
                                 "[OTHER]\r\nFUNCTIONNAME=Hidden\r\nGROUPNUM=3\r\n"
                                 "[FUNCTION_DEF]\r\nVersion_2\r\nFUNCTIONNAME=Undefined colours\r\nGROUPNUM=x\r\n"
                                 "FUNCTIONTEXTCOLOR=NONE\r\n";

} // namespace

TEST(CFxnAccess, ReadsColoursGroupsAndFunctions)
{
    CFxnAccess access;
    access.Parse(kDefinitions);
    ASSERT_EQ(access.Colors().size(), 3u) << "the five-value line is ignored";
    EXPECT_EQ(access.Colors()[1].number, -1) << "a four-value line has no number";
    // Red is in the lowest byte, so 255,0,0 reads as 0x0000FF. For WIDE, 256, 257 and 511 become
    // 0, 1 and 255, which gives 0xFF0100.
    EXPECT_EQ(access.ColorValueByName("RED"), 0x0000FFu);
    EXPECT_EQ(access.ColorValueByName("WIDE"), 0xFF0100u) << "each component keeps its low 8 bits";

    EXPECT_EQ(access.GetGroupCount(), 1);
    EXPECT_EQ(access.GetGroupByName("Control"), 3);
    // Names are compared with their case, and -1 means no such group.
    EXPECT_EQ(access.GetGroupNumberByName("control"), -1);
    EXPECT_EQ(access.GetFunctionNameByIndex(3), "Control");

    ASSERT_EQ(access.GetFunctionCount(), 2)
        << "a section without known keys, one whose keys have a blank before \"=\" or no value, and another section "
           "add nothing";
    // The opcode was written as 12abc: the leading digits count and the rest is ignored.
    EXPECT_EQ(access.GetFunctionName(12, 3), "Take now") << "every double quote is removed";
    EXPECT_EQ(access.GetFunctionLabel(12, 3), "TAKE");
    EXPECT_EQ(access.GetFunctionTextColor(12, 3), 0x030201u);
    EXPECT_EQ(access.GetFunctionButtonColor(12, 3), 0x0000FFu);
    EXPECT_EQ(access.GetFunctionNumberByName("Take now"), 12);
    EXPECT_EQ(access.GetOpcodeByName("Hidden"), CFxnAccess::kNoOpcode);
    // Position 1 is the second section kept, since skipped sections take no position. The cast is
    // needed to reach the colour fields, which the base type does not offer.
    const auto* undefined = dynamic_cast<const CFxnFxn*>(access.Functions().GetAt(1));
    ASSERT_NE(undefined, nullptr);
    EXPECT_EQ(undefined->number, 0) << "a group that is no number is group 0";
    EXPECT_EQ(undefined->textColor, 0u) << "an undefined colour is black";
    EXPECT_EQ(dynamic_cast<const CFxnFxn*>(access.Functions().GetAt(0))->dualKey, 1);
}

TEST(CFxnAccess, LongLinesAreCutAndAMissingFileLoadsNothing)
{
    CFxnAccess access;
    access.Parse("[FUNCTION_DEF]\nFUNCTIONNAME=" + std::string(400, 'N') + "\nGROUPNUM=1\n");
    ASSERT_EQ(access.GetFunctionCount(), 1);
    // A line is cut to 255 characters, and "FUNCTIONNAME=" uses 13 of them, so 242 of the 400
    // letters remain.
    EXPECT_EQ(access.Functions().GetAt(0)->name.size(), 255u - 13u);
    EXPECT_EQ(access.Load("/nonexistent/VarcFunctionDef.txt"), 0);
}

TEST(CFxnAccess, AZeroByteEndsWhatALineScansButNotItsValue)
{
    using namespace std::string_literals;
    CFxnAccess access;
    // The s suffix keeps the length, so the text goes on past its zero bytes. The blank after \0
    // matters before a digit: "\03" would be a single byte of value 3.
    access.Parse("#define RED (RGB(1,2,3))\0, 5, Red\n"
                 "[FUNCTION_DEF]\nVersion_2\0 3\nFUNCTIONNAME=\"A\0B\"\nGROUPNUM=4\0 5\nFUNCTION\0OPCODE=6\n"s);
    ASSERT_EQ(access.Colors().size(), 1u);
    EXPECT_EQ(access.Colors()[0].number, -1) << "the colour line is scanned up to its zero byte";
    ASSERT_EQ(access.GetFunctionCount(), 1);
    const CFxnObj* function = access.Functions().GetAt(0);
    EXPECT_EQ(function->name, "A\0B"s) << "a value keeps its zero byte";
    EXPECT_EQ(function->number, 4);
    // The opcode line is not recognised, so the field keeps its default of 0 instead of 6.
    EXPECT_EQ(dynamic_cast<const CFxnFxn*>(function)->opcode, 0) << "a key holding a zero byte is no key";
}

TEST(CFxnAccess, QJDefinitionsAnswerTheirSubfunction)
{
    CFxnAccess access;
    access.SetMode(1);
    access.Parse("[FUNCTION_DEF]\nGROUPID=3\nFUNCTIONID=23\nFUNCTIONNAME=Level 1\nSUBFUNCTIONID=0\n"
                 "STATUSIDARRAY=11,12\nVISIBLE=1\nTOOLTIP=\"Selects level 1\"\n");
    // For a QJ definition the opcode is the subfunction id, here 0, while the function id 23 is
    // what GetById takes.
    EXPECT_EQ(access.GetOpcodeByName("Level 1"), 0);
    EXPECT_EQ(access.GetFunctionLabel(0, 23), "") << "labels are for panel functions only";
    const auto* definition = dynamic_cast<const CPanelQJ32Fxn*>(access.Functions().GetById(23));
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->statusIds, (std::vector<int>{11, 12}));
    EXPECT_EQ(definition->tooltip, "Selects level 1");
    EXPECT_EQ(access.Functions().FindIndexByGroupId(0, 3), 0);
}

TEST(CFxnAccess, TheInstalledFilesLoad)
{
    CFxnAccess panel;
    ASSERT_EQ(panel.Load(std::string(varc_build::kBinDir) + "/" + CFxnAccess::kFileName), 1);
    EXPECT_GT(panel.GetFunctionCount(), 0);
    CFxnAccess qj;
    // Set before loading, because this file uses the QJ keys.
    qj.SetMode(1);
    ASSERT_EQ(qj.Load(std::string(varc_build::kBinDir) + "/" + CFxnAccess::kQJ32FileName), 1);
    EXPECT_NE(qj.Functions().FindByNumber(99), nullptr);
}
