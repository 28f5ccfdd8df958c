/*
 * Feeds JR4 configuration text to a CJR4Editor, then checks both the values it holds and the text
 * it writes back, for ports, expanders, name extensions and default colours. Most cases go from
 * text through ParseText to the model, and some return through WriteText and SectionOf. Expander
 * entries live in the program-wide TheAppData, so those tests run in a fixture that restores the
 * table. Colour tests that need known factory colours install them before building the model.
 */
#include "CJR4NameExtensionSections.h"
#include "CVarcAppData.h"
#include "JR4TextHelpers.h"

#include <gtest/gtest.h>

using jr4test::ParseText;
using jr4test::SectionOf;
using jr4test::WriteText;

namespace
{
class JR4PortSections : public ::testing::Test
{
protected:
    // Copied before the test body runs and put back when the fixture is destroyed, so an ASSERT
    // that ends the body early still restores the table.
    jr4test::SavedExpanderTable savedExpanders;
};

void AddSource(CJR4Editor& model, int key, const std::string& alias, const std::string& description)
{
    CSrcDestDeviceDef device;
    device.key = key;
    device.longName = "SRC    " + std::to_string(key);
    device.extraText = alias;
    device.description = description;
    device.inUse = 1;
    model.Sources().AddDevice(device);
}
} // namespace

TEST_F(JR4PortSections, TheLastAlternatePortLineWins)
{
    CJR4Editor model;
    // The port x is read as -1, yet its line still replaces ONE. The NO PORT line has no third
    // field and is dropped, so it does not replace TWO.
    ParseText(model, "[ALTERNATE_JR4_PORT]\n  \"ONE\", 127.0.0.1, 10\n  \"TWO\",   127.0.0.2, x\n \"NO PORT\", 1,\n");
    ASSERT_EQ(model.AlternatePorts().size(), 1u);
    EXPECT_EQ(model.AlternatePorts()[0].name, "TWO");
    EXPECT_EQ(model.AlternatePorts()[0].ipAddress, "127.0.0.2");
    EXPECT_EQ(model.AlternatePorts()[0].port, -1);
    EXPECT_EQ(SectionOf(WriteText(model), "[ALTERNATE_JR4_PORT]"),
              "[ALTERNATE_JR4_PORT]\n#Name        IP ADDR           PORT  \n#----------  -----------     --------\n"
              "   \"TWO\", 127.0.0.2, -1");
}

TEST_F(JR4PortSections, ExpandersFillTheTableFromTheFirstEntry)
{
    auto& expanders = TheAppData().expanderControllers;
    // Entries left by earlier work in the same process would otherwise show up in the written
    // section.
    expanders.fill({});
    CJR4Editor model;
    ParseText(model, "[EXPANDER_CNTRL_LIST]\n \"E1\", 127.0.0.1, 1\n \"E2\", 127.0.0.1, 2\n \"E3\", 127.0.0.1, 3\n"
                     " \"E4\", 127.0.0.1, 4\n");
    // A second section starts again at entry 0 and clears nothing: F1 and F2 replace E1 and E2,
    // while E3 and E4 stay.
    ParseText(model, "[EXPANDER_CNTRL_LIST]\n \"F1\", 127.0.0.1, 5\n \"F2\", 127.0.0.1, 6\n");
    EXPECT_EQ(expanders[0].name, "F1");
    EXPECT_EQ(expanders[1].port, 6);
    EXPECT_EQ(expanders[2].name, "E3");
    EXPECT_EQ(expanders[3].name, "E4");
    // An entry without a name is skipped when writing, even though its port is still 6. It does
    // not end the list, so E3 and E4 follow F1.
    expanders[1].name.clear();
    const std::string section = SectionOf(WriteText(model), "[EXPANDER_CNTRL_LIST]");
    // The search string is nine characters long, so adding 9 lands on the first data row after the
    // dashed rule.
    EXPECT_EQ(section.substr(section.find("--------\n") + 9),
              "    \"F1\", 127.0.0.1,  5\n    \"E3\", 127.0.0.1,  3\n    \"E4\", 127.0.0.1,  4");
}

TEST_F(JR4PortSections, ExpanderLinesPastTheEighthAreDropped)
{
    auto& expanders = TheAppData().expanderControllers;
    expanders.fill({});
    std::string text = "[EXPANDER_CNTRL_LIST]\n";
    for (int line = 1; line <= 10; ++line)
    {
        text += " \"E" + std::to_string(line) + "\", 127.0.0.1, " + std::to_string(line) + "\n";
    }
    text += " , 127.0.0.1, 1\n";
    CJR4Editor model;
    ParseText(model, text);
    // Entry 7 holds E8 and entry 0 still holds E1, so the surplus lines neither replace the last
    // entry nor wrap round to the first.
    EXPECT_EQ(expanders[7].name, "E8");
    EXPECT_EQ(expanders[0].name, "E1");
}

TEST(JR4NameExtensionSections, AliasesAndDescriptionsOfDevices)
{
    CJR4Editor model;
    AddSource(model, 3, "Camera three", "");
    // With both texts empty, device 4 gets no line. One text is enough for a line, as 3 and 5
    // show.
    AddSource(model, 4, "", "");
    AddSource(model, 5, "", "Studio");
    const std::string section = SectionOf(WriteText(model), "[SRC_NAME_EXTENSION]");
    EXPECT_EQ(section.substr(section.find("\n   ") + 1),
              "   3 ,  \"Camera three\" ,      \"\"\n   5 ,        \"\" ,    \"Studio\"");
}

TEST(JR4NameExtensionSections, ReadingChangesOnlyTheDevicesNamed)
{
    CJR4Editor model;
    // PHYS_DST_TABLE comes first because the extension lines look up existing devices. The line
    // with key x lands on device 3, the device of the line before it. The line for 4 lacks the
    // description field and changes nothing.
    ParseText(
        model,
        "[GROUP_NAMES_TABLE]\n 0, \"S\", 7\n[GROUP_NAMES4_TABLE]\n 0, \"S\", 3\n[PHYS_DST_TABLE]\n"
        " 3, \"S      3\", \"S  3\", 1, 0, 0, OFF\n 4, \"S      4\", \"S  4\", 1, 0, 0, OFF\n"
        "[DST_NAME_EXTENSION]\n 3, \"Alias\", \"\"\n x, \"Again\", \"Desc\"\n 9, \"None\", \"x\"\n 4, \"Short\"\n");
    EXPECT_EQ(model.Destinations().GetDeviceByKey(3)->extraText, "Again");
    EXPECT_EQ(model.Destinations().GetDeviceByKey(3)->description, "Desc");
    EXPECT_EQ(model.Destinations().GetDeviceByKey(4)->extraText, "");
}

// The reader ends a field at a comma, quoted or not: such texts are refused
// where they are typed, naming the character.
TEST(JR4NameExtensionSections, TextsTheSectionCannotGiveBackAreRefusedByTheirCharacter)
{
    CJR4Editor model;
    AddSource(model, 3, "Cam, left", "");
    // A second editor is needed, because the first still holds the alias as it was set.
    CJR4Editor reread;
    ParseText(reread, WriteText(model));
    EXPECT_NE(reread.Sources().GetDeviceByKey(3)->extraText, "Cam, left");

    const struct
    {
        const char* alias;
        const char* description;
        // An empty refusal means both texts are accepted.
        const char* refusal;
    } cases[] = {
        {"Cam, left", "", "The long name cannot contain a comma (,)."},
        {"Cam \"A\"", "", "The long name cannot contain a double quote (\")."},
        {"Cam", "Studio A, left", "The description cannot contain a comma (,)."},
        {"Cam", "12\" monitor", "The description cannot contain a double quote (\")."},
        {"Cam; left", "Studio A - left", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CJR4NameExtensionSections::Refusal(c.alias, c.description), c.refusal) << c.alias << c.description;
}

TEST(JR4ColourSections, OnlyTheVersionLineKeepsTheFactoryColours)
{
    // Declared before the model so that the colours are in place when it is built and outlast it.
    jr4test::FixedColourTable colours;
    CJR4Editor model;
    ParseText(model, "[QJ32_DEF_ATTRB_COLORS]\nVERSION , 7, , \n");
    EXPECT_EQ(model.GetDefaultColourVersion(), 7);
    // The factory table has three entries, but the one with id -1 is not taken over.
    ASSERT_EQ(model.DefaultColours().size(), 2u);
    EXPECT_EQ(model.GetDefaultColourOn(3), 65280);
}

TEST(JR4ColourSections, ALineForAKnownIdChangesItsColoursOnly)
{
    jr4test::FixedColourTable colours;
    CJR4Editor model;
    // Id 3 keeps the name Lock and takes colours 1 and 2. Ids 9 and 4 are added, with -1 for an
    // unreadable or absent colour, and 5 is dropped for having no colour at all: two factory
    // entries plus two make four.
    ParseText(model, "[QJ32_DEF_ATTRB_COLORS]\n  3, \"Renamed\", 1, 2\n  9, \"New  \", x, 5\n  4, \"Short\", 1\n"
                     " 5, \"Three\",\n");
    ASSERT_EQ(model.DefaultColours().size(), 4u);
    EXPECT_EQ(model.FindColourAttr(3)->name, "Lock");
    EXPECT_EQ(model.FindColourAttr(3)->colourOff, 2);
    EXPECT_EQ(model.FindColourAttr(9)->name, "New");
    EXPECT_EQ(model.FindColourAttr(9)->colourOn, -1);
    EXPECT_EQ(model.FindColourAttr(4)->colourOff, -1);
    EXPECT_EQ(model.FindColourAttr(5), nullptr);
    EXPECT_EQ(model.FindColourAttr(12), nullptr);
    EXPECT_EQ(model.GetDefaultColourOn(12), -1);
}

TEST(JR4ColourSections, NegativeIdsStayButAreNotWritten)
{
    CJR4Editor model;
    model.SetDefaultColour({-2, "Hidden", 1, 1});
    model.SetDefaultColour({6, "Shown", 10, 20});
    EXPECT_EQ(model.DefaultColours().size(), 2u);
    const std::string section = SectionOf(WriteText(model), "[QJ32_DEF_ATTRB_COLORS]");
    EXPECT_EQ(section.substr(section.rfind('\n') + 1), "  6,  \"Shown\",  10,  20");
}
