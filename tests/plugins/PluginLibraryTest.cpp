#include "EditorPluginAbi.h"
#include "SharedLibrary.h"
#include "VarcBuildPaths.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct HostCalls {
    int allocations = 0;
    int releases = 0;
    bool failAllocation = false;
    void* lastReleased = nullptr;
};
HostCalls host;

void* CountingAlloc(int32_t size)
{
    ++host.allocations;
    return host.failAllocation || size < 1 ? nullptr : std::malloc(size_t(size));
}

void CountingFree(void* buffer)
{
    ++host.releases;
    host.lastReleased = buffer;
    std::free(buffer);
}

struct Plugin {
    SharedLibrary library;
    EDInitializeFunction initialize = nullptr;
    EDUpdateRepresentationFunction update = nullptr;

    bool Load(const std::string& type)
    {
        if (!library.Open(std::string(varc_build::kBinDir) + "/" + type + ".so"))
            return false;
        initialize = reinterpret_cast<EDInitializeFunction>(library.Symbol(kEDInitializeName));
        update = reinterpret_cast<EDUpdateRepresentationFunction>(library.Symbol(kEDUpdateRepresentationName));
        return initialize != nullptr && update != nullptr;
    }
};

struct Buffer {
    uint8_t* data = nullptr;
    int32_t length = 0;
    ~Buffer() { std::free(data); }
    void Fill(const std::string& bytes)
    {
        std::free(data);
        length = int32_t(bytes.size());
        data = static_cast<uint8_t*>(std::malloc(bytes.size() + 1));
        std::memcpy(data, bytes.data(), bytes.size());
    }
    std::string Bytes() const { return std::string(reinterpret_cast<const char*>(data), size_t(length)); }
};

const uint8_t* Bytes(const std::string& s)
{
    return reinterpret_cast<const uint8_t*>(s.data());
}

const std::vector<std::string> kTextCopyTypes = {
    "kor2", "kor32", "kor64", "korxy", "korsd16", "korsx", "kormx",
    "dym16160", "dym30", "dym1602", "dym1610", "dym1600", "dymd", "dym1910", "dym40", "CDym1605",
    "zeb2", "zeb36", "zeb36_2", "zeb72_2", "zeb64", "zeb128", "zeb192", "zebxy", "jr4", "rostedit",
    "dym260", "dym4", "dym1605", "zebmx", "zebsx", "zeb48", "zeb32", "zebumd", "zeb72",
    "zebmma", "zebmmb", "zebgpio", "zebdta", "zebdtb", "zeb1", "logicalSourceDevices"};
const std::vector<std::string> kByteCopyTypes = {
    "zebQJ32", "zebqj80", "zebqj16", "CROSSPOINTLISTEditor", "ZEBQJLayoutEditor"};

class PluginLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = HostCalls();
        ASSERT_TRUE(plugin.Load("kor32"));
        plugin.initialize(CountingAlloc, CountingFree);
    }

    Plugin plugin;
    Buffer buffer;
};

}  // namespace

TEST(PluginLibraries, EveryTypeCopiesInItsOwnMode)
{
    const std::string source("ab\0cd", 5);
    auto check = [&](const std::string& type, const std::string& expected) {
        Plugin plugin;
        ASSERT_TRUE(plugin.Load(type)) << type;
        plugin.initialize(CountingAlloc, CountingFree);
        Buffer buffer;
        buffer.Fill("xxxxx");
        EXPECT_EQ(plugin.update(&buffer.data, &buffer.length, Bytes(source), 5), 1) << type;
        EXPECT_EQ(buffer.Bytes(), expected) << type;
    };
    for (const std::string& type : kTextCopyTypes)
        check(type, std::string("ab\0\0\0", 5));
    for (const std::string& type : kByteCopyTypes)
        check(type, source);
}

TEST(PluginLibraries, UpdateBeforeInitializeDoesNothing)
{
    Plugin plugin;
    ASSERT_TRUE(plugin.Load("zeb2"));
    Buffer buffer;
    buffer.Fill("old");
    EXPECT_EQ(plugin.update(&buffer.data, &buffer.length, Bytes("new"), 3), 0);
    EXPECT_EQ(buffer.Bytes(), "old");
}

TEST_F(PluginLibraryTest, SameLengthOverwritesInPlace)
{
    buffer.Fill("abcd");
    uint8_t* before = buffer.data;
    EXPECT_EQ(plugin.update(&buffer.data, &buffer.length, Bytes("wxyz"), 4), 1);
    EXPECT_EQ(buffer.data, before);
    EXPECT_EQ(buffer.Bytes(), "wxyz");
    EXPECT_EQ(host.allocations, 0);
    EXPECT_EQ(host.releases, 0);
}

TEST_F(PluginLibraryTest, OtherLengthReplacesTheBufferThroughTheHost)
{
    buffer.Fill("ab");
    uint8_t* before = buffer.data;
    EXPECT_EQ(plugin.update(&buffer.data, &buffer.length, Bytes("longer text"), 11), 1);
    EXPECT_EQ(buffer.length, 11);
    EXPECT_EQ(buffer.Bytes(), "longer text");
    EXPECT_EQ(host.allocations, 1);
    EXPECT_EQ(host.releases, 1);
    EXPECT_EQ(host.lastReleased, before);

    Buffer fresh;
    EXPECT_EQ(plugin.update(&fresh.data, &fresh.length, Bytes("new"), 3), 1) << "no old buffer";
    EXPECT_EQ(fresh.Bytes(), "new");
    EXPECT_EQ(host.releases, 1);
}

TEST_F(PluginLibraryTest, FailuresLeaveTheHostBufferAlone)
{
    buffer.Fill("keep");
    uint8_t* before = buffer.data;
    struct Case {
        const char* what;
        int32_t sourceLength;
        bool failAllocation;
    };
    const Case cases[] = {
        {"new length 0", 0, false},
        {"negative length", -3, false},
        {"failed allocation", 6, true},
    };
    for (const Case& c : cases) {
        host.failAllocation = c.failAllocation;
        EXPECT_EQ(plugin.update(&buffer.data, &buffer.length, Bytes("source"), c.sourceLength), 0) << c.what;
        EXPECT_EQ(buffer.data, before) << c.what;
        EXPECT_EQ(buffer.Bytes(), "keep") << c.what;
    }
    EXPECT_EQ(host.releases, 0);
    EXPECT_EQ(plugin.update(nullptr, &buffer.length, Bytes("keep"), 4), 0);
    EXPECT_EQ(plugin.update(&buffer.data, nullptr, Bytes("keep"), 4), 0);
}

TEST_F(PluginLibraryTest, SameLengthZero)
{
    buffer.Fill("");
    EXPECT_EQ(plugin.update(&buffer.data, &buffer.length, Bytes(""), 0), 1) << "existing buffer";
    Buffer none;
    EXPECT_EQ(plugin.update(&none.data, &none.length, Bytes(""), 0), 0) << "no buffer";
}

TEST_F(PluginLibraryTest, LaterInitializeReplacesTheAllocator)
{
    static int otherAllocations = 0;
    auto otherAlloc = [](int32_t size) -> void* {
        ++otherAllocations;
        return std::malloc(size_t(size));
    };
    plugin.initialize(otherAlloc, CountingFree);
    buffer.Fill("a");
    EXPECT_EQ(plugin.update(&buffer.data, &buffer.length, Bytes("abc"), 3), 1);
    EXPECT_EQ(otherAllocations, 1);
    EXPECT_EQ(host.allocations, 0);
}
