/*
 * Checks the built-in catalogue of key layouts and the archive form it is stored in.
 * BuildCatalogue fills an editor with headers, each holding one layout, and FindLayout picks a
 * layout by number and panel model. Serialize works in both directions: an empty CArchive is
 * written to, while one made from bytes is read. The failure tests change single bytes of a stored
 * catalogue, and the version 1 test builds its input with ArchiveBytes.
 */
#include "ArchiveBytes.h"
#include "CArchive.h"
#include "CCfgLayoutEditor.h"
#include "ScriptedMessageBoxResponder.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
std::string Stored(CCfgLayoutEditor& editor)
{
    CArchive archive;
    editor.Serialize(archive);
    return archive.Bytes();
}

CCfgLayoutEditor Built()
{
    CCfgLayoutEditor editor;
    editor.BuildCatalogue();
    return editor;
}
} // namespace

TEST(CCfgLayoutEditor, TheCatalogueHasTwentyTwoLayoutsWithFixedIds)
{
    CCfgLayoutEditor editor = Built();
    ASSERT_EQ(editor.HeaderCount(), 22);
    // A multiset keeps the two headers that share id 18 apart; a plain set would merge them.
    // Together with 1000 to 1019 they make the 22.
    std::multiset<int> ids;
    for (int index = 0; index < editor.HeaderCount(); ++index)
    {
        const CCfgLayoutHdr& header = *editor.Header(index);
        ids.insert(header.id);
        EXPECT_EQ(header.kind, 1);
        EXPECT_EQ(header.count, 1);
        EXPECT_EQ(header.LayoutCount(), 1);
    }
    EXPECT_EQ(ids.count(18), 2u);
    for (int id = 1000; id <= 1019; ++id)
        EXPECT_EQ(ids.count(id), 1u) << id;
    EXPECT_EQ(editor.Header(3)->id, 18);
    // The header with id 18 takes no number from the run, so a header's id cannot be worked out
    // from its position.
    EXPECT_EQ(editor.Header(4)->id, 1003);
}

TEST(CCfgLayoutEditor, EveryPartitionCountMatchesItsKeyMap)
{
    CCfgLayoutEditor editor = Built();
    for (int index = 0; index < editor.HeaderCount(); ++index)
    {
        // The key map gives the partition number of each key. The count kept in a partition must
        // equal the number of keys that name it, so a change to one has to be made in the other.
        const CCfgLayout& layout = *editor.Header(index)->Layout(0);
        ASSERT_EQ(static_cast<int>(layout.keyMap.size()), layout.keyCount);
        for (int part = 0; part < CCfgLayout::kPartitionCount; ++part)
            EXPECT_EQ(layout.m_validpartition[static_cast<size_t>(part)].keyCount, layout.CountKeysOf(part))
                << layout.name << " partition " << part;
    }
}

TEST(CCfgLayoutEditor, FindLayoutByNumberAndModel)
{
    CCfgLayoutEditor editor = Built();
    struct Case
    {
        int number;
        const char* model;
        int headerId;
        const char* name;
    } cases[] = {{8, "ZEB-QJ80", 1015, "Nav Panel"},        {8, "ZEB-QJ16", 1017, "Nav Panel"},
                 {8, "ZEB-QJ32", 1006, "Nav Panel"},        {4, "ZEB-QJ32", 18, "Existing"},
                 {4, "ZEB-QJ80", 18, "Existing"},           {15, "ZEB-QJ32", 1009, "6x2,2x2, 6x2,2x2 and NAV"},
                 {19, "ZEB-QJ16", 1019, "8x1, 8x1 and NAV"}};
    for (const Case& c : cases)
    {
        // -7 is no valid id, which shows whether FindLayout wrote to the argument. On a match it
        // receives the header's id; without one it stays as it was.
        int id = -7;
        // The model matters as much as the number: layout 8 is found under 1015, 1017 or 1006 for
        // the three models, while layout 4 gives 18 for both models tried.
        const CCfgLayout* layout = editor.FindLayout(c.number, id, c.model);
        ASSERT_NE(layout, nullptr) << c.number << c.model;
        EXPECT_EQ(id, c.headerId);
        EXPECT_EQ(layout->GetName(), c.name);
    }
    int untouched = -7;
    EXPECT_EQ(editor.FindLayout(8, untouched, "ZEB-72"), nullptr);
    EXPECT_EQ(editor.FindLayout(11, untouched, "ZEB-QJ32"), nullptr);
    EXPECT_EQ(untouched, -7);
}

TEST(CCfgLayoutEditor, KeyMapsOfTheSpecialLayouts)
{
    CCfgLayoutEditor editor = Built();
    int id = 0;
    const CCfgLayout& qj16 = *editor.FindLayout(18, id, "ZEB-QJ16");
    EXPECT_EQ(qj16.mapEntries[20].Lpanel, -1);
    EXPECT_EQ(qj16.mapEntries[9].Pbutton, 17);
    const CCfgLayout& sevens = *editor.FindLayout(6, id, "ZEB-QJ32");
    // Key 33 is mapped to number 4, and asking for the name of that number gives an empty text.
    EXPECT_EQ(sevens.keyMap[33], 4);
    EXPECT_EQ(sevens.GetPartitionName(4), "");
    const CCfgLayout& nav = *editor.FindLayout(8, id, "ZEB-QJ32");
    EXPECT_EQ(nav.mapEntries[33].Pbutton, 2);
    const API_LAYOUT& other = nav.mapEntries[10];
    EXPECT_EQ(std::vector<int>({other.Pbutton, other.Lpanel, other.Lbutton, other.region, other.regionIndex}),
              std::vector<int>({-1, 0, 10, 1, -1}));
    const CCfgLayout& nav80 = *editor.FindLayout(8, id, "ZEB-QJ80");
    // The two partitions cover the whole panel: 7 + 73 = 80 keys.
    EXPECT_EQ(nav80.CountKeysOf(0), 7);
    EXPECT_EQ(nav80.CountKeysOf(1), 73);
}

TEST(CCfgLayoutEditor, TheStoredFormRoundTripsAndRecountsKeys)
{
    CCfgLayoutEditor editor = Built();
    const std::string bytes = Stored(editor);
    CCfgLayoutEditor read;
    CArchive archive(bytes);
    read.Serialize(archive);
    // Reaching the end shows that reading takes exactly as many bytes as writing produced; one
    // field too few or too many would shift whatever follows.
    EXPECT_TRUE(archive.IsAtEnd());
    EXPECT_EQ(Stored(read), bytes);
    int id = 0;
    EXPECT_EQ(read.FindLayout(8, id, "ZEB-QJ80")->m_validpartition[1].keyCount, 73);
    EXPECT_FALSE(read.IsFree(1005)) << "stored ids are taken in the reader's pool";
}

TEST(CCfgLayoutEditor, AStoredHeaderItCannotFollowIsReplaced)
{
    ScriptedMessageBoxResponder messages;
    CCfgLayoutEditor editor = Built();
    std::string bytes = Stored(editor);
    // Byte 4 is the low byte of the version, after the four bytes of the header count. Version 2
    // is what gets written, and 3 is refused with an exception.
    bytes[4] = 3; // the first header's version
    CCfgLayoutEditor read;
    CArchive archive(bytes);
    EXPECT_THROW(read.Serialize(archive), CArchiveException);

    std::string badId = Stored(editor);
    // The id follows the count (4), the version (4), "00.01" with its length byte (6), an empty
    // text (1) and "Blank" twice (6 each), so it starts at byte 27. A field added before it moves
    // this offset.
    const size_t idOffset = 4 + 4 + 6 + 1 + 6 + 6;
    badId[idOffset] = static_cast<char>(0xD0); // 2000
    // The bytes are little-endian, so D0 07 reads as 0x07D0 = 2000. The upper two bytes are
    // already zero because the stored id is small.
    badId[idOffset + 1] = 0x07;
    CCfgLayoutEditor readBad;
    CArchive badArchive(badId);
    EXPECT_THROW(readBad.Serialize(badArchive), CArchiveException);
}

TEST(CCfgLayoutEditor, AVersionOneLayoutReadsBackAsAZebQJ32Layout)
{
    ArchiveBytes bytes;
    // One header of version 1, with the id 1005 after its four texts.
    bytes.Int(1).Int(1).Text("00.01").Text("").Text("Blank").Text("Blank").Ints({1005, 1, 1, 0});
    bytes.NewClass("CCfgLayout").Ints({-1, 7}).Text("Old");
    bytes.Int(1).Text("P1").Int(0xC0C0C0).Int(0);
    for (int part = 1; part < 4; ++part)
        bytes.Int(0).Text("").Int(0xC0C0C0).Int(0);
    // Keys 0 to 29 belong to partition 0, and the last eight to none.
    for (int key = 0; key < 38; ++key)
        bytes.Int(key < 30 ? 0 : -1);
    for (int key = 0; key < 38; ++key)
        bytes.Ints({0, key, key, 0, key});
    bytes.Text("");
    CCfgLayoutEditor read;
    CArchive archive(bytes.Bytes());
    read.Serialize(archive);
    EXPECT_TRUE(archive.IsAtEnd());
    ASSERT_EQ(read.HeaderCount(), 1);
    const CCfgLayout& layout = *read.Header(0)->Layout(0);
    EXPECT_EQ(layout.modelCode, 1);
    // The number 38 is not stored anywhere in these bytes; it comes with the version 1 form.
    EXPECT_EQ(layout.keyCount, 38);
    EXPECT_EQ(layout.name, "Old");
    // Nor is 30 among the partition's stored fields: it is counted from the key map.
    EXPECT_EQ(layout.m_validpartition[0].keyCount, 30);
    EXPECT_EQ(layout.mapEntries[5].Pbutton, 5);

    CArchive rewritten;
    read.Serialize(rewritten);
    EXPECT_EQ(rewritten.Bytes()[4], 2) << "written again as version 2";
}
