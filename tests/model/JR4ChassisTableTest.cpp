/*
 * Takes chassis tables through text and back, holding the text against golden files and the tables
 * against expected records. Written drives a writer through a transfer buffer and returns the
 * bytes; ReadChassisText goes the other way with a new model and returns its table. Records turns
 * a table into a plain vector so that two tables can be compared whole. FixtureTable and
 * chassis_profile.txt describe the same three chassis, so a change to one needs the same change in
 * the other. Later tests load the table from a fake store and check removing and clearing.
 */
#include "CChassisTableDef.h"
#include "CJR4ChassisSection.h"
#include "CJR4Definition.h"
#include "FakeEditorStore.h"
#include "JR4TextHelpers.h"

#include <gtest/gtest.h>

using jr4test::Fixture;

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of chassisDef. Moved into the unnamed namespace below it would no longer be found, and a failed
// comparison would not show the fields in this form.
void PrintTo(const chassisDef& c, std::ostream* os)
{
    *os << c.index << "|" << c.name << "|" << c.status << "|" << c.type << "|" << c.router << "|" << c.inputOffset
        << "|" << c.outputOffset << "|" << c.description << "|" << c.boardMask1 << "|" << c.boardMask2 << "|"
        << c.boardMask3 << "|" << c.boardMask4 << "|" << c.mxLevel;
}

namespace
{

// Router, offsets and board masks are not set here and keep the defaults of chassisDef; a test
// that expects other values sets them on the result.
chassisDef Chassis(int index, std::string name, std::string type, std::string description, std::string mxLevel)
{
    chassisDef c;
    c.index = index;
    c.name = std::move(name);
    c.status = "Configured";
    c.type = std::move(type);
    c.description = std::move(description);
    c.mxLevel = std::move(mxLevel);
    return c;
}

// The three chassis of the hand-built profile fixture.
CChassisTableDef FixtureTable()
{
    // Index and position differ on purpose: indexes 1, 12 and 1234 sit at positions 0, 1 and 2.
    // The third chassis has an empty name and description, so empty text takes part in the round
    // trip too.
    CChassisTableDef table;
    chassisDef a = Chassis(1, "Frame A", "Q4-DV144", "Main video", "1");
    a.router = "1";
    a.inputOffset = "0";
    a.outputOffset = "0";
    a.boardMask1 = "0xFFFF";
    a.boardMask2 = "0x00FF";
    a.boardMask3 = "0";
    a.boardMask4 = "0";
    chassisDef b = Chassis(12, "Audio 2", "Q3-AES", "Rack 7 upper", "16");
    b.router = "2";
    b.inputOffset = "128";
    b.outputOffset = "64";
    b.boardMask1 = "0x000F";
    b.boardMask2 = b.boardMask3 = b.boardMask4 = "0";
    chassisDef c = Chassis(1234, "", "MX", "", "2");
    c.router = "3";
    c.inputOffset = c.outputOffset = "0";
    c.boardMask1 = c.boardMask2 = c.boardMask3 = c.boardMask4 = "0";
    for (const chassisDef& entry : {a, b, c})
    {
        table.AddEntry(entry);
    }
    return table;
}

std::string Written(void (*write)(const CChassisTableDef&, CBufferMgr&), const CChassisTableDef& table)
{
    // The buffer is written in one transfer and read in a second one, and the first must be ended
    // before the next begins. The string is built with an explicit byte count, so a zero byte in
    // the text would not cut it short.
    CBufferMgr buffer;
    buffer.BeginTransfer(CBufferMgr::write);
    write(table, buffer);
    buffer.EndTransfer(0);
    buffer.BeginTransfer(CBufferMgr::read);
    std::string text(buffer.GetContiguousCopy(), static_cast<size_t>(buffer.GetByteCount()));
    buffer.EndTransfer(1);
    return text;
}

void FillBuffer(CBufferMgr& buffer, const std::string& text)
{
    // The write transfer is ended before returning, which leaves the buffer ready for a reader
    // that begins its own transfer.
    buffer.BeginTransfer(CBufferMgr::write);
    buffer.WriteString(text);
    buffer.EndTransfer(0);
}

CChassisTableDef ReadChassisText(const std::string& text)
{
    // The model lives only for this call, so the table is returned by value; a reference into the
    // model would dangle.
    CJR4Editor model;
    CBufferMgr buffer;
    FillBuffer(buffer, text);
    model.ParseChassisTableOnly(buffer);
    return model.ChassisTable();
}

std::vector<chassisDef> Records(const CChassisTableDef& table)
{
    std::vector<chassisDef> records;
    // GetEntry gives null at the position equal to the count, so the loop bound is what makes the
    // dereference valid.
    for (int i = 0; i < table.GetCount(); ++i)
    {
        records.push_back(*table.GetEntry(i));
    }
    return records;
}

const std::string kHeader = "[ROUTER_CHASSIS_TABLE]\n";

} // namespace

TEST(JR4ChassisSection, EmptyTableWritesTheGoldenHeaderAndReadsBackEmpty)
{
    const std::string text = Written(CJR4ChassisSection::Write, CChassisTableDef{});
    EXPECT_EQ(text, Fixture("chassis_section_empty.txt"));
    // The model starts with three chassis. A count of 0 at the end therefore shows that reading a
    // section without entries empties the table, and not merely that nothing was added.
    CChassisTableDef table = FixtureTable();
    CJR4Editor model;
    model.ChassisTable() = table;
    CBufferMgr buffer;
    FillBuffer(buffer, text);
    model.ParseChassisTableOnly(buffer);
    EXPECT_EQ(model.ChassisTable().GetCount(), 0);
}

TEST(JR4ChassisSection, ProfileTextIsTheGoldenTextAndReadsBack)
{
    const std::string text = Written(CJR4ChassisSection::WriteProfileText, FixtureTable());
    EXPECT_EQ(text, Fixture("chassis_profile.txt"));
    // The comparison covers order as well as content, because the records are taken by position.
    EXPECT_EQ(Records(ReadChassisText(text)), Records(FixtureTable()));
}

TEST(JR4ChassisSection, DocumentFormReadsLikeTheDialogForm)
{
    CJR4Editor model;
    model.ChassisTable() = FixtureTable();
    CBufferMgr buffer;
    buffer.BeginTransfer(CBufferMgr::write);
    model.WriteChassisTable(buffer);
    // WriteChassisTable does not write the end line, so the test adds it to get a complete text.
    CVarcEditor::WriteSectionLineToBuffer(buffer, "[JR4_END]");
    buffer.EndTransfer(0);
    buffer.BeginTransfer(CBufferMgr::read);
    const std::string text(buffer.GetContiguousCopy(), static_cast<size_t>(buffer.GetByteCount()));
    buffer.EndTransfer(1);
    const std::string profile = Fixture("chassis_profile.txt");
    // The two forms share the text up to the end line and differ in the blank lines around it. The
    // expected text is therefore the profile cut at that line, with the document's own ending put
    // after it.
    EXPECT_EQ(text, profile.substr(0, profile.find("[JR4_END]")) + "\n\n\n[JR4_END]\n\n");
    EXPECT_EQ(Records(ReadChassisText(text)), Records(FixtureTable()));
}

TEST(JR4ChassisSection, LinesReadAsTheirFieldsAllow)
{
    struct Case
    {
        const char* line;
        std::vector<chassisDef> expected;
    };
    // Eleven fields are enough for a record. This line stops after the third board mask, so
    // boardMask4 keeps its default and mxLevel stays empty.
    chassisDef eleven = Chassis(3, "Short", "GEN", "d", "");
    eleven.router = "1";
    eleven.inputOffset = eleven.outputOffset = "0";
    eleven.boardMask1 = eleven.boardMask2 = eleven.boardMask3 = "7";
    chassisDef bare = Chassis(4, "Bare name", "MX", "plain", "5");
    // Blanks inside the quotes before the text stay; after it they go.
    chassisDef padded = Chassis(0, "  Padded", "Q2-AA", " Spaced out", "9  ");
    // A line end is a valid place to stop from the third field on: index, name and status are read
    // and the rest stays empty. The last case stops after four fields but has no line end, and
    // gives no record.
    chassisDef reachesLineEnd = Chassis(6, "Few", "", "", "");
    reachesLineEnd.status = "Configured";
    // In the third case the index field x is not a number and reads as 0. Its last field keeps the
    // blanks before the line end and gives "9  ", while blanks after a quoted text are dropped.
    const Case cases[] = {
        {"  3, \"Short\", Configured, GEN, 1, 0, 0, \"d\", 7, 7, 7\n", {eleven}},
        {"  4, Bare name, Configured, MX, , , , plain, , , , , 5\n", {bare}},
        {"  x,   \"  Padded \"  ,   Configured, Q2-AA, , , ,  \" Spaced out \" , , , , , 9  \n", {padded}},
        {"  6, Few, Configured\n", {reachesLineEnd}},
        // An empty first or second field at the line end drops the line.
        {"  7,\n", {}},
        {",\n", {}},
        // Fields after the thirteenth are not a line of their own.
        {"  4, Bare name, Configured, MX, , , , plain, , , , , 5, 8, extra, more\n", {bare}},
        // The end of the data inside the first eleven fields ends the section.
        {"  9, \"Cut\", Configured, GEN", {}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Records(ReadChassisText(kHeader + c.line)), c.expected) << c.line;
    }
}

// Hand-edited and damaged profiles: blanks inside and outside the quotes,
// zero bytes, quotes around quotes. Each name and description reads as the
// line holds it, and the text written from what was read reads back to a
// table that writes the same text again.
TEST(JR4ChassisSection, HandEditedFieldsReadAsWrittenAndTheirWrittenTextReadsBackAsItself)
{
    using namespace std::string_literals;
    // The line is a std::string and the fourth case uses the s suffix because of its embedded zero
    // byte: a const char* would end the line at "Fr" and lose the remaining fields. The reader
    // itself ends just the field there, so the name is "Fr" and the description "Main".
    const struct
    {
        std::string line;
        const char* name;
        const char* description;
    } cases[] = {
        {"  1, \"  A  \", Configured, GEN, 1, 0, 0, \"  Main  video  \", 0, 0, 0, 0, 1\n", "  A", "  Main  video"},
        {"  1,    Bare  name  , Configured, GEN, 1, 0, 0,   plain  , 0, 0, 0, 0, 1\n", "Bare  name", "plain"},
        {"  1, \"   \", Configured, GEN, 1, 0, 0, \"\", 0, 0, 0, 0, 1\n", "", ""},
        {"  1, Fr\0ame, Configured, GEN, 1, 0, 0, \"Main\0 video\", 0, 0, 0, 0, 1\n"s, "Fr", "Main"},
        {"  2, \"\"A\"\", Configured, GEN, 1, 0, 0, \"\" 12, 0, 0, 0, 0, 1\n", "A", "12"},
        {"  3, \" \" B \" \", Configured, GEN, 1, 0, 0, \"  \"\"\", 0, 0, 0, 0, 1\n", "B", ""},
    };
    for (const auto& c : cases)
    {
        const CChassisTableDef read = ReadChassisText(kHeader + c.line);
        ASSERT_EQ(read.GetCount(), 1) << c.line;
        EXPECT_EQ(read.GetEntry(0)->name, c.name) << c.line;
        EXPECT_EQ(read.GetEntry(0)->description, c.description) << c.line;
        // The first written text may differ from the hand-edited line, since blanks and extra
        // quotes can be gone. What has to hold is that one more read and write changes nothing.
        const std::string written = Written(CJR4ChassisSection::WriteProfileText, read);
        EXPECT_EQ(Written(CJR4ChassisSection::WriteProfileText, ReadChassisText(written)), written) << c.line;
    }
}

TEST(JR4ChassisSection, OnlyTheChassisReaderTakesTheSection)
{
    // The chassis section stands twice, once before and once after the end line, with other
    // sections around it. The surviving name thus tells which reader took which part.
    const std::string text = "[MX_ROUTER]\n 10, 20, 3, 4095, 4095\n" + kHeader +
                             "  1, \"First\", Configured, GEN, 1, 0, 0, \"\", 0, 0, 0, 0, 1\n"
                             "[PL_PARAMS]\n 5, 6\n[JR4_END]\n" +
                             kHeader + "  2, \"Second\", Configured, MX, 1, 0, 0, \"\", 0, 0, 0, 0, 2\n";
    CJR4Editor model;
    model.ChassisTable().AddEntry(Chassis(9, "Kept", "GEN", "", "1"));
    jr4test::ParseText(model, text);
    EXPECT_EQ(model.GetMxMaxInputs(), 10);
    EXPECT_EQ(model.GetPlMaxOutputs(), 5);
    ASSERT_EQ(model.ChassisTable().GetCount(), 1);
    EXPECT_EQ(model.ChassisTable().GetEntry(0)->name, "Kept");

    CJR4Editor profileOnly;
    CBufferMgr buffer;
    FillBuffer(buffer, text);
    // This reader passes over the router and panel sections and goes on beyond the end line. The
    // result is one chassis named Second, not two, so the later section replaces what the earlier
    // one gave.
    profileOnly.ParseChassisTableOnly(buffer);
    EXPECT_EQ(profileOnly.GetMxMaxInputs(), 0);
    EXPECT_EQ(profileOnly.GetPlMaxOutputs(), 0);
    ASSERT_EQ(profileOnly.ChassisTable().GetCount(), 1);
    EXPECT_EQ(profileOnly.ChassisTable().GetEntry(0)->name, "Second");
}

TEST(JR4ChassisSection, LoadHardwareProfileFromTheStore)
{
    FakeEditorStore store;
    CJR4Editor model;
    model.ChassisTable().AddEntry(Chassis(9, "Kept", "GEN", "", "1"));
    // An empty name and a name the store does not hold both return 0 and leave the table as it
    // was.
    EXPECT_EQ(model.LoadHardwareProfile(CVarcEditor::kReadStoredEntry, ""), 0);
    EXPECT_EQ(model.LoadHardwareProfile(CVarcEditor::kReadStoredEntry, "JR4HWProfile"), 0);
    EXPECT_EQ(model.ChassisTable().GetCount(), 1);

    store.Put("JR4HWProfile", Fixture("chassis_profile.txt"), "jr4");
    // The edit copy is stored under the name filled with underscores to 15 characters and closed
    // by a dollar sign: the 12 characters of JR4HWProfile take three underscores.
    store.Put("JR4HWProfile___$", kHeader + "  5, \"Edited\", Configured, GEN, 1, 0, 0, \"\", 0, 0, 0, 0, 3\n", "jr4");
    EXPECT_EQ(model.LoadHardwareProfile(CVarcEditor::kReadStoredEntry, "JR4HWProfile"), 1);
    EXPECT_EQ(Records(model.ChassisTable()), Records(FixtureTable()));
    EXPECT_EQ(model.EditedDeviceName(), "JR4HWProfile");

    EXPECT_EQ(model.LoadHardwareProfile(CVarcEditor::kReadEditCopy, "JR4HWProfile"), 1);
    ASSERT_EQ(model.ChassisTable().GetCount(), 1);
    EXPECT_EQ(model.ChassisTable().GetEntry(0)->name, "Edited");
    EXPECT_EQ(store.deletedCopies, std::vector<std::string>{"JR4HWProfile___$"});
    // The previous load deleted the edit copy, so the same request now falls back to the stored
    // entry and brings the three chassis back.
    EXPECT_EQ(model.LoadHardwareProfile(CVarcEditor::kReadEditCopy, "JR4HWProfile"), 1);
    EXPECT_EQ(model.ChassisTable().GetCount(), 3);
}

TEST(CChassisTableDef, ClearKeepsTheArrayAndRemoveMovesTheRestUp)
{
    CChassisTableDef table = FixtureTable();
    // RemoveEntry takes a position, not a chassis index. With three entries, 3 is one past the end
    // and is refused like -1.
    EXPECT_FALSE(table.RemoveEntry(3));
    EXPECT_FALSE(table.RemoveEntry(-1));
    EXPECT_TRUE(table.RemoveEntry(1));
    ASSERT_EQ(table.GetCount(), 2);
    // After removing position 1 the former third chassis has moved up, its own index 1234
    // unchanged.
    EXPECT_EQ(*table.GetEntry(1), *FixtureTable().GetEntry(2));
    EXPECT_EQ(table.GetEntry(2), nullptr);

    table.ClearEntries();
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_EQ(table.GetEntry(0), nullptr);
    // Adding after a clear has to start again at position 0, not behind the cleared entries.
    table.AddEntry(Chassis(7, "After", "GEN", "", "1"));
    ASSERT_EQ(table.GetCount(), 1);
    EXPECT_EQ(table.GetEntry(0)->name, "After");
}

TEST(CJR4Definition, ClearingCountsKeepsTheRecords)
{
    CJR4Definition definition;
    EXPECT_EQ(definition.routerArrays[0].count, 0);
    EXPECT_EQ(definition.values, (std::array<int, CJR4Definition::kValueCount>{}));
    EXPECT_EQ(CRouterDefinition{}.value6, -1);
    // The count is kept apart from the vector size, so both are set to 2 here to see which of them
    // ClearCounts touches.
    for (CJR4Definition::RouterArray& array : definition.routerArrays)
    {
        array.records.resize(2);
        array.count = 2;
    }
    definition.ClearCounts();
    for (const CJR4Definition::RouterArray& array : definition.routerArrays)
    {
        EXPECT_EQ(array.count, 0);
        EXPECT_EQ(array.records.size(), 2U);
    }
}
