/*
 * Loads each editor plugin library from the build's bin directory and checks the contract of its
 * update function: copy in place when the length is unchanged, otherwise take a new buffer from
 * the host's allocator and release the old one. The libraries come in two groups, which differ in
 * what happens after a zero byte in the source. The allocator and release functions given to
 * EDInitialize count their calls in one global record, which the fixture resets before each test.
 * EDInitialize has to come before a successful update.
 */
#include "EditorPluginAbi.h"
#include "SharedLibrary.h"
#include "VarcBuildPaths.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

// Global because the plugin receives plain function pointers, which cannot carry a pointer to a
// test object. Reset it before each use, or counts from an earlier test leak into the next.
struct HostCalls
{
    int allocations = 0;
    int releases = 0;
    bool failAllocation = false;
    void* lastReleased = nullptr;
};
HostCalls host;

void* CountingAlloc(int32_t size)
{
    ++host.allocations;
    // A size below 1 gives null just like a forced failure, so a plugin that asked for 0 or -3
    // bytes would see its allocation fail.
    return host.failAllocation || size < 1 ? nullptr : std::malloc(size_t(size));
}

void CountingFree(void* buffer)
{
    ++host.releases;
    host.lastReleased = buffer;
    std::free(buffer);
}

struct Plugin
{
    SharedLibrary library;
    EDInitializeFunction initialize = nullptr;
    EDUpdateRepresentationFunction update = nullptr;

    bool Load(const std::string& type)
    {
        if (!library.Open(std::string(varc_build::kBinDir) + "/" + type + ".so"))
            return false;
        // Symbol returns an untyped address, so these casts are unchecked: the two function types
        // must match what the library exports.
        initialize = reinterpret_cast<EDInitializeFunction>(library.Symbol(kEDInitializeName));
        update = reinterpret_cast<EDUpdateRepresentationFunction>(library.Symbol(kEDUpdateRepresentationName));
        return initialize != nullptr && update != nullptr;
    }
};

// Stands for the buffer the host owns. The plugin may swap data through the pointer it is given,
// and the destructor then frees whichever block is current, so both sides have to use malloc and
// free.
struct Buffer
{
    uint8_t* data = nullptr;
    int32_t length = 0;
    ~Buffer() { std::free(data); }
    void Fill(const std::string& bytes)
    {
        std::free(data);
        length = int32_t(bytes.size());
        // The extra byte makes even Fill("") request one byte, so an empty buffer still has a
        // non-null pointer. The case "same length 0 with a buffer" depends on that.
        data = static_cast<uint8_t*>(std::malloc(bytes.size() + 1));
        std::memcpy(data, bytes.data(), bytes.size());
    }
    std::string Bytes() const { return std::string(reinterpret_cast<const char*>(data), size_t(length)); }
};

const uint8_t* Bytes(const std::string& s)
{
    return reinterpret_cast<const uint8_t*>(s.data());
}

// These stop copying at the first zero byte and fill the rest of the buffer with zeros; the types
// in kByteCopyTypes copy the full length.
const std::vector<std::string> kTextCopyTypes = {
    "kor2",     "kor32",    "kor64",   "korxy",   "korsd16",  "korsx",   "kormx",
    "dym16160", "dym30",    "dym1602", "dym1610", "dym1600",  "dymd",    "dym1910",
    "dym40",    "CDym1605", "zeb2",    "zeb36",   "zeb36_2",  "zeb72_2", "zeb64",
    "zeb128",   "zeb192",   "zebxy",   "jr4",     "rostedit", "dym260",  "dym4",
    "dym1605",  "zebmx",    "zebsx",   "zeb48",   "zeb32",    "zebumd",  "zeb72",
    "zebmma",   "zebmmb",   "zebgpio", "zebdta",  "zebdtb",   "zeb1",    "logicalSourceDevices"};
const std::vector<std::string> kByteCopyTypes = {"zebQJ32", "zebqj80", "zebqj16", "CROSSPOINTLISTEditor",
                                                 "ZEBQJLayoutEditor"};

struct LibraryCase
{
    std::string type;
    bool copiesBytes;
};

std::vector<LibraryCase> AllLibraries()
{
    std::vector<LibraryCase> cases;
    for (const std::string& type : kTextCopyTypes)
        cases.push_back({type, false});
    for (const std::string& type : kByteCopyTypes)
        cases.push_back({type, true});
    return cases;
}

class PluginLibraryTest : public ::testing::TestWithParam<LibraryCase>
{
protected:
    void SetUp() override
    {
        host = HostCalls();
        ASSERT_TRUE(plugin.Load(GetParam().type)) << "missing or without both exports";
    }

    Plugin plugin;
    Buffer buffer;
};

} // namespace

// The type name becomes part of the test name, so it must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EveryLibrary, PluginLibraryTest, ::testing::ValuesIn(AllLibraries()),
                         [](const ::testing::TestParamInfo<LibraryCase>& info) { return info.param.type; });

TEST_P(PluginLibraryTest, CopiesInItsModeInPlaceOrIntoANewBuffer)
{
    buffer.Fill("old");
    // Old and new are both 3 bytes long, so no allocation would be needed, yet the call is refused
    // while no allocator is set. It has to stay ahead of initialize.
    EXPECT_EQ(plugin.update(&buffer.data, &buffer.length, Bytes("new"), 3), 0) << "before EDInitialize";
    EXPECT_EQ(buffer.Bytes(), "old");
    plugin.initialize(CountingAlloc, CountingFree);

    // The explicit length keeps the bytes after the zero. Text mode turns these 5 bytes into "ab"
    // and three zeros, byte mode keeps "ab", zero, "cd".
    const std::string source("ab\0cd", 5);
    const std::string expected = GetParam().copiesBytes ? source : std::string("ab\0\0\0", 5);
    uint8_t* before = buffer.data;
    ASSERT_EQ(plugin.update(&buffer.data, &buffer.length, Bytes(source), 5), 1);
    EXPECT_EQ(buffer.Bytes(), expected) << "a new length: a new buffer";
    EXPECT_EQ(host.allocations, 1);
    EXPECT_EQ(host.releases, 1);
    EXPECT_EQ(host.lastReleased, before);

    before = buffer.data;
    ASSERT_EQ(plugin.update(&buffer.data, &buffer.length, Bytes("vwxyz"), 5), 1);
    EXPECT_EQ(buffer.data, before) << "the same length: in place";
    EXPECT_EQ(buffer.Bytes(), "vwxyz");
    EXPECT_EQ(host.allocations, 1);
    EXPECT_EQ(host.releases, 1);

    // With no old buffer there is nothing to release, so the release count stays at 1 from the
    // first replacement.
    Buffer fresh;
    EXPECT_EQ(plugin.update(&fresh.data, &fresh.length, Bytes("new"), 3), 1) << "no old buffer";
    EXPECT_EQ(fresh.Bytes(), "new");
    EXPECT_EQ(host.releases, 1);
}

TEST_P(PluginLibraryTest, FailuresLeaveTheHostBufferAlone)
{
    plugin.initialize(CountingAlloc, CountingFree);
    buffer.Fill("keep");
    uint8_t* before = buffer.data;
    struct Case
    {
        const char* what;
        int32_t sourceLength;
        bool failAllocation;
    };
    // The buffer holds the 4 bytes of "keep", so 0, -3 and 6 each differ from its length and rule
    // out a copy in place.
    const Case cases[] = {
        {"new length 0", 0, false},
        {"negative length", -3, false},
        {"failed allocation", 6, true},
    };
    for (const Case& c : cases)
    {
        host.failAllocation = c.failAllocation;
        EXPECT_EQ(plugin.update(&buffer.data, &buffer.length, Bytes("source"), c.sourceLength), 0) << c.what;
        EXPECT_EQ(buffer.data, before) << c.what;
        EXPECT_EQ(buffer.Bytes(), "keep") << c.what;
    }
    EXPECT_EQ(host.releases, 0);
    EXPECT_EQ(plugin.update(nullptr, &buffer.length, Bytes("keep"), 4), 0);
    EXPECT_EQ(plugin.update(&buffer.data, nullptr, Bytes("keep"), 4), 0);

    Buffer empty;
    empty.Fill("");
    EXPECT_EQ(plugin.update(&empty.data, &empty.length, Bytes(""), 0), 1) << "same length 0 with a buffer";
    Buffer none;
    EXPECT_EQ(plugin.update(&none.data, &none.length, Bytes(""), 0), 0) << "same length 0 without a buffer";
}

TEST(PluginLibraries, LaterInitializeReplacesTheAllocator)
{
    // Static, so the lambda can use it without a capture; a lambda with a capture would not
    // convert to the function pointer that initialize takes.
    static int otherAllocations = 0;
    auto otherAlloc = [](int32_t size) -> void*
    {
        ++otherAllocations;
        return std::malloc(size_t(size));
    };
    host = HostCalls();
    Plugin plugin;
    ASSERT_TRUE(plugin.Load("kor32"));
    plugin.initialize(CountingAlloc, CountingFree);
    plugin.initialize(otherAlloc, CountingFree);
    Buffer buffer;
    buffer.Fill("a");
    // Going from length 1 to 3 forces an allocation, which shows which of the two allocators is in
    // use.
    EXPECT_EQ(plugin.update(&buffer.data, &buffer.length, Bytes("abc"), 3), 1);
    EXPECT_EQ(otherAllocations, 1);
    EXPECT_EQ(host.allocations, 0);
}
