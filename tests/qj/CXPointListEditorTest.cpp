/*
 * Crosspoint lists of names and numbers are tested in two forms: the binary archive kept by
 * CXPointListEditor and the text rows handled by CXPointListRows. The archive tests build the
 * expected bytes by hand and compare both directions, so a change of the stored layout fails even
 * if writing and reading still agree. Lists are filed by kind under a shared header.
 */
#include "ArchiveBytes.h"
#include "CArchive.h"
#include "CXPointListEditor.h"
#include "CXPointListRows.h"
#include "ScriptedMessageBoxResponder.h"

#include <gtest/gtest.h>

namespace
{
using Rows = std::vector<CXPointListRows::Row>;

// The value is joined as raw text, so a blank kept by the parser stays visible, as in "CAM1= 12".
std::vector<std::string> Names(const Rows& rows)
{
    std::vector<std::string> names;
    for (const auto& row : rows)
        names.push_back(row.name + "=" + row.value);
    return names;
}
} // namespace

TEST(CXPointListEditor, TheStoredFormByteForByte)
{
    CXPointListEditor store;
    store.StoreList(CXPointList::kSources, {{"CAM1", 12}, {"CAM2", -3}});
    ArchiveBytes expected;
    // The leading 1 counts the headers and the next is the header's version. Id 1000 counts as
    // taken once it has been read back.
    expected.Int(1).Int(1).Text("00.01").Text("").Text("Blank").Text("Blank").Ints({1000, 6, 1, 0});
    expected.NewClass("CXPointList").Ints({-1, -1}).Text("").Ints({7, 2});
    expected.Text("CAM1").Int(12).Text("CAM2").Int(-3).Text("");
    CArchive archive;
    store.Serialize(archive);
    EXPECT_EQ(archive.Bytes(), expected.Bytes());

    CXPointListEditor read;
    CArchive load(expected.Bytes());
    read.Serialize(load);
    EXPECT_TRUE(load.IsAtEnd());
    ASSERT_NE(read.FindList(CXPointList::kSources), nullptr);
    EXPECT_EQ(read.FindList(CXPointList::kSources)->GetItem(1).value, -3);
    EXPECT_EQ(read.FindList(CXPointList::kDestinations), nullptr);
    EXPECT_FALSE(read.IsFree(1000));
}

TEST(CXPointListEditor, ImportingAKindReplacesOnlyItsList)
{
    CXPointListEditor store;
    store.StoreList(CXPointList::kSources, {{"CAM1", 12}});
    store.StoreList(CXPointList::kDestinations, {{"MON1", 1}});
    // A second import of a kind replaces the whole list, it does not merge: CAM1 is gone and the
    // destinations are untouched.
    store.StoreList(CXPointList::kSources, {{"VTR", 4}, {"CAM9", 9}});
    EXPECT_EQ(store.HeaderCount(), 1);
    EXPECT_EQ(store.Header(0)->ListCount(), 2);
    EXPECT_EQ(store.FindList(CXPointList::kSources)->EntryCount(), 2);
    EXPECT_EQ(store.FindList(CXPointList::kSources)->GetItem(0).name, "VTR");
    EXPECT_EQ(store.FindList(CXPointList::kDestinations)->GetItem(0).name, "MON1");
    // An index past the end gives an item with an empty name.
    EXPECT_EQ(store.FindList(CXPointList::kSources)->GetItem(5).name, "");
}

TEST(CXPointListEditor, ANewerHeaderStopsTheRead)
{
    ArchiveBytes bytes;
    bytes.Int(2).Int(1).Text("00.01").Text("").Text("Blank").Text("Blank").Ints({1000, 6, 0, 0});
    // The second of two headers carries version 2. It is already counted when the read throws,
    // hence the count of 2 below.
    bytes.Int(2).Text("00.01").Text("").Text("Blank").Text("Blank").Ints({1001, 6, 0, 0});
    CXPointListEditor read;
    CArchive load(bytes.Bytes());
    try
    {
        read.Serialize(load);
        FAIL();
    }
    catch (const CArchiveException& error)
    {
        EXPECT_STREQ(error.what(), "CXPointList version unsupported");
    }
    EXPECT_EQ(read.HeaderCount(), 2) << "what was read stays";
}

TEST(CXPointListRows, CsvFilterAndExport)
{
    // The first CAM1 wins over its duplicate, CAM2 is dropped for want of a value, and the third
    // column is ignored.
    const Rows rows = CXPointListRows::ParseCsv("CAM1, 12\r\nCAM1,13\nCAM2\nMYCAM,7,extra\n");
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"CAM1= 12", "MYCAM=7"}));
    EXPECT_EQ(CXPointListRows::ValueOf(rows[0]), 12);
    // Matching ignores case. The flag restricts it to the start of the name, which excludes MYCAM.
    EXPECT_EQ(Names(CXPointListRows::Filter(rows, "cam", false)), (std::vector<std::string>{"CAM1= 12", "MYCAM=7"}));
    EXPECT_EQ(Names(CXPointListRows::Filter(rows, "cam", true)), (std::vector<std::string>{"CAM1= 12"}));
    EXPECT_EQ(CXPointListRows::Filter(rows, "", true).size(), 2u);
    EXPECT_EQ(CXPointListRows::ExportText({{"A", "1"}, {"B", "2"}}), "A, 1\nB, 2\n");
}
