/*
 * Checks that the program folder is the one holding the running test program, and that an override
 * replaces it until it is withdrawn.
 */
#include "ProgramFolder.h"

#include "VarcBuildPaths.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(ProgramFolder, IsTheRunningProgramsFolderUnlessOverridden)
{
    std::filesystem::path own = ProgramFolder::Path();
    EXPECT_TRUE(std::filesystem::exists(own / "platform_tests"));
    ProgramFolder::Override(varc_build::kBinDir);
    EXPECT_EQ(ProgramFolder::Path(), varc_build::kBinDir);
    ProgramFolder::Override("");
    EXPECT_EQ(ProgramFolder::Path(), own.string());
}
