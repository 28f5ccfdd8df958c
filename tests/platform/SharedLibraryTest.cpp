#include "SharedLibrary.h"

#include <cstdio>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace
{

// The C library is loaded in every test process; its absolute path is known
// through the address of one of its functions.
std::string CLibraryPath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&std::fclose), &info) == 0 || info.dli_fname == nullptr)
        return "";
    return info.dli_fname;
}

} // namespace

TEST(SharedLibrary, LoadsByAbsolutePathAndResolvesNames)
{
    std::string path = CLibraryPath();
    ASSERT_FALSE(path.empty());
    ASSERT_EQ(path.front(), '/');
    SharedLibrary lib;
    ASSERT_TRUE(lib.Open(path));
    EXPECT_NE(lib.Symbol("fclose"), nullptr);
    EXPECT_EQ(lib.Symbol("NoSuchExportInAnyLibrary"), nullptr);
    lib.Close();
    EXPECT_FALSE(lib.IsOpen());
    EXPECT_EQ(lib.Symbol("fclose"), nullptr);
}

TEST(SharedLibrary, RefusesRelativeNamesAndMissingFiles)
{
    SharedLibrary lib;
    EXPECT_FALSE(lib.Open("libc.so.6")) << "no search list: a bare name is refused";
    EXPECT_FALSE(lib.Open(""));
    EXPECT_FALSE(lib.Open("/nonexistent-folder-for-test/x.so"));
    EXPECT_FALSE(lib.IsOpen());
}
