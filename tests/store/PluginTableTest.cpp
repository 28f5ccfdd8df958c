/*
 * Checks how a plug-in table finds libraries in the program folder, loads them and lets them
 * update a buffer owned by the host. Each test gets a fresh table and points the program folder at
 * the built plug-ins, or at the fixture plug-ins where it needs special ones. A type has to be
 * loaded before CallUpdate accepts it. Buffers come from HostAlloc and go back through HostFree,
 * on both the test's side and the table's, and the last test covers those functions alone.
 */
#include "CVarcEditor.h"
#include "HostAllocator.h"
#include "PluginTable.h"
#include "ProgramFolder.h"
#include "SharedLibrary.h"
#include "VarcBuildPaths.h"

#include <cstring>
#include <gtest/gtest.h>

namespace
{

const std::string kFixturePlugins = std::string(varc_build::kBinDir) + "/../tests/plugin-fixtures";

// Owns a buffer that CallUpdate may replace, which is why tests pass the addresses of data and
// length. The destructor frees whatever data points to by then. It must not be copied, as both
// copies would free the same buffer.
struct HostBuffer
{
    uint8_t* data = nullptr;
    int32_t length = 0;
    ~HostBuffer() { HostFree(data); }
    explicit HostBuffer(const std::string& bytes)
    {
        length = int32_t(bytes.size());
        data = static_cast<uint8_t*>(HostAlloc(length));
        // An empty string asks for 0 bytes and gets null, so there is nothing to copy into.
        if (data != nullptr)
            std::memcpy(data, bytes.data(), bytes.size());
    }
    std::string Bytes() const { return std::string(reinterpret_cast<const char*>(data), size_t(length)); }
};

// The pointer lives as long as the string; a temporary made from a literal lasts until the end of
// the full call, which is enough for CallUpdate.
const uint8_t* Bytes(const std::string& s)
{
    return reinterpret_cast<const uint8_t*>(s.data());
}

class PluginTableTest : public ::testing::Test
{
protected:
    void SetUp() override { ProgramFolder::Override(varc_build::kBinDir); }
    void TearDown() override { ProgramFolder::Override(""); }

    PluginTable table;
};

} // namespace

TEST_F(PluginTableTest, UpdatesReuseOrReplaceTheHostBuffer)
{
    ASSERT_TRUE(table.LoadPlugin("kor32"));
    HostBuffer buffer("abcd");
    uint8_t* before = buffer.data;
    ASSERT_TRUE(table.CallUpdate("kor32", &buffer.data, &buffer.length, Bytes("wxyz"), 4));
    EXPECT_EQ(buffer.data, before) << "same length: in place";
    EXPECT_EQ(buffer.Bytes(), "wxyz");
    ASSERT_TRUE(table.CallUpdate("kor32", &buffer.data, &buffer.length, Bytes("a longer text"), 13));
    EXPECT_EQ(buffer.Bytes(), "a longer text") << "the old buffer went back through HostFree (ASan checks)";
    // An update of no bytes is refused and must leave the earlier contents and length alone.
    EXPECT_FALSE(table.CallUpdate("kor32", &buffer.data, &buffer.length, Bytes(""), 0));
    EXPECT_EQ(buffer.Bytes(), "a longer text");
}

TEST_F(PluginTableTest, TypesFindTheirLibraryWithoutRegardToCase)
{
    ASSERT_TRUE(table.LoadPlugin("zebqj32")) << "served by zebQJ32";
    // The length is given because the bytes include zeros; without it the string would end after
    // the first byte.
    const std::string archive("\x01\x00\x02\x00", 4);
    // Starts with null data and length 0, so the update has to supply the first buffer.
    HostBuffer buffer("");
    ASSERT_TRUE(table.CallUpdate("zebqj32", &buffer.data, &buffer.length, Bytes(archive), 4));
    EXPECT_EQ(buffer.Bytes(), archive) << "the QJ archive keeps its zero bytes";
    EXPECT_FALSE(table.CallUpdate("zebQJ32", &buffer.data, &buffer.length, Bytes(archive), 4))
        << "table keys are case-sensitive: this one was never loaded";
}

TEST_F(PluginTableTest, EveryStoredTypeHasALibrary)
{
    // These types are plug-in names already, while the models below go through ModelToPluginName
    // first.
    std::vector<std::string> types = {"rostedit", "logicalSourceDevices", "CROSSPOINTLISTEditor", "ZEBQJLayoutEditor",
                                      "CDym1605"};
    for (const char* model : {"KOR-32",     "KOR-2",    "KOR-64/8", "KOR-XY/16", "KOR-SD16", "KOR-SX/16", "KOR-MX/16",
                              "DYM-1602",   "DYM-260",  "DYM-1610", "DYM-1600",  "DYMD",     "BE-4",      "DYM-1910",
                              "DYM-40",     "DYM-1605", "DYM-30",   "DYM-16160", "ZEB-XY",   "ZEB-MX",    "ZEB-SX",
                              "JR4-REV-02", "ZEB-64",   "ZEB-48",   "ZEB-32",    "ZEB-UMD",  "ZEB-QJ32",  "ZEB-QJ80",
                              "ZEB-QJ16",   "ZEB-72",   "ZEB-72-2", "ZEB-2",     "ZEB-36",   "ZEB-36-2",  "ZEB-128",
                              "ZEB-192",    "ZEBMMA",   "ZEBMMB",   "ZEB-GPIO",  "ZEBDTA",   "ZEBDTB",    "ZEB-1"})
        types.push_back(CVarcEditor::ModelToPluginName(model));
    // EXPECT rather than ASSERT, so one run names every type that fails to load.
    for (const std::string& type : types)
        EXPECT_TRUE(table.LoadPlugin(type)) << type;
}

TEST_F(PluginTableTest, NamesThatCouldLeaveTheProgramFolderAreRefused)
{
    // Dots, slashes, spaces and hyphens are refused, so a model such as KOR-32 cannot serve as a
    // name unconverted. The last name is well formed but has no library.
    for (const char* name : {"", "../bin/kor32", "/kor32", "kor32.so", "kor 32", "kor-32", "sub/kor32", "nosuchplugin"})
        EXPECT_FALSE(table.LoadPlugin(name)) << name;
    uint8_t* buffer = nullptr;
    int32_t length = 0;
    EXPECT_FALSE(table.CallUpdate("nosuchplugin", &buffer, &length, Bytes("x"), 1));
    EXPECT_FALSE(table.CallUpdate("", &buffer, &length, Bytes("x"), 1));
}

TEST_F(PluginTableTest, ALibraryIsInitialisedOnceAndOneWithoutInitializeIsRefused)
{
    // Takes effect although the table already exists, so the folder is looked up at load time;
    // TearDown resets it.
    ProgramFolder::Override(kFixturePlugins);
    ASSERT_TRUE(table.LoadPlugin("counting"));
    ASSERT_TRUE(table.LoadPlugin("counting"));
    // The dynamic loader keeps one image per file, so this second handle sees the counter of the
    // library the table loaded. Two loads must leave it at 1.
    SharedLibrary view;
    ASSERT_TRUE(view.Open(kFixturePlugins + "/counting.so"));
    auto* count = static_cast<int32_t*>(view.Symbol("TestInitializeCount"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(*count, 1);

    EXPECT_FALSE(table.LoadPlugin("updateonly"));
    EXPECT_FALSE(table.LoadPlugin("updateonly")) << "tried again, refused again";
    // A refused library must not stay usable through the table either.
    HostBuffer buffer("x");
    EXPECT_FALSE(table.CallUpdate("updateonly", &buffer.data, &buffer.length, Bytes("y"), 1));
}

// HostAlloc gives null for sizes below one, while HostAllocData tells empty data from no data by
// returning a real buffer for 0. HostFree has to accept null, because HostBuffer passes it on for
// an empty string.
TEST(HostAllocator, SizesBelowOneGiveNoBuffer)
{
    EXPECT_EQ(HostAlloc(0), nullptr);
    EXPECT_EQ(HostAlloc(-5), nullptr);
    void* one = HostAlloc(1);
    EXPECT_NE(one, nullptr);
    HostFree(one);
    HostFree(nullptr);
    uint8_t* empty = HostAllocData(0);
    EXPECT_NE(empty, nullptr) << "empty data still gets a buffer";
    HostFree(empty);
}
