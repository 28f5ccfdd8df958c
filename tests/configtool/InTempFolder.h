#pragma once

#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// Tests of the store library work in a fresh temporary folder as the
// working folder, because the flash files live in "./"; the previous
// working folder is restored afterwards.
class InTempFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_.Path());
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    std::string File(const std::string& name) const { return folder_.File(name); }
    const TestTempDir& Folder() const { return folder_; }

private:
    TestTempDir folder_;
    std::filesystem::path previous_;
};
