/*
 * Tests how the flash configuration is loaded and searched, using a base file with the object
 * table and a pool file with the objects. Each test starts from the same two fixture images, may
 * damage or shorten them, loads them and looks objects up by type and id. The last test feeds the
 * same bytes in from memory and expects the state that the files produce.
 */
#include "configObject.h"
#include "flashdata.h"

#include "HexFixture.h"
#include "InTempFolder.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{

// Gives the four bytes low byte first, so 84 becomes 54 00 00 00. The braces build a string of
// length 4 even when it contains zero bytes.
std::string U32(uint32_t v)
{
    return {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}

class Loader : public InTempFolder
{
protected:
    void SetUp() override
    {
        // The base class must go first, since it creates the working folder that Load relies on.
        InTempFolder::SetUp();
        base_ = LoadHexFixture(ConfigToolFixturePath("alltypes-base.hex"));
        pool_ = LoadHexFixture(ConfigToolFixturePath("alltypes-pool.hex"));
    }

    // Writes both images into the temporary working folder, from which FlashReadConfig takes them.
    // The check is EXPECT because ASSERT cannot be used in a function that returns a value.
    FLASH_STRUCT_ENCODING_DATA* Load(const std::string& base, const std::string& pool)
    {
        WriteWholeFile(File("flashFileEncodeBase.dat"), base);
        WriteWholeFile(File("flashFileEncodePool.dat"), pool);
        EXPECT_EQ(FlashReadConfig(0), 0);
        return FlashEcodingBasePtrGet();
    }

    // Returns the position in the table, or -1 when nothing is found, so tests can tell which of
    // several matching entries was chosen.
    static int IndexOf(FLASH_STRUCT_ENCODING_DATA* encoding, uint16_t type, uint16_t id)
    {
        FLASH_TOC_ENTRY* found = nullptr;
        return ConfigObjectTypeFind(encoding, type, id, &found) == 0 ? found->index : -1;
    }

    std::string base_;
    std::string pool_;
};

TEST_F(Loader, FindsObjectsByTypeAndIdInTableOrder)
{
    FLASH_STRUCT_ENCODING_DATA* encoding = Load(base_, pool_);
    ASSERT_NE(encoding, nullptr);
    EXPECT_EQ(encoding->flashToc.flashTocNextIndex, 16);
    EXPECT_NE(encoding->cfgDataPool, nullptr);
    // With any id the first match wins: this type stands at 3, 14 and 15, and naming id 20 picks
    // 15.
    EXPECT_EQ(IndexOf(encoding, CONFIG_OBJECT_TYPE_LOGICAL_MENU_CONTROL, CONFIG_OBJECT_ANY_ID), 3);
    EXPECT_EQ(IndexOf(encoding, CONFIG_OBJECT_TYPE_LOGICAL_MENU_CONTROL, 20), 15);
    EXPECT_EQ(IndexOf(encoding, CONFIG_OBJECT_ANY_TYPE, 200), 2);
    // Leaving both type and id open counts as no match instead of returning the first entry.
    EXPECT_EQ(IndexOf(encoding, CONFIG_OBJECT_ANY_TYPE, CONFIG_OBJECT_ANY_ID), -1);
    EXPECT_EQ(IndexOf(encoding, CONFIG_OBJECT_TYPE_ROUTER_LEVELS, 99), -1);

    FLASH_TOC_ENTRY* found = nullptr;
    // The last argument is the index to continue after, so 3 leads to 14 and 14 to 15.
    EXPECT_EQ(
        ConfigObjectTypeFindNext(encoding, CONFIG_OBJECT_TYPE_LOGICAL_MENU_CONTROL, CONFIG_OBJECT_ANY_ID, &found, 3),
        0);
    EXPECT_EQ(found->index, 14);
    EXPECT_EQ(
        ConfigObjectTypeFindNext(encoding, CONFIG_OBJECT_TYPE_LOGICAL_MENU_CONTROL, CONFIG_OBJECT_ANY_ID, &found, 14),
        0);
    EXPECT_EQ(found->index, 15);
    // 15 is the last of the 16 entries, so nothing is left to look at and the answer is -2. The
    // search after 7 still has entries to look at, finds none and gives -1.
    EXPECT_EQ(
        ConfigObjectTypeFindNext(encoding, CONFIG_OBJECT_TYPE_LOGICAL_MENU_CONTROL, CONFIG_OBJECT_ANY_ID, &found, 15),
        -2);
    EXPECT_EQ(ConfigObjectTypeFindNext(encoding, CONFIG_OBJECT_TYPE_ROUTER_LEVELS, CONFIG_OBJECT_ANY_ID, &found, 7),
              -1);
}

TEST_F(Loader, EntriesAreReadInPlaceFromThePool)
{
    FLASH_STRUCT_ENCODING_DATA* encoding = Load(base_, pool_);
    FLASH_TOC_ENTRY* toc = nullptr;
    ASSERT_EQ(ConfigObjectTypeFind(encoding, CONFIG_OBJECT_TYPE_SOURCETABLE_DATA, 10, &toc), 0);
    FLASH_OBJECT_HEADER header;
    ASSERT_EQ(ConfigObjectHeaderGet(encoding, toc, &header), 0);
    EXPECT_STREQ(header.name, "DEVTABLE_SOURCES");
    EXPECT_EQ(header.entriesLoaded, 2);

    CONFIGDATA_ROUTER_DEVICE_ELEMENT device;
    ConfigDataRouterDeviceDecode(ConfigObjectEntryGet(encoding, toc, 1), &device);
    EXPECT_EQ(device.varcIndex, 2);
    EXPECT_STREQ(device.text8, "VTR-LONG");
    EXPECT_STREQ(device.text4, "VTR");
    EXPECT_EQ(device.activeLevelBits, 0xFFFFu);
    // The object holds two entries, so index 1 is the last and index 2 must give null.
    EXPECT_EQ(ConfigObjectEntryGet(encoding, toc, 2), nullptr);

    ASSERT_EQ(ConfigObjectTypeFind(encoding, CONFIG_OBJECT_TYPE_LOGICAL_MENU_CONTROL, 400, &toc), 0);
    CONFIGDATA_LOGICALMENU_CONTROL control;
    ConfigDataLogicalMenuDecode(ConfigObjectEntryGet(encoding, toc, 1), &control);
    EXPECT_EQ(control.lmType, LM_TYPE_CONTROL);
    EXPECT_EQ(control.u.control.functionStatus, 21);
    EXPECT_EQ(control.u.control.params[2], -1);
    EXPECT_STREQ(control.u.control.text8_2, "CAM1");
    EXPECT_EQ(control.u.control.attributesLM[1], 0x12u);
}

// Each case overwrites a few bytes of the base image. A bad count empties the whole table, while a
// bad entry hides only the object it describes.
TEST_F(Loader, DamagedTableEntriesAreTreatedAsMissing)
{
    const struct
    {
        const char* name;
        size_t offset; // in the base file
        std::string bytes;
        int sourceTableIndex; // where the source table is found afterwards
        int tocCount;
    } cases[] = {
        {"intact", 0, U32(0xBEEFCB01), 5, 16},
        {"count above 256", 14, std::string("\x2C\x01", 2), -1, 0},
        {"header beyond the loaded pool", 126 + 10, U32(262100), -1, 16},
        {"entries not behind the header", 126 + 14, U32(1517), -1, 16},
        {"size larger than the header says", 126 + 18, U32(84), -1, 16},
    };
    for (const auto& c : cases)
    {
        // A new copy for each case, so damage does not add up.
        std::string base = base_;
        base.replace(c.offset, c.bytes.size(), c.bytes);
        FLASH_STRUCT_ENCODING_DATA* encoding = Load(base, pool_);
        EXPECT_EQ(encoding->flashToc.flashTocNextIndex, c.tocCount) << c.name;
        EXPECT_EQ(IndexOf(encoding, CONFIG_OBJECT_TYPE_SOURCETABLE_DATA, 10), c.sourceTableIndex) << c.name;
        // The destination table must still be found at 6, which shows that the damage did not
        // spread to other entries.
        if (c.tocCount > 0)
        {
            EXPECT_EQ(IndexOf(encoding, CONFIG_OBJECT_TYPE_DESTTABLE_DATA, 11), 6) << c.name;
        }
    }
}

TEST_F(Loader, ShortPoolFileLeavesAZeroPoolAndNoObjects)
{
    // A single missing byte is enough to refuse the pool. The base record still loads, as the
    // dataPresent check shows.
    FLASH_STRUCT_ENCODING_DATA* encoding = Load(base_, pool_.substr(0, 262143));
    EXPECT_EQ(encoding->cfgDataPool[0], 0);
    EXPECT_EQ(IndexOf(encoding, CONFIG_OBJECT_ANY_TYPE, 100), -1);
    EXPECT_EQ(encoding->dataPresent, 0xBEEFCB01u);
}

// The loaded base record and pool, as bytes to compare.
std::string Snapshot(const FLASH_STRUCT_ENCODING_DATA* encoding)
{
    // Stops before the cfgDataPool pointer, whose address says nothing about the content; the
    // bytes it points to are appended instead.
    std::string bytes(reinterpret_cast<const char*>(encoding), offsetof(FLASH_STRUCT_ENCODING_DATA, cfgDataPool));
    return bytes + std::string(reinterpret_cast<const char*>(encoding->cfgDataPool), encoding->cfgDataPoolSize);
}

TEST_F(Loader, ImagesInMemoryLoadAsTheSameFilesWould)
{
    // The same size damage as in the table test, so loading from memory has to apply the same
    // checks.
    const std::string damaged = std::string(base_).replace(126 + 18, 4, U32(84));
    const struct
    {
        const char* name;
        std::string base;
        std::string pool;
    } cases[] = {
        {"intact", base_, pool_},
        {"damaged table entry", damaged, pool_},
        {"longer files", base_ + "extra", pool_ + "extra"},
        {"short base", base_.substr(0, 5651), pool_},
        {"short pool", base_, pool_.substr(0, 262143)},
    };
    for (const auto& c : cases)
    {
        // Copied out before the second load, so the comparison does not depend on what that load
        // does to the first result.
        const std::string fromFiles = Snapshot(Load(c.base, c.pool));
        // 0 is expected for the short and damaged images too, so the result does not tell them
        // from intact ones.
        ASSERT_EQ(FlashInitFromImages(reinterpret_cast<const uint8_t*>(c.base.data()), c.base.size(),
                                      reinterpret_cast<const uint8_t*>(c.pool.data()), c.pool.size()),
                  0);
        // A plain comparison keeps a failure from printing both binary images in full.
        EXPECT_TRUE(Snapshot(FlashEcodingBasePtrGet()) == fromFiles) << c.name;
    }
}

} // namespace
