#include "CArchive.h"
#include "CRouterDefinition.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace
{

CRouterDefinition Sample()
{
    CRouterDefinition record;
    record.label = "never kept";
    record.value1 = 1;
    record.value2 = 2;
    record.value3 = 3;
    record.value4 = 4;
    record.value5 = 0x01020304;
    record.text1 = "A";
    record.text2 = "BB";
    record.text3 = "";
    record.text4 = "DDDD";
    return record;
}

// value6, text2, value2, value1, text4, value3, value5, text1, text3, value4;
// numbers little-endian, texts behind a one-byte length.
const std::string kSampleBytes("\xFF\xFF\xFF\xFF"
                               "\x02"
                               "BB"
                               "\x02\x00\x00\x00"
                               "\x01\x00\x00\x00"
                               "\x04"
                               "DDDD"
                               "\x03\x00\x00\x00"
                               "\x04\x03\x02\x01"
                               "\x01"
                               "A"
                               "\x00"
                               "\x04\x00\x00\x00",
                               35);

} // namespace

TEST(CRouterDefinition, StoresItsFieldsInTheDocumentOrderWithoutTheLabel)
{
    CArchive archive;
    CRouterDefinition record = Sample();
    record.Serialize(archive);
    EXPECT_EQ(archive.Bytes(), kSampleBytes);
}

TEST(CRouterDefinition, LoadsWhatItStoredAndKeepsItsOwnLabel)
{
    CArchive archive(kSampleBytes);
    CRouterDefinition loaded;
    loaded.label = "mine";
    loaded.Serialize(archive);
    EXPECT_TRUE(archive.IsAtEnd());
    const CRouterDefinition expected = Sample();
    EXPECT_EQ(loaded.label, "mine");
    EXPECT_EQ(loaded.value6, -1);
    EXPECT_EQ(std::tie(loaded.value1, loaded.value2, loaded.value3, loaded.value4, loaded.value5),
              std::tie(expected.value1, expected.value2, expected.value3, expected.value4, expected.value5));
    EXPECT_EQ(std::tie(loaded.text1, loaded.text2, loaded.text3, loaded.text4),
              std::tie(expected.text1, expected.text2, expected.text3, expected.text4));
}

TEST(CRouterDefinition, ATruncatedRecordFailsToLoad)
{
    CArchive archive(kSampleBytes.substr(0, kSampleBytes.size() - 1));
    CRouterDefinition loaded;
    EXPECT_THROW(loaded.Serialize(archive), CArchiveException);
}
